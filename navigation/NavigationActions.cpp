#include "navigation/NavigationActions.h"

#include "host/HostApi.h"
#include "host/ModuleHold.h"
#include "navigation/HostWindows.h"
#include "settings/PluginSettings.h"

namespace {

// GetTickCount values of the last accepted trigger of each action.
DWORD lastAdvanceTick;
DWORD lastListKeyTick;

const DWORD repeatGuardMs = 200;

// Whether a trigger now is a repeat within the guard of the action whose last
// accepted trigger came at lastTick; a trigger that is not starts the guard
// anew, whatever window it was for. Unsigned 32-bit subtraction keeps the
// distance right when the tick count wraps around after about 49.7 days.
bool IsGuardedRepeat(DWORD& lastTick)
{
    DWORD now = GetTickCount();
    if (now - lastTick < repeatGuardMs) return true;
    lastTick = now;
    return false;
}

// What a trigger of a switched-on action comes to, before the action runs.
ActionOutcome Screen(DWORD& lastTick, bool forMainWindow)
{
    if (IsGuardedRepeat(lastTick)) return forMainWindow ? heldByGuard : notForMainWindow;
    return forMainWindow && IsMainWindowInFront() ? acted : notForMainWindow;
}

}  // namespace

bool IsInputConsumed(ActionOutcome outcome)
{
    return outcome == heldByGuard || outcome == acted;
}

ActionOutcome AdvanceToNextUnread(bool forMainWindow)
{
    if (!pluginSettings.send_ctrlspace) return actionOff;
    ActionOutcome outcome = Screen(lastAdvanceTick, forMainWindow);
    // Older clients may not have the service; then there is nothing to call.
    if (outcome == acted && hostApi.BKA_NextUnread) {
        HoldModuleForCallOut();
        hostApi.BKA_NextUnread(0, 1);
    }
    return outcome;
}

ActionOutcome SendListKey(bool up, bool forMainWindow)
{
    if (!pluginSettings.send_updown) return actionOff;
    ActionOutcome outcome = Screen(lastListKeyTick, forMainWindow);
    if (outcome != acted) return outcome;

    // The list takes the keys focused, as if the user had typed them there;
    // the user's focus is put back straight after. The focus changes and
    // the keys run the client's code.
    HoldModuleForCallOut();
    HWND focus = GetFocus();
    SetFocus(mailListWindow);
    WPARAM key = up ? VK_UP : VK_DOWN;
    SendMessageA(mailListWindow, WM_KEYDOWN, key, 0);
    SendMessageA(mailListWindow, WM_KEYUP, key, 0);
    SetFocus(focus);
    return acted;
}
