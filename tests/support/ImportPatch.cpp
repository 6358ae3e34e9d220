/*
 * Redirects one imported function of a loaded module by overwriting its slot in the import address
 * table, and puts the saved pointer back on Remove or destruction. It also holds a replacement for
 * WritePrivateProfileStringW that refuses calls while a shared counter is not zero and passes the
 * rest to kernel32. FailProfileWrites has to set that counter before the calls that should fail.
 */
#include "ImportPatch.h"

#include "PeImage.h"

namespace {

// The module's import address slot of the function, or null.
FARPROC* ImportSlot(HMODULE module, const char* dll, const char* function)
{
    const IMAGE_DATA_DIRECTORY& directory = ImageDirectory(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
    if (!directory.VirtualAddress) return nullptr;
    for (auto* import = ImageAt<IMAGE_IMPORT_DESCRIPTOR>(module, directory.VirtualAddress);
         import->Name; ++import) {
        if (lstrcmpiA(ImageAt<char>(module, import->Name), dll) != 0) continue;
        // The two arrays run in parallel: one keeps the names, the other the addresses the loader
        // filled in, so the position of a name gives its slot.
        auto* names = ImageAt<IMAGE_THUNK_DATA32>(module, import->OriginalFirstThunk);
        auto* slots = const_cast<FARPROC*>(ImageAt<FARPROC>(module, import->FirstThunk));
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal has no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL32(names->u1.Ordinal)) continue;
            auto* byName = ImageAt<IMAGE_IMPORT_BY_NAME>(module, names->u1.AddressOfData);
            if (lstrcmpA(reinterpret_cast<const char*>(byName->Name), function) == 0) return slots;
        }
    }
    return nullptr;
}

void Write(FARPROC* slot, FARPROC value)
{
    DWORD protection = 0;
    // The slot's page may be read-only once the module is loaded, so it is opened for the write
    // and then given its old protection back.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

int failuresLeft;
DWORD failure;
int failed;

}  // namespace

ImportPatch::ImportPatch(HMODULE module, const char* dll, const char* function, FARPROC replacement)
    : slot_(module ? ImportSlot(module, dll, function) : nullptr)
{
    if (!slot_) return;
    original_ = *slot_;
    Write(slot_, replacement);
}

ImportPatch::~ImportPatch()
{
    Remove();
}

void ImportPatch::Remove()
{
    if (slot_) Write(slot_, original_);
    // A null slot makes a second Remove, such as the destructor's, do nothing.
    slot_ = nullptr;
}

void FailProfileWrites(int count, DWORD error)
{
    failuresLeft = count;
    failure = error;
    failed = 0;
}

int FailedProfileWrites()
{
    return failed;
}

BOOL WINAPI FailingWritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value,
                                              LPCWSTR file)
{
    if (failuresLeft != 0) {
        // With a count of 2, two calls fail and the third goes through; -1 is not counted down, so
        // it keeps failing.
        if (failuresLeft > 0) --failuresLeft;
        ++failed;
        SetLastError(failure);
        return FALSE;
    }
    // The platform's own, not through the patched module's import, which
    // may be this program's.
    static auto* write = reinterpret_cast<decltype(&WritePrivateProfileStringW)>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "WritePrivateProfileStringW")));
    return write(section, key, value, file);
}
