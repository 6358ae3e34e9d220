#include "navigation/InputHooks.h"

#include "navigation/HostWindows.h"
#include "navigation/NavigationActions.h"
#include "settings/PluginSettings.h"

namespace {

// Null while not installed.
HHOOK mouseHook;
HHOOK keyboardHook;

// Whether the last press of each side button (XBUTTON1, XBUTTON2) made or
// was refused a mail-list step, so that its release is swallowed too.
bool sideButtonClaimed[2];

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

// Which side button a mouse message is about: 0 for XBUTTON1 (back), 1 for
// XBUTTON2 (forward), -1 for any other button number.
int SideButtonIndex(LPARAM lParam)
{
    WORD button = HIWORD(reinterpret_cast<const MOUSEHOOKSTRUCTEX*>(lParam)->mouseData);
    return button == XBUTTON1 ? 0 : button == XBUTTON2 ? 1 : -1;
}

// A native side button steps like the key its mouse software would send on
// the press: back as Alt+Left, forward as Alt+Right. The decision is made
// at the press and kept for its release, so that a click is either wholly
// the plug-in's or wholly the client's. Only a click while the main window
// is in front is the plug-in's: over the client's other windows (the setup
// dialog, a viewer) the buttons keep their own meaning, even when the click
// falls inside the guard that an earlier one started.
bool ClaimSideButtonPress(LPARAM lParam)
{
    int button = SideButtonIndex(lParam);
    if (button < 0) return false;
    bool up = button == 0 ? pluginSettings.send_updown_reverse : !pluginSettings.send_updown_reverse;
    sideButtonClaimed[button] = SendListKey(up) && IsMainWindowInFront();
    return sideButtonClaimed[button];
}

bool ClaimSideButtonRelease(LPARAM lParam)
{
    int button = SideButtonIndex(lParam);
    if (button < 0 || !sideButtonClaimed[button]) return false;
    sideButtonClaimed[button] = false;
    return true;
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

// Both procedures act only on HC_ACTION, a message being taken from the
// queue. HC_NOREMOVE is a peek (PM_NOREMOVE) at a message that will come
// again when it is taken, and acting on both would count one click twice.
LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        switch (wParam) {
        case WM_MBUTTONUP:
            // The click goes on to the later hooks, and what they answer
            // stands: nonzero from a mouse hook swallows the message.
            AdvanceToNextUnread();
            break;
        // A quick second press of the same button over a window whose class
        // has CS_DBLCLKS, as the mail list's has, arrives as a double click.
        case WM_XBUTTONDOWN:
        case WM_XBUTTONDBLCLK:
            // A claimed click is swallowed whole, so that the default window
            // procedure never turns it into WM_APPCOMMAND back or forward.
            if (ClaimSideButtonPress(lParam)) return 1;
            break;
        case WM_XBUTTONUP:
            if (ClaimSideButtonRelease(lParam)) return 1;
            break;
        default:
            break;
        }
    }
    return CallNextHookEx(mouseHook, code, wParam, lParam);
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    // A handled key skips the later hooks but still reaches its window: a
    // keyboard hook that returns nonzero would discard the keystroke. Any
    // other key is the later hooks' to answer for.
    if (code == HC_ACTION && !(lParam & keyReleasedBit) && HandleKeyPress(wParam, lParam)) return 0;
    return CallNextHookEx(keyboardHook, code, wParam, lParam);
}
