#include "IniFile.h"

#include "Utf.h"

#include <windows.h>

std::string IniValue(const std::string& iniPath, const char* key)
{
    wchar_t value[64];
    GetPrivateProfileStringW(L"main", Utf16(key).c_str(), L"(absent)", value, 64,
                             Utf16(iniPath).c_str());
    return Utf8(value);
}

void WriteIniValue(const std::string& iniPath, const char* key, const char* value)
{
    WritePrivateProfileStringW(L"main", Utf16(key).c_str(), Utf16(value).c_str(),
                               Utf16(iniPath).c_str());
}
