#include "host/ModuleHold.h"

namespace {

// How many entry points of the module are on the stack now.
int entryDepth;

// The references that closed boxes took and that wait for the outermost
// entry point's return. Boxes nest (a warning of the setup dialog opened
// from inside the start's box), and each adds one.
HMODULE heldModule;
int pendingReleases;

}  // namespace

int MessageBoxHoldingModule(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    HMODULE self = NULL;
    // Takes a reference, as LoadLibrary would.
    BOOL held = GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                   reinterpret_cast<LPCWSTR>(&MessageBoxHoldingModule), &self);
    int answer = MessageBoxW(owner, text, caption, type);
    if (held) {
        heldModule = self;
        ++pendingReleases;
    }
    return answer;
}

extern "C" void WINAPI EnterModule()
{
    ++entryDepth;
}

extern "C" HMODULE WINAPI LeaveModule()
{
    if (--entryDepth > 0 || pendingReleases == 0) return NULL;
    // All but the last reference go here: the last one keeps the module
    // mapped until the entry point has left it.
    for (; pendingReleases > 1; --pendingReleases) FreeLibrary(heldModule);
    pendingReleases = 0;
    return heldModule;
}
