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
    pluginSettings.send_ctrlspace = ReadFlag(L"send_ctrlspace", true);
    pluginSettings.send_ctrlspace_key = ReadNumber(L"send_ctrlspace_key", 0);
    pluginSettings.send_updown = ReadFlag(L"send_updown", false);
    pluginSettings.send_updown_reverse = ReadFlag(L"send_updown_reverse", false);
    settingsLoaded = true;
}

void SaveSettings()
{
    WriteFlag(L"send_ctrlspace", pluginSettings.send_ctrlspace);
    WriteNumber(L"send_ctrlspace_key", pluginSettings.send_ctrlspace_key);
    WriteFlag(L"send_updown", pluginSettings.send_updown);
    WriteFlag(L"send_updown_reverse", pluginSettings.send_updown_reverse);
}
