#include "host/ModuleHold.h"

namespace {

// The references that closed boxes took and that wait for their entry
// point's return. Boxes nest (a warning of the setup dialog opened from
// inside the start's box), but each returns, and its entry point with it,
// before the box around it can.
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

extern "C" HMODULE WINAPI ModuleToReleaseOnReturn()
{
    if (pendingReleases == 0) return NULL;
    --pendingReleases;
    return heldModule;
}
