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

// Unsigned 32-bit subtraction keeps the distance right when the tick count
// wraps around after about 49.7 days.
bool IsRepeat(DWORD now, DWORD lastTick)
{
    return now - lastTick < repeatGuardMs;
}

}  // namespace

void AdvanceToNextUnread(bool forMainWindow)
{
    if (!pluginSettings.send_ctrlspace) return;

    // The guard starts anew even when the client is not in front.
    DWORD now = GetTickCount();
    if (IsRepeat(now, lastAdvanceTick)) return;
    lastAdvanceTick = now;

    // Older clients may not have the service; then there is nothing to call.
    if (forMainWindow && IsMainWindowInFront() && hostApi.BKA_NextUnread) {
        HoldModuleForCallOut();
        hostApi.BKA_NextUnread(0, 1);
    }
}

bool SendListKey(bool up, bool forMainWindow)
{
    if (!pluginSettings.send_updown) return false;

    DWORD now = GetTickCount();
    if (IsRepeat(now, lastListKeyTick)) return true;
    lastListKeyTick = now;

    if (!forMainWindow || !IsMainWindowInFront()) return false;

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
    return true;
}
