#include "settings/SettingsStore.h"

#include "settings/PluginSettings.h"

#include <string.h>

char SettingsPath[MAX_PATH];
bool settingsLoaded;

namespace {

const char section[] = "main";
const char extension[] = ".ini";

bool HasSettingsPath()
{
    return SettingsPath[0] != '\0';
}

int ReadNumber(const char* key, int absent)
{
    if (!HasSettingsPath()) return absent;
    return static_cast<int>(GetPrivateProfileIntA(section, key, absent, SettingsPath));
}

bool ReadFlag(const char* key, bool absent)
{
    return ReadNumber(key, absent ? 1 : 0) != 0;
}

void WriteText(const char* key, const char* text)
{
    if (HasSettingsPath()) WritePrivateProfileStringA(section, key, text, SettingsPath);
}

void WriteFlag(const char* key, bool on)
{
    WriteText(key, on ? "1" : "0");
}

void WriteNumber(const char* key, int value)
{
    char text[16];
    wsprintfA(text, "%d", value);
    WriteText(key, text);
}

}  // namespace

void SetSettingsPathFromModule(HINSTANCE module)
{
    // A result of the buffer's full size means the path was cut short.
    DWORD length = GetModuleFileNameA(module, SettingsPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        SettingsPath[0] = '\0';
        return;
    }

    // The whole path is searched, folders too. A '.' is never the second
    // byte of a double-byte character in code page 932, so a byte search is
    // safe.
    char* dot = strrchr(SettingsPath, '.');
    size_t stemLength = dot ? static_cast<size_t>(dot - SettingsPath) : length;
    if (stemLength + sizeof extension > MAX_PATH) {
        SettingsPath[0] = '\0';
        return;
    }
    memcpy(SettingsPath + stemLength, extension, sizeof extension);
}

void LoadSettings()
{
    pluginSettings.send_ctrlspace = ReadFlag("send_ctrlspace", true);
    pluginSettings.send_ctrlspace_key = ReadNumber("send_ctrlspace_key", 0);
    pluginSettings.send_updown = ReadFlag("send_updown", false);
    pluginSettings.send_updown_reverse = ReadFlag("send_updown_reverse", false);
    settingsLoaded = true;
}

void SaveSettings()
{
    WriteFlag("send_ctrlspace", pluginSettings.send_ctrlspace);
    WriteNumber("send_ctrlspace_key", pluginSettings.send_ctrlspace_key);
    WriteFlag("send_updown", pluginSettings.send_updown);
    WriteFlag("send_updown_reverse", pluginSettings.send_updown_reverse);
}
