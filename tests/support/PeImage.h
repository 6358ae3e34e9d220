// A module mapped as an image (without running it), read as the loader and
// the client read it.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

// What lies at the relative address in the image.
template <typename T>
const T* ImageAt(HMODULE image, DWORD rva)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const BYTE*>(image) + rva);
}

const IMAGE_NT_HEADERS32* ImageHeaders(HMODULE image);
const IMAGE_DATA_DIRECTORY& ImageDirectory(HMODULE image, int entry);

// The export table as a loader resolves it.
struct ImageExports {
    std::string moduleName;
    std::map<std::string, DWORD> ordinalsByName;
    std::vector<DWORD> usedOrdinals;  // those that lead to code, in order
};
ImageExports ExportsOf(HMODULE image);

// The bytes of a resource in exactly the language asked for, or none.
std::vector<BYTE> ResourceBytes(HMODULE module, LPCWSTR type, LPCWSTR name, LANGID language);
