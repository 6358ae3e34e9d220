// The settings file read and written the way a user or an installer would,
// through the platform's profile functions.
#pragma once

#include <string>

// The value of the key under [main], or of another section, or "(absent)".
std::string IniValue(const std::string& iniPath, const char* key);
std::string IniValue(const std::string& iniPath, const char* section, const char* key);
void WriteIniValue(const std::string& iniPath, const char* key, const char* value);
void WriteIniValue(const std::string& iniPath, const char* section, const char* key,
                   const char* value);
