/*
 * Converts through a buffer sized for the worst case, then trimmed; text ends at its first NUL.
 */
#include "Utf.h"

#include <windows.h>

std::wstring Utf16(const std::string& text)
{
    std::wstring wide(text.size() + 1, L'\0');
    int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &wide[0],
                                     static_cast<int>(wide.size()));
    // The length counts the terminator, so "abc" gives 4 and keeps 3; failure gives 0 and empty
    // text.
    wide.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    return wide;
}

std::string Utf8(const std::wstring& text)
{
    // One UTF-16 unit needs at most three bytes; a surrogate pair needs four for two.
    std::string bytes(text.size() * 3 + 1, '\0');
    int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &bytes[0],
                                     static_cast<int>(bytes.size()), NULL, NULL);
    bytes.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    return bytes;
}

size_t Utf16Length(const std::string& text)
{
    return Utf16(text).size();
}
