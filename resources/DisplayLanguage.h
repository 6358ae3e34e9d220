// The one language the plug-in speaks to its user: Japanese where Windows is
// displayed in Japanese, English everywhere else. Every text the user sees,
// and the dialog template, follow this one choice.
#pragma once

#include <windows.h>

// True when the user's display language is Japanese. The display language
// decides, not the ANSI code page: a Japanese display on code page 1252
// still reads Japanese, an English one on code page 932 reads English.
bool DisplaysJapanese();

// The language of the resources the user gets: Japanese or US English.
LANGID DisplayedResourceLanguage();

// The text of the chosen language, of the two given.
const wchar_t* InDisplayLanguage(const wchar_t* japanese, const wchar_t* english);
const char* InDisplayLanguage(const char* japanese, const char* english);
