#include "settings/SettingsStore.h"

#include "settings/SettingDefaults.h"

#include <array>
#include <type_traits>
#include <iterator>

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

wchar_t SettingsPath[MAX_PATH];
bool settingsLoaded;
bool buttonRolesLoaded;
bool gestureRolesLoaded;

namespace {

const wchar_t extension[] = L".ini";
const size_t extensionUnits = sizeof extension / sizeof extension[0];  // with its terminator

bool HasSettingsPath()
{
    return SettingsPath[0] != L'\0';
}

// Backup, sync and antivirus programs hold a file open without sharing for
// a moment; such a lock is waited out for a moment, whether the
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

// The main section's keys, in the order of their bits in a set of keys, and
// their names in the file.
enum MainKey {
    keyNextUnreadOn,
    keyBackspaceTrigger,
    keySideButtonsMoveList,
    keySideButtonsSwapped,
    mainKeyCount
};
const wchar_t* const mainKeys[] = {L"send_ctrlspace", L"send_ctrlspace_key", L"send_updown",
                                   L"send_updown_reverse"};
static_assert(std::size(mainKeys) == mainKeyCount, "a name for each MainKey");

const wchar_t repeatKey[] = L"repeat";
const wchar_t gesturesOnKey[] = L"enabled";

// A key of a section of roles, made from the rows of its inputs or
// gestures: one's role, one's keys, or the section's one switch (the
// buttons' repeat, the gestures' on and off), which only anywhere's
// section has.
struct RoleKey {
    enum Kind { role, keys, flag } kind;
    int slot;  // the input or gesture, for a role or keys
    const wchar_t* name;
};
const int buttonPaneKeyCount = 2 * mouseInputCount;
const int buttonKeyCount = buttonPaneKeyCount + 1;
const int gesturePaneKeyCount = 2 * gestureCount;
const int gestureKeyCount = 1 + gesturePaneKeyCount;

// Each row's role, then each row's keys, after the keys given.
template <size_t keyCount, typename Row, size_t count>
constexpr void PutRowKeys(std::array<RoleKey, keyCount>& keys, size_t first, const Row (&rows)[count])
{
    for (size_t slot = 0; slot < count; ++slot) {
        keys[first + slot] = {RoleKey::role, static_cast<int>(slot), rows[slot].roleKey};
        keys[first + count + slot] = {RoleKey::keys, static_cast<int>(slot), rows[slot].keysKey};
    }
}

// A pane's keys: each input's or gesture's role, then its keys.
template <typename Row, size_t count>
constexpr std::array<RoleKey, 2 * count> PaneKeysOfTheRows(const Row (&rows)[count])
{
    std::array<RoleKey, 2 * count> keys = {};
    PutRowKeys(keys, 0, rows);
    return keys;
}
constexpr std::array<RoleKey, buttonPaneKeyCount> buttonPaneKeys = PaneKeysOfTheRows(inputRows);
constexpr std::array<RoleKey, gesturePaneKeyCount> gesturePaneKeys = PaneKeysOfTheRows(gestureRows);

// Anywhere's buttons: the pane's keys, then the repeat.
constexpr std::array<RoleKey, buttonKeyCount> ButtonKeysOfTheRows()
{
    std::array<RoleKey, buttonKeyCount> keys = {};
    PutRowKeys(keys, 0, inputRows);
    keys[buttonPaneKeyCount] = {RoleKey::flag, 0, repeatKey};
    return keys;
}
constexpr std::array<RoleKey, buttonKeyCount> buttonKeys = ButtonKeysOfTheRows();

// Anywhere's gestures: whether gestures are on, then the pane's keys.
constexpr std::array<RoleKey, gestureKeyCount> GestureKeysOfTheRows()
{
    std::array<RoleKey, gestureKeyCount> keys = {};
    keys[0] = {RoleKey::flag, 0, gesturesOnKey};
    PutRowKeys(keys, 1, gestureRows);
    return keys;
}
constexpr std::array<RoleKey, gestureKeyCount> gestureKeys = GestureKeysOfTheRows();

// The one switch of each set of roles.
bool& FlagOf(ButtonRoles& roles) { return roles.repeat; }
bool FlagOf(const ButtonRoles& roles) { return roles.repeat; }
bool& FlagOf(GestureRoles& roles) { return roles.enabled; }
bool FlagOf(const GestureRoles& roles) { return roles.enabled; }

// A value as the file holds it: a short line of text.
const DWORD valueUnits = 256;

// Each key's value in memory, as a number.
int MainValue(const PluginSettings& settings, MainKey key)
{
    switch (key) {
    case keyNextUnreadOn: return settings.nextUnreadOn;
    case keyBackspaceTrigger: return settings.backspaceTrigger;
    case keySideButtonsMoveList: return settings.sideButtonsMoveList;
    case keySideButtonsSwapped: return settings.sideButtonsSwapped;
    case mainKeyCount: break;
    }
    return 0;
}

void SetMainValue(PluginSettings& settings, MainKey key, int value)
{
    switch (key) {
    case keyNextUnreadOn: settings.nextUnreadOn = value != 0; break;
    case keyBackspaceTrigger: settings.backspaceTrigger = value; break;
    case keySideButtonsMoveList: settings.sideButtonsMoveList = value != 0; break;
    case keySideButtonsSwapped: settings.sideButtonsSwapped = value != 0; break;
    case mainKeyCount: break;
    }
}

// The main keys in order, for the loops over the section.
MainKey MainKeyAt(int key)
{
    return static_cast<MainKey>(key);
}

// A section of the file: its keys, and the text each one is written with.
struct Section {
    const wchar_t* name;
    int keyCount;
    const RoleKey* roleKeys;  // a section of roles' keys; null for [main]
    RolePlace place;          // the place of a section of roles
    // The text the file gets for a key, from the values in memory; false
    // for a key that is to go from the file.
    bool (*textOf)(const Section& section, int key, wchar_t* text);
    // The keys whose last write failed, on a lock that outlasted the retry
    // or refused by the platform (a read-only file, a folder the user may
    // not write): the values are the user's, in memory, and are written
    // again at every write until one succeeds, and at the exit. A write
    // adds its keys here, and writes every section's.
    unsigned unsaved;
};

const wchar_t* KeyName(const Section& section, int key)
{
    return section.roleKeys ? section.roleKeys[key].name : mainKeys[key];
}

// The flags are written as 1 or 0.
bool MainText(const Section&, int key, wchar_t* text)
{
    wsprintfW(text, L"%d", MainValue(pluginSettings, MainKeyAt(key)));
    return true;
}

// An input or gesture without keys, or whose keys did not read, gets an
// empty value. A pane's row as anywhere has neither key in the file.
template <typename Roles>
bool RoleText(const Section& section, const Roles& roles, int key, wchar_t* text)
{
    const RoleKey& roleKey = section.roleKeys[key];
    const auto& place = roles.At(section.place);
    if (roleKey.kind != RoleKey::flag && place.of[roleKey.slot] == roleAsAnywhere) return false;
    switch (roleKey.kind) {
    case RoleKey::role: wsprintfW(text, L"%d", static_cast<int>(place.of[roleKey.slot])); break;
    case RoleKey::keys: {
        wchar_t name[keyChordNameUnits];
        NameKeyChord(place.keys[roleKey.slot], name);
        lstrcpyW(text, name);
        break;
    }
    case RoleKey::flag: wsprintfW(text, L"%d", FlagOf(roles) ? 1 : 0); break;
    }
    return true;
}

bool ButtonText(const Section& section, int key, wchar_t* text)
{
    return RoleText(section, buttonRoles, key, text);
}

bool GestureText(const Section& section, int key, wchar_t* text)
{
    return RoleText(section, gestureRoles, key, text);
}

// The sections of a set of roles, one for each place, named by its row.
template <size_t anywhereKeys, size_t paneKeys>
constexpr std::array<Section, placeCount> RoleSections(const wchar_t* const PlaceRow::*name,
                                                      const std::array<RoleKey, anywhereKeys>& anywhere,
                                                      const std::array<RoleKey, paneKeys>& pane,
                                                      bool (*textOf)(const Section&, int, wchar_t*))
{
    std::array<Section, placeCount> sections = {};
    for (const PlaceRow& row : placeRows) {
        bool isAnywhere = row.place == placeAnywhere;
        sections[row.place] = {row.*name, static_cast<int>(isAnywhere ? anywhereKeys : paneKeys),
                               isAnywhere ? anywhere.data() : pane.data(), row.place, textOf, 0};
    }
    return sections;
}

Section mainSection = {L"main", mainKeyCount, nullptr, placeAnywhere, MainText, 0};
std::array<Section, placeCount> buttonsSections =
    RoleSections(&PlaceRow::buttonsSection, buttonKeys, buttonPaneKeys, ButtonText);
std::array<Section, placeCount> gesturesSections =
    RoleSections(&PlaceRow::gesturesSection, gestureKeys, gesturePaneKeys, GestureText);

// Every section, in the order of the file.
template <typename Each>
void ForEachSection(Each each)
{
    each(mainSection);
    for (Section& section : buttonsSections) each(section);
    for (Section& section : gesturesSections) each(section);
}

// A section's keys are bits of an unsigned mask, one for each key.
constexpr int keysAMaskHolds = 32;
static_assert(sizeof(unsigned) * 8 >= keysAMaskHolds, "a mask of 32 keys");
static_assert(mainKeyCount <= keysAMaskHolds, "the [main] keys fit a mask");
static_assert(buttonKeyCount <= keysAMaskHolds, "the [buttons] keys fit a mask");
static_assert(gestureKeyCount <= keysAMaskHolds, "the [gestures] keys fit a mask");

unsigned AllKeys(const Section& section)
{
    return section.keyCount == keysAMaskHolds ? ~0u : (1u << section.keyCount) - 1;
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
        if (MainValue(one, MainKeyAt(key)) != MainValue(other, MainKeyAt(key))) keys |= 1u << key;
    return keys;
}

// A pane's row is written whole, its role and its keys, or taken away whole.
template <typename Roles>
bool SameRoleValue(const Roles& one, const Roles& other, RolePlace where, const RoleKey& key)
{
    const auto& mine = one.At(where);
    const auto& theirs = other.At(where);
    bool sameRole = mine.of[key.slot] == theirs.of[key.slot];
    bool sameKeys = mine.keys[key.slot] == theirs.keys[key.slot];
    if (key.kind != RoleKey::flag && where != placeAnywhere) return sameRole && sameKeys;
    switch (key.kind) {
    case RoleKey::role: return sameRole;
    case RoleKey::keys: return sameKeys;
    case RoleKey::flag: return FlagOf(one) == FlagOf(other);
    }
    return false;
}

template <typename Roles>
void CopyRoleValue(Roles& onto, const Roles& from, RolePlace where, const RoleKey& key)
{
    switch (key.kind) {
    case RoleKey::role: onto.At(where).of[key.slot] = from.At(where).of[key.slot]; break;
    case RoleKey::keys: onto.At(where).keys[key.slot] = from.At(where).keys[key.slot]; break;
    case RoleKey::flag: FlagOf(onto) = FlagOf(from); break;
    }
}

template <typename Roles>
unsigned DifferentRoleKeys(const Roles& one, const Roles& other, const Section& section)
{
    unsigned different = 0;
    for (int key = 0; key < section.keyCount; ++key)
        if (!SameRoleValue(one, other, section.place, section.roleKeys[key])) different |= 1u << key;
    return different;
}

// Lays the values of the keys from one over the other.
void LayMainKeys(PluginSettings& onto, const PluginSettings& from, unsigned keys)
{
    for (int key = 0; key < mainKeyCount; ++key)
        if (Has(keys, key)) SetMainValue(onto, MainKeyAt(key), MainValue(from, MainKeyAt(key)));
}

template <typename Roles>
void LayRoleKeys(Roles& onto, const Roles& from, unsigned keys, const Section& section)
{
    for (int key = 0; key < section.keyCount; ++key)
        if (Has(keys, key)) CopyRoleValue(onto, from, section.place, section.roleKeys[key]);
}

// The platform keeps a file's encoding: an existing UTF-16 file is written
// as UTF-16, a new file as 8-bit text, so users' files stay as they were.
// No text takes the key away. The error code of a failed write, or
// ERROR_SUCCESS.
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
        bool kept = section.textOf(section, key, text);
        error = WriteText(section.name, KeyName(section, key), kept ? text : NULL);
        if (error != ERROR_SUCCESS && !IsLocked(error)) refused |= 1u << key;
    }
    return error;
}

