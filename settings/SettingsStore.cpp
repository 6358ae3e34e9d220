#include "settings/SettingsStore.h"

#include "settings/ButtonRoles.h"
#include "settings/PluginSettings.h"

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

wchar_t SettingsPath[MAX_PATH];
bool settingsLoaded;

namespace {

const wchar_t mainSection[] = L"main";
const wchar_t buttonsSection[] = L"buttons";
// The keys of the buttons' roles, in the order of MouseInput.
const wchar_t* const buttonKeys[mouseInputCount] = {L"middle", L"back", L"forward", L"tilt_left",
                                                    L"tilt_right"};
const wchar_t extension[] = L".ini";
const size_t extensionUnits = sizeof extension / sizeof extension[0];  // with its terminator

bool HasSettingsPath()
{
    return SettingsPath[0] != L'\0';
}

int ReadNumber(const wchar_t* key, int absent)
{
    if (!HasSettingsPath()) return absent;
    return static_cast<int>(GetPrivateProfileIntW(mainSection, key, absent, SettingsPath));
}

// A role is a whole number from 0 to 3; anything else, as an absent key,
// gives the input its default role. (GetPrivateProfileInt would read a
// word as 0, and "2x" as 2.) The value is read whole: one longer than the
// buffer, which the platform would cut short, is no role.
int ReadRole(const wchar_t* key, int absent)
{
    const DWORD size = 256;
    wchar_t text[size] = L"";
    if (!HasSettingsPath()) return absent;
    if (GetPrivateProfileStringW(buttonsSection, key, L"", text, size, SettingsPath) >= size - 1)
        return absent;
    wchar_t* end = NULL;
    long role = wcstol(text, &end, 10);
    if (end == text || *end != L'\0' || role < 0 || role >= roleCount) return absent;
    return static_cast<int>(role);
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

// The platform keeps a file's encoding: an existing UTF-16 file is written
// as UTF-16, a new file as 8-bit text, so users' files stay as they were.
// The error code of a failed write, or ERROR_SUCCESS.
DWORD WriteText(const wchar_t* sectionName, const wchar_t* key, const wchar_t* text)
{
    if (!HasSettingsPath() || WritePrivateProfileStringW(sectionName, key, text, SettingsPath))
        return ERROR_SUCCESS;
    return GetLastError();
}

DWORD WriteNumber(const wchar_t* sectionName, const wchar_t* key, int value)
{
    wchar_t text[16];
    wsprintfW(text, L"%d", value);
    return WriteText(sectionName, key, text);
}

// The keys of the main section, in the order of their bits in a set of keys.
enum MainKey { keySendCtrlspace, keySendCtrlspaceKey, keySendUpdown, keySendUpdownReverse, mainKeyCount };
const wchar_t* const mainKeys[mainKeyCount] = {L"send_ctrlspace", L"send_ctrlspace_key",
                                               L"send_updown", L"send_updown_reverse"};
const unsigned allMainKeys = (1u << mainKeyCount) - 1;
const unsigned allButtonKeys = (1u << mouseInputCount) - 1;

bool Has(unsigned keys, int key)
{
    return (keys >> key) & 1u;
}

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

// The keys whose values differ between the two.
unsigned DifferentMainKeys(const PluginSettings& one, const PluginSettings& other)
{
    unsigned keys = 0;
    for (int key = 0; key < mainKeyCount; ++key)
        if (MainValue(one, key) != MainValue(other, key)) keys |= 1u << key;
    return keys;
}

unsigned DifferentButtonKeys(const ButtonRoles& one, const ButtonRoles& other)
{
    unsigned keys = 0;
    for (int input = 0; input < mouseInputCount; ++input)
        if (one.of[input] != other.of[input]) keys |= 1u << input;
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
    for (int input = 0; input < mouseInputCount; ++input)
        if (Has(keys, input)) onto.of[input] = from.of[input];
}

// The keys of each section whose last write failed on a lock that outlasted
// the retry: the values are the user's, in memory, and are written again at
// every write until one succeeds, and at the exit.
unsigned unsavedMainKeys;
unsigned unsavedButtonKeys;

// Writes the keys of the main section, stopping at a lock so that the
// attempt can be made again whole. Other failures are ignored, key by key.
// The flags are written as 1 or 0.
DWORD WriteMainKeys(unsigned keys)
{
    DWORD error = ERROR_SUCCESS;
    for (int key = 0; key < mainKeyCount && !IsLocked(error); ++key)
        if (Has(keys, key)) error = WriteNumber(mainSection, mainKeys[key], MainValue(pluginSettings, key));
    return error;
}

// The same for the buttons' roles.
DWORD WriteButtonKeys(unsigned keys)
{
    DWORD error = ERROR_SUCCESS;
    for (int input = 0; input < mouseInputCount && !IsLocked(error); ++input)
        if (Has(keys, input)) error = WriteNumber(buttonsSection, buttonKeys[input], buttonRoles.of[input]);
    return error;
}

// Writes the keys of each section, with those whose earlier write failed;
// the keys of a section that meets a lock to the end wait for the next write.
void WriteKeys(unsigned mainSet, unsigned buttonSet)
{
    mainSet |= unsavedMainKeys;
    buttonSet |= unsavedButtonKeys;
    unsavedMainKeys = 0;
    unsavedButtonKeys = 0;
    if (mainSet && IsLocked(RetryWhileLocked([&] { return WriteMainKeys(mainSet); })))
        unsavedMainKeys = mainSet;
    if (buttonSet && IsLocked(RetryWhileLocked([&] { return WriteButtonKeys(buttonSet); })))
        unsavedButtonKeys = buttonSet;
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

// What a session holds when there is no file, or no path.
const PluginSettings defaultSettings = {true, 0, false, false};

// Reads the four values and the buttons' roles, each taking its default
// when absent. False, with nothing read, when the file is there but stays
// locked or is refused.
bool ReadSettingsFile(PluginSettings& settings, ButtonRoles& roles)
{
    HANDLE file = INVALID_HANDLE_VALUE;
    if (RetryWhileLocked([&] { return OpenForReading(file); }) != ERROR_SUCCESS) return false;
    for (int key = 0; key < mainKeyCount; ++key)
        SetMainValue(settings, key, ReadNumber(mainKeys[key], MainValue(defaultSettings, key)));
    for (int input = 0; input < mouseInputCount; ++input)
        roles.of[input] = ReadRole(buttonKeys[input], defaultButtonRoles.of[input]);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return true;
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
    settingsLoaded = ReadSettingsFile(pluginSettings, buttonRoles);
    if (settingsLoaded) return;
    pluginSettings = defaultSettings;
    buttonRoles = defaultButtonRoles;
}

void LoadSettingsIfUnread()
{
    if (settingsLoaded) return;
    PluginSettings settings;
    ButtonRoles roles;
    if (!ReadSettingsFile(settings, roles)) return;
    // What the user chose and could not be written yet stays the user's.
    LayMainKeys(settings, pluginSettings, unsavedMainKeys);
    LayButtonKeys(roles, buttonRoles, unsavedButtonKeys);
    pluginSettings = settings;
    buttonRoles = roles;
    settingsLoaded = true;
}

void SaveSettings()
{
    WriteKeys(allMainKeys, 0);
}

void SaveButtonRoles()
{
    WriteKeys(0, allButtonKeys);
}

void SaveSettingsAtExit()
{
    // Settings never read are not written over the user's file; what the
    // user chose and could not be written yet is.
    WriteKeys(settingsLoaded ? allMainKeys : 0, 0);
}

// The values of a dialog that the user did not change stay as they are in
// memory: the file's, when they were read after the dialog opened.
void StoreChosenSettings(const PluginSettings& chosen, const PluginSettings& shown)
{
    unsigned changed = DifferentMainKeys(chosen, shown);
    LoadSettingsIfUnread();
    LayMainKeys(pluginSettings, chosen, changed);
    WriteKeys(settingsLoaded ? allMainKeys : changed, 0);
}

void StoreChosenRoles(const ButtonRoles& chosen, const ButtonRoles& shown)
{
    unsigned changed = DifferentButtonKeys(chosen, shown);
    LoadSettingsIfUnread();
    LayButtonKeys(buttonRoles, chosen, changed);
    WriteKeys(0, settingsLoaded ? allButtonKeys : changed);
}
