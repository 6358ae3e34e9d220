#include "InputHooks.h"

#include "../settings/PluginSettings.h"
#include "NavigationActions.h"

HHOOK mouseHook;
HHOOK keyboardHook;

namespace {

// Keystroke flags of a keyboard hook's lParam.
const LPARAM keyReleasedBit = static_cast<LPARAM>(1UL << 31);  // transition state
const LPARAM altHeldBit = 1L << 29;                            // context code

void Unhook(HHOOK& hook)
{
    if (!hook) return;
    UnhookWindowsHookEx(hook);
    hook = NULL;
}

// Runs the action a key press stands for. True when the key counts as
// handled, so that the hooks after this one do not see it.
bool HandleKeyPress(WPARAM key, LPARAM flags)
{
    switch (key) {
    case VK_BACK:
        if (!pluginSettings.send_ctrlspace_key) return false;
        AdvanceToNextUnread();
        return true;
    case VK_LEFT:
        return (flags & altHeldBit) && SendListKey(pluginSettings.send_updown_reverse);
    case VK_RIGHT:
        return (flags & altHeldBit) && SendListKey(!pluginSettings.send_updown_reverse);
    default:
        return false;
    }
}

}  // namespace

bool InstallInputHooks()
{
    // Local to this thread, the client's user-interface thread: no code of
    // the plug-in is ever mapped into another process.
    DWORD thread = GetCurrentThreadId();
    mouseHook = SetWindowsHookExA(WH_MOUSE, MouseHookProc, NULL, thread);
    keyboardHook = SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, NULL, thread);
    return mouseHook && keyboardHook;
}

void RemoveInputHooks()
{
    // The handles are cleared because the loader notifies an unload after a
    // refused load too, and a hook must not be removed twice.
    Unhook(mouseHook);
    Unhook(keyboardHook);
}

LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0 && wParam == WM_MBUTTONUP) {
        AdvanceToNextUnread();
        // A mouse hook that returns nonzero swallows the message; 0 lets the
        // click reach its window as usual, whatever the later hooks say.
        CallNextHookEx(mouseHook, code, wParam, lParam);
        return 0;
    }
    return CallNextHookEx(mouseHook, code, wParam, lParam);
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code < 0) return CallNextHookEx(keyboardHook, code, wParam, lParam);

    // A handled key skips the later hooks but still reaches its window: a
    // keyboard hook that returns nonzero would discard the keystroke, so this
    // one always returns 0.
    if (!(lParam & keyReleasedBit) && HandleKeyPress(wParam, lParam)) return 0;
    CallNextHookEx(keyboardHook, code, wParam, lParam);
    return 0;
}
