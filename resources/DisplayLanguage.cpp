/*
 * Reduces the user's display language to Japanese or English, asked anew at each call, and picks
 * resources and texts by that test.
 */
#include "resources/DisplayLanguage.h"

bool DisplaysJapanese()
{
    // Compares the primary language alone, so the sublanguage does not matter.
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
}

LANGID DisplayedResourceLanguage()
{
    return DisplaysJapanese() ? MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)
                              : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
}

const wchar_t* InDisplayLanguage(const wchar_t* japanese, const wchar_t* english)
{
    return DisplaysJapanese() ? japanese : english;
}

const char* InDisplayLanguage(const char* japanese, const char* english)
{
    return DisplaysJapanese() ? japanese : english;
}
