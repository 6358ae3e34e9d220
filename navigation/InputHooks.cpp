#include "navigation/InputHooks.h"

#include "host/ModuleHold.h"
#include "navigation/ButtonRepeat.h"
#include "navigation/GestureTracking.h"
#include "navigation/HostWindows.h"
#include "navigation/InputReplay.h"
#include "navigation/RoleActions.h"
#include "settings/GestureRoles.h"
#include "settings/PluginSettings.h"

// Null while not installed. Named in C for the entry points' endings, which
// pass inputs on.
extern "C" HHOOK mouseHook;
extern "C" HHOOK keyboardHook;
HHOOK mouseHook;
HHOOK keyboardHook;

namespace {

// Whether the last press of each side button was the plug-in's, so that its
// release is swallowed too; indexed by MouseInput.
bool sideButtonClaimed[mouseInputCount];

// Keystroke flags of a keyboard hook's lParam.
const LPARAM keyReleasedBit = static_cast<LPARAM>(1UL << 31);  // transition state
const LPARAM altHeldBit = 1L << 29;                            // context code

void Unhook(HHOOK& hook)
{
    if (!hook) return;
    UnhookWindowsHookEx(hook);
    hook = NULL;
}

// Runs the action a key press of its own (Backspace, Alt+Left, Alt+Right)
// stands for. True when the key counts as handled, so that the hooks after
// this one do not see it: Backspace whenever it is a trigger, whatever
// became of it, and Alt+Left or Alt+Right as their action's outcome says.
bool HandleKeyPress(WPARAM key)
{
    switch (key) {
    case VK_BACK:
        if (!pluginSettings.backspaceTrigger) return false;
        AdvanceToNextUnread(TargetOfKeys());
        return true;
    case VK_LEFT:
        return IsInputConsumed(SendListKey(MovesUp(roleBackButton), TargetOfKeys()));
    case VK_RIGHT:
        return IsInputConsumed(SendListKey(MovesUp(roleForwardButton), TargetOfKeys()));
    default:
        return false;
    }
}

// What a mouse message is aimed at.
InputTarget TargetOf(LPARAM lParam)
{
    return TargetOfMouseMessage(reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->hwnd);
}

// The high word of a mouse message's data: the side button, or the wheel's
// signed delta.
WORD MouseDataHighWord(LPARAM lParam)
{
    return HIWORD(reinterpret_cast<const MOUSEHOOKSTRUCTEX*>(lParam)->mouseData);
}

// The input is the plug-in's, to be kept from the client, when its role's
// switch is on and it was for the main window in front, whether the action
// ran or its guard held it back.
bool ClaimInput(MouseInput input, LPARAM lParam)
{
    return IsInputConsumed(PerformRole(input, TargetOf(lParam)));
}

// Which side button a mouse message is about: the back or the forward
// button, or mouseInputCount for any other button number.
MouseInput SideButtonOf(LPARAM lParam)
{
    WORD button = MouseDataHighWord(lParam);
    return button == XBUTTON1 ? backButton : button == XBUTTON2 ? forwardButton : mouseInputCount;
}

// A side button acts on its press. The decision is made at the press and
// kept for its release, so that a click is either wholly the plug-in's or
// wholly the client's: over the client's other windows (the setup dialog, a
// viewer, a menu) the buttons keep their own meaning, even when the click
// falls inside the guard that an earlier one started. A press that the
// plug-in claims, whether its action ran or its guard held it back (the
// other button pressed right after this one's last step), repeats while the
// button is held, if the user wants it; any press of a side button ends the
// repeating of the other, and a release ends only its own button's.
bool ClaimSideButtonPress(LPARAM lParam)
{
    MouseInput button = SideButtonOf(lParam);
    if (button == mouseInputCount) return false;
    StopRepeating();
    sideButtonClaimed[button] = IsInputConsumed(PerformRole(button, TargetOf(lParam)));
    if (sideButtonClaimed[button]) StartRepeating(button);
    return sideButtonClaimed[button];
}

bool ClaimSideButtonRelease(LPARAM lParam)
{
    MouseInput button = SideButtonOf(lParam);
    if (button == mouseInputCount || !sideButtonClaimed[button]) return false;
    sideButtonClaimed[button] = false;
    StopRepeatingButton(button);
    return true;
}

// Every message of a held tilt acts, within the guard of its role.
bool ClaimTilt(LPARAM lParam)
{
    short delta = static_cast<short>(MouseDataHighWord(lParam));
    if (delta == 0) return false;
    return ClaimInput(delta < 0 ? tiltLeft : tiltRight, lParam);
}

// Whether the hooks act on a message: an input of their own, taken from
// the queue. HC_NOREMOVE is a peek (PM_NOREMOVE) at a message that will come
// again when it is taken, and acting on both would count one click twice.
bool IsOwnMouseInput(int code, WPARAM message)
{
    if (code != HC_ACTION) return false;
    // Every input while the plug-in's own is on its way, which comes first.
    if (IsReplayPending()) return true;
    switch (message) {
    case WM_MBUTTONUP:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
    case WM_XBUTTONUP:
    case WM_MOUSEHWHEEL:
        return true;
    // The right button only while gestures are on, or while it is not yet
    // the client's again; moves and the left button only while drawing.
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
        return WatchesRightButton(gestureRoles.enabled);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return IsDrawingGesture();
    default:
        return false;
    }
}

bool IsOwnKeyPress(int code, WPARAM key, LPARAM flags)
{
    if (code != HC_ACTION || (flags & keyReleasedBit)) return false;
    if (key == VK_ESCAPE) return IsDrawingGesture();
    return key == VK_BACK || ((key == VK_LEFT || key == VK_RIGHT) && (flags & altHeldBit));
}

// Whether the mouse message is the plug-in's, to be kept from the client.
// The input the plug-in sends is its own to take; the user's that comes
// before it is kept, and sent again after it.
bool ClaimMouseInput(WPARAM message, LPARAM lParam)
{
    const MOUSEHOOKSTRUCTEX& mouse = *reinterpret_cast<const MOUSEHOOKSTRUCTEX*>(lParam);
    if (IsReplayed(mouse)) return TakeReplayedInput(message);
    if (KeepWhileReplaying(message, mouse)) return true;
    switch (message) {
    case WM_MBUTTONUP:
        // The click goes on to the later hooks, whatever the role, and
        // what they answer stands: nonzero from a mouse hook swallows
        // the message.
        ClaimInput(middleButton, lParam);
        return false;
    // A quick second press of the same button over a window whose class
    // has CS_DBLCLKS, as the mail list's has, arrives as a double click.
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
        // A claimed click is swallowed whole, so that the default window
        // procedure never turns it into WM_APPCOMMAND back or forward.
        return ClaimSideButtonPress(lParam);
    case WM_XBUTTONUP:
        return ClaimSideButtonRelease(lParam);
    // A claimed tilt does not scroll the window sideways.
    case WM_MOUSEHWHEEL:
        return ClaimTilt(lParam);
    default:
        return ClaimGestureInput(message, mouse);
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

// Every other input (a move, another key) is passed over before anything
// else, holding nothing: the hooks see every input of the thread.
ENTRY_BODY LRESULT CALLBACK HandleMouseInput(int code, WPARAM wParam, LPARAM lParam)
{
    if (!IsOwnMouseInput(code, wParam)) return passToNextHook;
    HoldModuleWhileHandling();
    return ClaimMouseInput(wParam, lParam) ? 1 : passToNextHook;
}

ENTRY_BODY LRESULT CALLBACK HandleKeyboardInput(int code, WPARAM wParam, LPARAM lParam)
{
    if (!IsOwnKeyPress(code, wParam, lParam)) return passToNextHook;
    HoldModuleWhileHandling();
    // Esc that gives a gesture up is discarded: a keyboard hook that returns
    // nonzero keeps the keystroke from its window.
    if (wParam == VK_ESCAPE) return CancelGestureWithEsc() ? 1 : passToNextHook;
    // A handled key skips the later hooks but still reaches its window. Any
    // other key is the later hooks' to answer for.
    return HandleKeyPress(wParam) ? 0 : passToNextHook;
}

// The actions call the client, which may end the plug-in inside the call, or
// run a modal loop of its own in which the user reaches the setup dialog and
// its warnings: the hooks are entry points too. Their answer, the input
// consumed or passed on, holds after a release as well.
HOOK_ENTRY_RELEASING_HELD_MODULE(MouseHookProc, HandleMouseInput, mouseHook);
HOOK_ENTRY_RELEASING_HELD_MODULE(KeyboardHookProc, HandleKeyboardInput, keyboardHook);