// Writes the keys that wait in the section; if a lock lasts to the end, they
// wait for the next write, and so do the keys that the platform refused.
// Whether it refused any.
bool WriteUnsavedKeys(Section& section)
{
    unsigned keys = section.unsaved;
    section.unsaved = 0;
    if (!keys) return false;
    unsigned refused = 0;
    DWORD error = RetryWhileLocked([&] { return WriteSectionKeys(section, keys, refused); });
    bool locked = IsLocked(error);
    section.unsaved = locked ? keys : refused;
    return refused != 0;
}

// Writes the keys that wait in every section: those just added, and those
// that could not be written before.
WriteOutcome WriteWaitingKeys()
{
    bool refused = false;
    ForEachSection([&](Section& each) { refused = WriteUnsavedKeys(each) || refused; });
    return refused ? writeRefused : writeDone;
}

WriteOutcome Write(Section& section, unsigned keys)
{
    section.unsaved |= keys;
    return WriteWaitingKeys();
}

// The whole value of a key, or false when it is absent or longer than a
// value can be (the platform would cut it short, and a part is no value).
bool ReadText(const Section& section, const wchar_t* key, wchar_t (&text)[valueUnits])
{
    text[0] = L'\0';
    if (!HasSettingsPath()) return false;
    DWORD units = GetPrivateProfileStringW(section.name, key, L"", text, valueUnits, SettingsPath);
    return units > 0 && units < valueUnits - 1;
}

