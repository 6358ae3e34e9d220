#include "settings/SettingsStore.h"

#include "settings/SettingDefaults.h"

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

wchar_t SettingsPath[MAX_PATH];
bool settingsLoaded;
bool buttonRolesLoaded;

namespace {

const wchar_t extension[] = L".ini";
const size_t extensionUnits = sizeof extension / sizeof extension[0];  // with its terminator

bool HasSettingsPath()
{
    return SettingsPath[0] != L'\0';
}

// Backup, sync and antivirus programs hold a file open without sharing for
// a moment; such a lock is waited out for up to half a second, whether the
// file is being read or written.
const DWORD lockRetryMs = 50;
const int lockRetries = 10;

bool IsLocked(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// Runs the attempt, and again while it meets a lock, until the retries are
// spent; the error code of the last attempt.
template <typename Attempt>
DWORD RetryWhileLocked(Attempt attempt)
{
    for (int retry = 0;; ++retry) {
        DWORD error = attempt();
        if (!IsLocked(error) || retry == lockRetries) return error;
        Sleep(lockRetryMs);
    }
}

// The main section's keys, in the order of their bits in a set of keys.
enum MainKey { keySendCtrlspace, keySendCtrlspaceKey, keySendUpdown, keySendUpdownReverse, mainKeyCount };
const wchar_t* const mainKeys[mainKeyCount] = {L"send_ctrlspace", L"send_ctrlspace_key",
                                               L"send_updown", L"send_updown_reverse"};
// The buttons' section's keys: the roles, then the keys, each in the order of
// MouseInput, then the repeat.
enum ButtonKey { firstRoleKey = 0, firstKeysKey = mouseInputCount, keyRepeat = 2 * mouseInputCount, buttonKeyCount };
const wchar_t* const buttonKeys[buttonKeyCount] = {
    L"middle",      L"back",      L"forward",      L"tilt_left",      L"tilt_right",
    L"middle_keys", L"back_keys", L"forward_keys", L"tilt_left_keys", L"tilt_right_keys",
    L"repeat"};

// A value as the file holds it: a short line of text.
const DWORD valueUnits = 256;

// Each key's value in memory, as a number.
int MainValue(const PluginSettings& settings, int key)
{
    switch (key) {
    case keySendCtrlspace: return settings.send_ctrlspace;
    case keySendCtrlspaceKey: return settings.send_ctrlspace_key;
    case keySendUpdown: return settings.send_updown;
    default: return settings.send_updown_reverse;
    }
}

void SetMainValue(PluginSettings& settings, int key, int value)
{
    switch (key) {
    case keySendCtrlspace: settings.send_ctrlspace = value != 0; break;
    case keySendCtrlspaceKey: settings.send_ctrlspace_key = value; break;
    case keySendUpdown: settings.send_updown = value != 0; break;
    default: settings.send_updown_reverse = value != 0; break;
    }
}

// The text the file gets for a key, from the values in memory. The flags
// are written as 1 or 0.
void MainText(int key, wchar_t* text)
{
    wsprintfW(text, L"%d", MainValue(pluginSettings, key));
}

// An input without keys, or whose keys did not read, gets an empty value.
void ButtonText(int key, wchar_t* text)
{
    if (key == keyRepeat) {
        wsprintfW(text, L"%d", buttonRoles.repeat ? 1 : 0);
    } else if (key >= firstKeysKey) {
        wchar_t name[keyChordNameUnits];
        NameKeyChord(buttonRoles.keys[key - firstKeysKey], name);
        lstrcpyW(text, name);
    } else {
        wsprintfW(text, L"%d", static_cast<int>(buttonRoles.of[key]));
    }
}

// A section of the file: its keys, and the text each one is written with.
struct Section {
    const wchar_t* name;
    const wchar_t* const* keys;
    int keyCount;
    void (*textOf)(int key, wchar_t* text);
    // The keys whose last write failed, on a lock that outlasted the retry
    // or refused by the platform (a read-only file, a folder the user may
    // not write): the values are the user's, in memory, and are written
    // again at every write until one succeeds, and at the exit.
    unsigned unsaved;
};

Section mainSection = {L"main", mainKeys, mainKeyCount, MainText, 0};
Section buttonsSection = {L"buttons", buttonKeys, buttonKeyCount, ButtonText, 0};

unsigned AllKeys(const Section& section)
{
    return (1u << section.keyCount) - 1;
}

bool Has(unsigned keys, int key)
{
    return (keys >> key) & 1u;
}

// The keys whose values differ between the two.
unsigned DifferentMainKeys(const PluginSettings& one, const PluginSettings& other)
{
    unsigned keys = 0;
    for (int key = 0; key < mainKeyCount; ++key)
        if (MainValue(one, key) != MainValue(other, key)) keys |= 1u << key;
    return keys;
}

bool SameButtonValue(const ButtonRoles& one, const ButtonRoles& other, int key)
{
    if (key == keyRepeat) return one.repeat == other.repeat;
    if (key >= firstKeysKey) return one.keys[key - firstKeysKey] == other.keys[key - firstKeysKey];
    return one.of[key] == other.of[key];
}

void CopyButtonValue(ButtonRoles& onto, const ButtonRoles& from, int key)
{
    if (key == keyRepeat) {
        onto.repeat = from.repeat;
    } else if (key >= firstKeysKey) {
        onto.keys[key - firstKeysKey] = from.keys[key - firstKeysKey];
    } else {
        onto.of[key] = from.of[key];
    }
}

unsigned DifferentButtonKeys(const ButtonRoles& one, const ButtonRoles& other)
{
    unsigned keys = 0;
    for (int key = 0; key < buttonKeyCount; ++key)
        if (!SameButtonValue(one, other, key)) keys |= 1u << key;
    return keys;
}

// Lays the values of the keys from one over the other.
void LayMainKeys(PluginSettings& onto, const PluginSettings& from, unsigned keys)
{
    for (int key = 0; key < mainKeyCount; ++key)
        if (Has(keys, key)) SetMainValue(onto, key, MainValue(from, key));
}

void LayButtonKeys(ButtonRoles& onto, const ButtonRoles& from, unsigned keys)
{
    for (int key = 0; key < buttonKeyCount; ++key)
        if (Has(keys, key)) CopyButtonValue(onto, from, key);
}

// The platform keeps a file's encoding: an existing UTF-16 file is written
// as UTF-16, a new file as 8-bit text, so users' files stay as they were.
// The error code of a failed write, or ERROR_SUCCESS.
DWORD WriteText(const wchar_t* sectionName, const wchar_t* key, const wchar_t* text)
{
    if (!HasSettingsPath() || WritePrivateProfileStringW(sectionName, key, text, SettingsPath))
        return ERROR_SUCCESS;
    return GetLastError();
}

// Writes the keys of the section, stopping at a lock so that the attempt
// can be made again whole. The keys that the platform refuses for another
// reason are gathered in refused, and the others still written.
DWORD WriteSectionKeys(const Section& section, unsigned keys, unsigned& refused)
{
    DWORD error = ERROR_SUCCESS;
    refused = 0;
    for (int key = 0; key < section.keyCount && !IsLocked(error); ++key) {
        if (!Has(keys, key)) continue;
        wchar_t text[valueUnits];
        section.textOf(key, text);
        error = WriteText(section.name, section.keys[key], text);
        if (error != ERROR_SUCCESS && !IsLocked(error)) refused |= 1u << key;
    }
    return error;
}

// Writes the keys, with those whose earlier write failed; if a lock lasts
// to the end, they wait for the next write, and so do the keys that the
// platform refused. Whether it refused any.
bool WriteKeys(Section& section, unsigned keys)
{
    keys |= section.unsaved;
    section.unsaved = 0;
    if (!keys) return false;
    unsigned refused = 0;
    bool locked = IsLocked(RetryWhileLocked([&] { return WriteSectionKeys(section, keys, refused); }));
    section.unsaved = locked ? keys : refused;
    return refused != 0;
}

// Every write takes along what each section could not write before.
WriteOutcome Write(unsigned mainSet, unsigned buttonSet)
{
    bool refused = WriteKeys(mainSection, mainSet);
    refused = WriteKeys(buttonsSection, buttonSet) || refused;
    return refused ? writeRefused : writeDone;
}

// The whole value of a key, or false when it is absent or longer than a
// value can be (the platform would cut it short, and a part is no value).
bool ReadText(const Section& section, int key, wchar_t (&text)[valueUnits])
{
    text[0] = L'\0';
    if (!HasSettingsPath()) return false;
    DWORD units = GetPrivateProfileStringW(section.name, section.keys[key], L"", text,
                                           valueUnits, SettingsPath);
    return units > 0 && units < valueUnits - 1;
}

int ReadNumber(int key, int absent)
{
    if (!HasSettingsPath()) return absent;
    return static_cast<int>(GetPrivateProfileIntW(mainSection.name, mainKeys[key], absent, SettingsPath));
}

// A role is a whole number from 0 to the last role; anything else, as an
// absent key, gives the input its default role. (GetPrivateProfileInt would
// read a word as 0, and "2x" as 2.)
ButtonRole ReadRole(int input, ButtonRole absent)
{
    wchar_t text[valueUnits];
    if (!ReadText(buttonsSection, firstRoleKey + input, text)) return absent;
    wchar_t* end = NULL;
    long role = wcstol(text, &end, 10);
    if (end == text || *end != L'\0' || role < 0 || role >= roleCount) return absent;
    return static_cast<ButtonRole>(role);
}

// Keys that do not read are no keys.
KeyChord ReadKeys(int input)
{
    wchar_t text[valueUnits];
    KeyChord keys = noKeys;
    if (ReadText(buttonsSection, firstKeysKey + input, text)) ReadKeyChord(text, keys);
    return keys;
}

// On only for 1; off, the default, for anything else.
bool ReadRepeat()
{
    wchar_t text[valueUnits];
    return ReadText(buttonsSection, keyRepeat, text) && lstrcmpW(text, L"1") == 0;
}

// Opens the file for the reads, which then hold it open, sharing reads and
// writes, so that nobody can lock it between the check and the reads. A
// missing file (or no path) is no failure: the defaults are the settings.
DWORD OpenForReading(HANDLE& file)
{
    if (!HasSettingsPath()) return ERROR_SUCCESS;
    file = CreateFileW(SettingsPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file != INVALID_HANDLE_VALUE) return ERROR_SUCCESS;
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ERROR_SUCCESS : error;
}

// Reads the sections given (a null one is not read), each value taking its
// default when absent. False, with nothing read, when the file is there but
// stays locked or is refused.
bool ReadSettingsFile(PluginSettings* settings, ButtonRoles* roles)
{
    HANDLE file = INVALID_HANDLE_VALUE;
    if (RetryWhileLocked([&] { return OpenForReading(file); }) != ERROR_SUCCESS) return false;
    for (int key = 0; settings && key < mainKeyCount; ++key)
        SetMainValue(*settings, key, ReadNumber(key, MainValue(defaultSettings, key)));
    for (int input = 0; roles && input < mouseInputCount; ++input) {
        roles->of[input] = ReadRole(input, defaultButtonRoles.of[input]);
        roles->keys[input] = ReadKeys(input);
    }
    if (roles) roles->repeat = ReadRepeat();
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return true;
}

// Reads the sections not yet read, if any; the values in memory stay as
// they are if the file still cannot be read. What the user chose and could
// not be written yet stays the user's.
void ReadUnreadSections(bool mainToo)
{
    PluginSettings settings = pluginSettings;
    ButtonRoles roles = buttonRoles;
    bool readMain = mainToo && !settingsLoaded;
    if (!readMain && buttonRolesLoaded) return;
    if (!ReadSettingsFile(readMain ? &settings : NULL, buttonRolesLoaded ? NULL : &roles)) return;
    if (readMain) {
        LayMainKeys(settings, pluginSettings, mainSection.unsaved);
        pluginSettings = settings;
        settingsLoaded = true;
    }
    if (!buttonRolesLoaded) {
        LayButtonKeys(roles, buttonRoles, buttonsSection.unsaved);
        buttonRoles = roles;
        buttonRolesLoaded = true;
    }
}

}  // namespace

void SetSettingsPathFromModule(HINSTANCE module)
{
    // The wide path names the module's real folder whatever its characters;
    // the 8-bit one turns those the ANSI code page lacks into '?' or into
    // look-alikes, which name no file or another one. A result of the
    // buffer's full size means the path was cut short.
    DWORD length = GetModuleFileNameW(module, SettingsPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        SettingsPath[0] = L'\0';
        return;
    }

    // The whole path is searched, folders too.
    wchar_t* dot = wcsrchr(SettingsPath, L'.');
    size_t stemLength = dot ? static_cast<size_t>(dot - SettingsPath) : length;
    if (stemLength + extensionUnits > MAX_PATH) {
        SettingsPath[0] = L'\0';
        return;
    }
    memcpy(SettingsPath + stemLength, extension, sizeof extension);
}

void LoadSettings()
{
    // A file that is there but could not be read is not written over with
    // settings it never held: the defaults hold for the session, and the
    // exit writes nothing.
    settingsLoaded = buttonRolesLoaded = ReadSettingsFile(&pluginSettings, &buttonRoles);
    if (settingsLoaded) return;
    pluginSettings = defaultSettings;
    buttonRoles = defaultButtonRoles;
}

void LoadSettingsIfUnread()
{
    ReadUnreadSections(true);
}

void LoadButtonRolesIfUnread()
{
    ReadUnreadSections(false);
}

WriteOutcome SaveSettings()
{
    return Write(AllKeys(mainSection), 0);
}

WriteOutcome SaveButtonRoles()
{
    return Write(0, AllKeys(buttonsSection));
}

void SaveSettingsAtExit()
{
    // Settings never read are not written over the user's file; what the
    // user chose and could not be written yet is.
    Write(settingsLoaded ? AllKeys(mainSection) : 0, 0);
}

// The values of a dialog that the user did not change stay as they are in
// memory: the file's, when they were read after the dialog opened.
WriteOutcome StoreChosenSettings(const PluginSettings& chosen, const PluginSettings& shown)
{
    unsigned changed = DifferentMainKeys(chosen, shown);
    LoadSettingsIfUnread();
    LayMainKeys(pluginSettings, chosen, changed);
    return Write(settingsLoaded ? AllKeys(mainSection) : changed, 0);
}

WriteOutcome StoreChosenRoles(const ButtonRoles& chosen, const ButtonRoles& shown)
{
    unsigned changed = DifferentButtonKeys(chosen, shown);
    LoadButtonRolesIfUnread();
    LayButtonKeys(buttonRoles, chosen, changed);
    return Write(0, buttonRolesLoaded ? AllKeys(buttonsSection) : changed);
}
