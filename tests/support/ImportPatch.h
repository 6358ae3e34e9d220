// A fault of the platform that Wine cannot be made to give for real (a
// byte-range lock that fails a profile write, a write refused to a
// process running as root): while the patch lives, the module's calls of
// one function that it imports go to a stand-in of the test's.
#pragma once

#include <windows.h>

class ImportPatch {
public:
    // Patches the module's import of the function from the DLL, named as the
    // module's import table names it (case aside).
    ImportPatch(HMODULE module, const char* dll, const char* function, FARPROC replacement);
    template <typename Function>
    ImportPatch(HMODULE module, const char* dll, const char* function, Function* replacement)
        : ImportPatch(module, dll, function,
                      reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(replacement)))
    {
    }
    ~ImportPatch();
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

    // Whether the module imports the function, and so is patched.
    bool Applied() const { return slot_ != nullptr; }
    // Puts the module's own import back before the patch goes.
    void Remove();

private:
    FARPROC* slot_ = nullptr;
    FARPROC original_ = nullptr;
};

// The profile writes that fail, each with the error given, before the
// platform's own function takes the rest: a count of failing calls, or -1
// for all of them. A replacement for KERNEL32's WritePrivateProfileStringW.
void FailProfileWrites(int count, DWORD error);
int FailedProfileWrites();
BOOL WINAPI FailingWritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value,
                                              LPCWSTR file);
