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

bool ReadFlag(const wchar_t* key, bool absent)
{
    return ReadNumber(key, absent ? 1 : 0) != 0;
}

// A role is a whole number from 0 to 3; anything else, as an absent key,
// gives the input its default role. (GetPrivateProfileInt would read a
// word as 0, and "2x" as 2.)
int ReadRole(const wchar_t* key, int absent)
{
    wchar_t text[16] = L"";
    if (!HasSettingsPath()) return absent;
    GetPrivateProfileStringW(buttonsSection, key, L"", text, 16, SettingsPath);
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

DWORD WriteFlag(const wchar_t* key, bool on)
{
    return WriteText(mainSection, key, on ? L"1" : L"0");
}

DWORD WriteNumber(const wchar_t* sectionName, const wchar_t* key, int value)
{
    wchar_t text[16];
    wsprintfW(text, L"%d", value);
    return WriteText(sectionName, key, text);
}

// Writes every key of the main section, stopping at a lock so that the attempt
// can be made again whole. Other failures are ignored, key by key.
DWORD WriteMainSection()
{
    const PluginSettings& settings = pluginSettings;
    DWORD error;
    if (IsLocked(error = WriteFlag(L"send_ctrlspace", settings.send_ctrlspace))) return error;
    if (IsLocked(error = WriteNumber(mainSection, L"send_ctrlspace_key", settings.send_ctrlspace_key)))
        return error;
    if (IsLocked(error = WriteFlag(L"send_updown", settings.send_updown))) return error;
    return WriteFlag(L"send_updown_reverse", settings.send_updown_reverse);
}

// The same for the buttons' roles.
DWORD WriteButtonsSection()
{
    DWORD error = ERROR_SUCCESS;
    for (int input = 0; input < mouseInputCount && !IsLocked(error); ++input)
        error = WriteNumber(buttonsSection, buttonKeys[input], buttonRoles.of[input]);
    return error;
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
    settings.send_ctrlspace = ReadFlag(L"send_ctrlspace", defaultSettings.send_ctrlspace);
    settings.send_ctrlspace_key = ReadNumber(L"send_ctrlspace_key", defaultSettings.send_ctrlspace_key);
    settings.send_updown = ReadFlag(L"send_updown", defaultSettings.send_updown);
    settings.send_updown_reverse =
        ReadFlag(L"send_updown_reverse", defaultSettings.send_updown_reverse);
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
    pluginSettings = settings;
    buttonRoles = roles;
    settingsLoaded = true;
}

void SaveSettings()
{
    RetryWhileLocked(WriteMainSection);
}

void SaveButtonRoles()
{
    RetryWhileLocked(WriteButtonsSection);
}
