#include "host/ModuleHold.h"

namespace {

// How many entry points of the module are on the stack now.
int entryDepth;

// The references that closed boxes took and that wait for the outermost
// entry point's return. Boxes nest (a warning of the setup dialog opened
// from inside the start's box), and each adds one.
HMODULE heldModule;
int pendingReleases;

// Says loudly, to the tests above all, that the code broke a rule of the
// hold. Continuable, so that a test can count it and go on.
void BreakRule()
{
    RaiseException(holdRuleBroken, 0, 0, NULL);
}

}  // namespace

int MessageBoxHoldingModule(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    // Outside every entry point nobody would release the reference.
    if (entryDepth <= 0) BreakRule();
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

extern "C" __attribute__((used)) void WINAPI EnterModule()
{
    ++entryDepth;
}

extern "C" __attribute__((used)) HMODULE WINAPI LeaveModule()
{
    if (--entryDepth < 0) {
        BreakRule();
        entryDepth = 0;
    }
    // Only the outermost entry point, with no frame of the module below it,
    // may release.
    if (entryDepth > 0 || pendingReleases == 0) return NULL;
    // All but the last reference go here: the last one keeps the module
    // mapped until the entry point has left it.
    for (; pendingReleases > 1; --pendingReleases) FreeLibrary(heldModule);
    pendingReleases = 0;
    return heldModule;
}
