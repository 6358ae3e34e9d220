// Conversions between the UTF-8 that the tests keep their texts and paths in
// and the UTF-16 that the platform's wide functions take.
#pragma once

#include <string>

std::wstring Utf16(const std::string& text);
std::string Utf8(const std::wstring& text);
size_t Utf16Length(const std::string& text);
