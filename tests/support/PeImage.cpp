/*
 * Walks the headers, export table and resources of a module already mapped in memory, turning
 * relative addresses into pointers from its base. The pointers and references returned stay valid
 * only while the module is mapped, whereas exports and resource bytes are copied out.
 */
#include "PeImage.h"

const IMAGE_NT_HEADERS32* ImageHeaders(HMODULE image)
{
    DWORD headers = static_cast<DWORD>(ImageAt<IMAGE_DOS_HEADER>(image, 0)->e_lfanew);
    return ImageAt<IMAGE_NT_HEADERS32>(image, headers);
}

const IMAGE_DATA_DIRECTORY& ImageDirectory(HMODULE image, int entry)
{
    return ImageHeaders(image)->OptionalHeader.DataDirectory[entry];
}

ImageExports ExportsOf(HMODULE image)
{
    const auto* table = ImageAt<IMAGE_EXPORT_DIRECTORY>(
        image, ImageDirectory(image, IMAGE_DIRECTORY_ENTRY_EXPORT).VirtualAddress);
    ImageExports exports;
    exports.moduleName = ImageAt<char>(image, table->Name);
    const DWORD* names = ImageAt<DWORD>(image, table->AddressOfNames);
    const WORD* nameOrdinals = ImageAt<WORD>(image, table->AddressOfNameOrdinals);
    // A name leads to an index into the function table, and the base makes it an ordinal: base 1
    // and index 2 give ordinal 3.
    for (DWORD i = 0; i < table->NumberOfNames; ++i)
        exports.ordinalsByName[ImageAt<char>(image, names[i])] = table->Base + nameOrdinals[i];
    const DWORD* functions = ImageAt<DWORD>(image, table->AddressOfFunctions);
    // A zero entry is a gap in the ordinal range.
    for (DWORD i = 0; i < table->NumberOfFunctions; ++i)
        if (functions[i]) exports.usedOrdinals.push_back(table->Base + i);
    return exports;
}

std::vector<BYTE> ResourceBytes(HMODULE module, LPCWSTR type, LPCWSTR name, LANGID language)
{
    HRSRC found = FindResourceExW(module, type, name, language);
    if (!found) return {};
    // The resource's memory belongs to the module and needs no freeing.
    const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    if (!data) return {};
    return std::vector<BYTE>(data, data + SizeofResource(module, found));
}