int ReadNumber(MainKey key, int absent)
{
    if (!HasSettingsPath()) return absent;
    return static_cast<int>(GetPrivateProfileIntW(mainSection.name, mainKeys[key], absent, SettingsPath));
}

// A role is a whole number from 0 to the last role; anything else, as an
// absent key, gives the input or gesture its default role.
// (GetPrivateProfileInt would read a word as 0, and "2x" as 2.)
InputRole ReadRole(const Section& section, const wchar_t* key, InputRole absent)
{
    wchar_t text[valueUnits];
    if (!ReadText(section, key, text)) return absent;
    wchar_t* end = NULL;
    long role = wcstol(text, &end, 10);
    if (end == text || *end != L'\0' || role < 0 || role >= roleCount) return absent;
    return static_cast<InputRole>(role);
}

// Keys that do not read are no keys.
KeyChord ReadKeys(const Section& section, const wchar_t* key)
{
    wchar_t text[valueUnits];
    KeyChord keys = noKeys;
    if (ReadText(section, key, text)) ReadKeyChord(text, keys);
    return keys;
}

// On only for 1; off, the default, for anything else.
bool ReadFlag(const Section& section, const wchar_t* key)
{
    wchar_t text[valueUnits];
    return ReadText(section, key, text) && lstrcmpW(text, L"1") == 0;
}

