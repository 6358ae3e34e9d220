#include "settings/SettingsStore.h"

#include "settings/PluginSettings.h"

#include <string.h>
#include <wchar.h>

wchar_t SettingsPath[MAX_PATH];
bool settingsLoaded;

namespace {

const wchar_t section[] = L"main";
const wchar_t extension[] = L".ini";
const size_t extensionUnits = sizeof extension / sizeof extension[0];  // with its terminator

bool HasSettingsPath()
{
    return SettingsPath[0] != L'\0';
}

int ReadNumber(const wchar_t* key, int absent)
{
    if (!HasSettingsPath()) return absent;
    return static_cast<int>(GetPrivateProfileIntW(section, key, absent, SettingsPath));
}

bool ReadFlag(const wchar_t* key, bool absent)
{
    return ReadNumber(key, absent ? 1 : 0) != 0;
}

// The platform keeps a file's encoding: an existing UTF-16 file is written
// as UTF-16, a new file as 8-bit text, so users' files stay as they were.
void WriteText(const wchar_t* key, const wchar_t* text)
{
    if (HasSettingsPath()) WritePrivateProfileStringW(section, key, text, SettingsPath);
}

void WriteFlag(const wchar_t* key, bool on)
{
    WriteText(key, on ? L"1" : L"0");
}

void WriteNumber(const wchar_t* key, int value)
{
    wchar_t text[16];
    wsprintfW(text, L"%d", value);
    WriteText(key, text);
}

// Backup, sync and antivirus programs hold a file open without sharing for
// a moment; such a lock is waited out for up to half a second.
const DWORD lockRetryMs = 50;
const int lockRetries = 10;

bool IsLocked(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// Whether the settings can be read: true with the file opened, or when
// there is no file (or no path) and the defaults are the settings. False
// when the file is there but stays locked or is refused.
bool OpenForReading(HANDLE& file)
{
    if (!HasSettingsPath()) return true;
    for (int attempt = 0;; ++attempt) {
        file = CreateFileW(SettingsPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file != INVALID_HANDLE_VALUE) return true;
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
        if (!IsLocked(error) || attempt == lockRetries) return false;
        Sleep(lockRetryMs);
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
    // Held open, sharing reads and writes, while the values are read, so
    // that nobody can lock the file between the check and the reads.
    HANDLE file = INVALID_HANDLE_VALUE;
    bool readable = OpenForReading(file);
    pluginSettings.send_ctrlspace = ReadFlag(L"send_ctrlspace", true);
    pluginSettings.send_ctrlspace_key = ReadNumber(L"send_ctrlspace_key", 0);
    pluginSettings.send_updown = ReadFlag(L"send_updown", false);
    pluginSettings.send_updown_reverse = ReadFlag(L"send_updown_reverse", false);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    // A file that is there but could not be read is not written over with
    // the defaults the reads fell back to.
    settingsLoaded = readable;
}

void SaveSettings()
{
    WriteFlag(L"send_ctrlspace", pluginSettings.send_ctrlspace);
    WriteNumber(L"send_ctrlspace_key", pluginSettings.send_ctrlspace_key);
    WriteFlag(L"send_updown", pluginSettings.send_updown);
    WriteFlag(L"send_updown_reverse", pluginSettings.send_updown_reverse);
}
