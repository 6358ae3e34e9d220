/*
 * Converts UTF-8 arguments to UTF-16 for the platform's profile functions and the values read back
 * to UTF-8; the overloads without a section use [main].
 */
#include "IniFile.h"

#include "Utf.h"

#include <windows.h>

std::string IniValue(const std::string& iniPath, const char* key)
{
    return IniValue(iniPath, "main", key);
}

std::string IniValue(const std::string& iniPath, const char* section, const char* key)
{
    // Room for 63 characters and the terminating null; a longer value comes back cut short.
    wchar_t value[64];
    GetPrivateProfileStringW(Utf16(section).c_str(), Utf16(key).c_str(), L"(absent)", value, 64,
                             Utf16(iniPath).c_str());
    return Utf8(value);
}

void WriteIniValue(const std::string& iniPath, const char* key, const char* value)
{
    WriteIniValue(iniPath, "main", key, value);
}

void WriteIniValue(const std::string& iniPath, const char* section, const char* key,
                   const char* value)
{
    WritePrivateProfileStringW(Utf16(section).c_str(), Utf16(key).c_str(), Utf16(value).c_str(),
                               Utf16(iniPath).c_str());
}