void ReadMainSection(PluginSettings& settings)
{
    for (int key = 0; key < mainKeyCount; ++key) {
        MainKey mainKey = MainKeyAt(key);
        SetMainValue(settings, mainKey, ReadNumber(mainKey, MainValue(defaultSettings, mainKey)));
    }
}

// Each key of a section of roles, as the defaults give it when it is
// absent or does not read: for a pane, as anywhere.
template <typename Roles>
void ReadRoleSection(const Section& section, Roles& roles, const Roles& defaults)
{
    auto& place = roles.At(section.place);
    for (int key = 0; key < section.keyCount; ++key) {
        const RoleKey& roleKey = section.roleKeys[key];
        switch (roleKey.kind) {
        case RoleKey::role:
            place.of[roleKey.slot] = ReadRole(section, roleKey.name, defaults.At(section.place).of[roleKey.slot]);
            break;
        case RoleKey::keys: place.keys[roleKey.slot] = ReadKeys(section, roleKey.name); break;
        case RoleKey::flag: FlagOf(roles) = ReadFlag(section, roleKey.name); break;
        }
    }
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
bool ReadSettingsFile(PluginSettings* settings, ButtonRoles* roles, GestureRoles* gestures)
{
    HANDLE file = INVALID_HANDLE_VALUE;
    if (RetryWhileLocked([&] { return OpenForReading(file); }) != ERROR_SUCCESS) return false;
    if (settings) ReadMainSection(*settings);
    if (roles)
        for (const Section& section : buttonsSections) ReadRoleSection(section, *roles, defaultButtonRoles);
    if (gestures)
        for (const Section& section : gesturesSections) ReadRoleSection(section, *gestures, defaultGestureRoles);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return true;
}

// What storing and reading the values of a dialog need to know of them:
// where they live in memory, whether they came from the file, their
// sections in the file, how two sets of them differ and lie over each other
// in each section, and the keys written whenever they came from the file.
template <typename Values>
struct StoredValues;

template <>
struct StoredValues<PluginSettings> {
    static PluginSettings& InMemory() { return pluginSettings; }
    static bool& CameFromTheFile() { return settingsLoaded; }
    static constexpr int sectionCount = 1;
    static Section& InTheFile(int) { return mainSection; }
    static unsigned Different(const PluginSettings& one, const PluginSettings& other, int)
    {
        return DifferentMainKeys(one, other);
    }
    static void Lay(PluginSettings& onto, const PluginSettings& from, int, unsigned keys)
    {
        LayMainKeys(onto, from, keys);
    }
    static unsigned AlwaysWritten(int) { return AllKeys(mainSection); }
};

// One section for each place, in the order of the places: anywhere's is
// written whole, a pane's only where the user changed it, so that a pane
// left alone leaves the file as it is.
template <typename Roles, std::array<Section, placeCount>& sections>
struct StoredRoles {
    static constexpr int sectionCount = placeCount;
    static Section& InTheFile(int place) { return sections[static_cast<size_t>(place)]; }
    static unsigned Different(const Roles& one, const Roles& other, int place)
    {
        return DifferentRoleKeys(one, other, InTheFile(place));
    }
    static void Lay(Roles& onto, const Roles& from, int place, unsigned keys)
    {
        LayRoleKeys(onto, from, keys, InTheFile(place));
    }
    static unsigned AlwaysWritten(int place) { return place == placeAnywhere ? AllKeys(InTheFile(place)) : 0; }
};

template <>
struct StoredValues<ButtonRoles> : StoredRoles<ButtonRoles, buttonsSections> {
    static ButtonRoles& InMemory() { return buttonRoles; }
    static bool& CameFromTheFile() { return buttonRolesLoaded; }
};

template <>
struct StoredValues<GestureRoles> : StoredRoles<GestureRoles, gesturesSections> {
    static GestureRoles& InMemory() { return gestureRoles; }
    static bool& CameFromTheFile() { return gestureRolesLoaded; }
};

// Whether the section is to be read: asked for, and not yet from the file.
template <typename Values>
bool Unread(bool wanted)
{
    return wanted && !StoredValues<Values>::CameFromTheFile();
}

// Takes the values read from the file, with what the user chose and could
// not be written yet laid over them.
template <typename Values>
void TakeRead(Values read)
{
    using Stored = StoredValues<Values>;
    for (int part = 0; part < Stored::sectionCount; ++part)
        Stored::Lay(read, Stored::InMemory(), part, Stored::InTheFile(part).unsaved);
    Stored::InMemory() = read;
    Stored::CameFromTheFile() = true;
}

// Reads the sections asked for that were not yet read, if any; the values
// in memory stay as they are if the file still cannot be read.
void ReadUnreadSections(bool main, bool buttons, bool gestures)
{
    main = Unread<PluginSettings>(main);
    buttons = Unread<ButtonRoles>(buttons);
    gestures = Unread<GestureRoles>(gestures);
    if (!main && !buttons && !gestures) return;
    PluginSettings settings = pluginSettings;
    ButtonRoles roles = buttonRoles;
    GestureRoles drawn = gestureRoles;
    if (!ReadSettingsFile(main ? &settings : NULL, buttons ? &roles : NULL, gestures ? &drawn : NULL))
        return;
    if (main) TakeRead(settings);
    if (buttons) TakeRead(roles);
    if (gestures) TakeRead(drawn);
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
    bool read = ReadSettingsFile(&pluginSettings, &buttonRoles, &gestureRoles);
    settingsLoaded = buttonRolesLoaded = gestureRolesLoaded = read;
    if (read) return;
    pluginSettings = defaultSettings;
    buttonRoles = defaultButtonRoles;
    gestureRoles = defaultGestureRoles;
}

void LoadSettingsIfUnread()
{
    ReadUnreadSections(true, true, true);
}

void LoadButtonRolesIfUnread()
{
    ReadUnreadSections(false, true, false);
}

void LoadGestureRolesIfUnread()
{
    ReadUnreadSections(false, false, true);
}

WriteOutcome SaveSettings()
{
    return Write(mainSection, AllKeys(mainSection));
}

WriteOutcome SaveButtonRoles()
{
    return Write(buttonsSections[placeAnywhere], AllKeys(buttonsSections[placeAnywhere]));
}

WriteOutcome SaveGestureRoles()
{
    return Write(gesturesSections[placeAnywhere], AllKeys(gesturesSections[placeAnywhere]));
}

void SaveSettingsAtExit()
{
    // Settings never read are not written over the user's file; what the
    // user chose and could not be written yet is.
    Write(mainSection, settingsLoaded ? AllKeys(mainSection) : 0);
}

// The values of a dialog that the user did not change stay as they are in
// memory: the file's, when they were read after the dialog opened.
template <typename Values>
WriteOutcome StoreChosen(const Values& chosen, const Values& shown)
{
    using Stored = StoredValues<Values>;
    unsigned changed[Stored::sectionCount];
    for (int part = 0; part < Stored::sectionCount; ++part) changed[part] = Stored::Different(chosen, shown, part);
    ReadUnreadSections(std::is_same_v<Values, PluginSettings>, std::is_same_v<Values, ButtonRoles>,
                       std::is_same_v<Values, GestureRoles>);
    for (int part = 0; part < Stored::sectionCount; ++part) {
        Stored::Lay(Stored::InMemory(), chosen, part, changed[part]);
        unsigned always = Stored::CameFromTheFile() ? Stored::AlwaysWritten(part) : 0;
        Stored::InTheFile(part).unsaved |= always | changed[part];
    }
    return WriteWaitingKeys();
}

template WriteOutcome StoreChosen(const PluginSettings& chosen, const PluginSettings& shown);
template WriteOutcome StoreChosen(const ButtonRoles& chosen, const ButtonRoles& shown);
template WriteOutcome StoreChosen(const GestureRoles& chosen, const GestureRoles& shown);
