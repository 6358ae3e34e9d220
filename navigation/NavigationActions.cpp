#include "navigation/NavigationActions.h"

#include "host/HostApi.h"
#include "navigation/HostWindows.h"
#include "settings/PluginSettings.h"

namespace {

// GetTickCount values of the last accepted trigger of each action.
DWORD lastAdvanceTick;
DWORD lastListKeyTick;
DWORD lastKeysTick[keysGuardCount];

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

// What a trigger of a switched-on action comes to, before the action runs:
// by its guard, unless it skips it, and by what it was aimed at.
ActionOutcome OutcomeOfTrigger(DWORD& lastTick, InputTarget target, TriggerGuard guard)
{
    bool guarded = guard == TriggerGuard::kept && IsGuardedRepeat(lastTick);
    switch (target) {
    case mainWindowInFront: return guarded ? heldByGuard : acted;
    case otherWindowOfTheClient: return guarded ? heldByGuard : notForMainWindow;
    case elsewhere: return notForMainWindow;
    }
    return notForMainWindow;
}

INPUT KeyInput(WORD key, bool release)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (release ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

bool IsDown(WORD key)
{
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

// Types the keys in one go, so that no other input comes between them: the
// modifiers that are not held already, the key, and those modifiers again in
// reverse. A modifier that the user holds stays held.
void TypeKeys(const KeyChord& keys)
{
    const WORD modifiers[] = {VK_CONTROL, VK_SHIFT, VK_MENU};
    const bool wanted[] = {keys.ctrl, keys.shift, keys.alt};
    bool pressed[3] = {};
    INPUT inputs[8];
    UINT count = 0;
    for (int i = 0; i < 3; ++i) {
        pressed[i] = wanted[i] && !IsDown(modifiers[i]);
        if (pressed[i]) inputs[count++] = KeyInput(modifiers[i], false);
    }
    inputs[count++] = KeyInput(keys.key, false);
    inputs[count++] = KeyInput(keys.key, true);
    for (int i = 2; i >= 0; --i)
        if (pressed[i]) inputs[count++] = KeyInput(modifiers[i], true);
    SendInput(count, inputs, sizeof(INPUT));
}

// The keys typed go to the focus once they come out of the queue: the
// window takes it now, unless one of its children has it.
void FocusWithin(HWND window)
{
    HWND focus = GetFocus();
    if (focus != window && !IsChild(window, focus)) SetFocus(window);
}

}  // namespace

bool IsExtendedKey(WORD key)
{
    switch (key) {
    case VK_INSERT: case VK_DELETE: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT:
        return true;
    default:
        return false;
    }
}

bool IsInputConsumed(ActionOutcome outcome)
{
    return outcome == heldByGuard || outcome == acted;
}

ActionOutcome AdvanceToNextUnread(InputTarget target, TriggerGuard guard)
{
    if (!pluginSettings.nextUnreadOn) return actionOff;
    ActionOutcome outcome = OutcomeOfTrigger(lastAdvanceTick, target, guard);
    // Older clients may not have the service; then there is nothing to call.
    if (outcome == acted && hostApi.BKA_NextUnread) hostApi.BKA_NextUnread(0, 1);
    return outcome;
}

ActionOutcome SendListKey(bool up, InputTarget target, TriggerGuard guard)
{
    if (!pluginSettings.sideButtonsMoveList) return actionOff;
    ActionOutcome outcome = OutcomeOfTrigger(lastListKeyTick, target, guard);
    if (outcome != acted) return outcome;

    // The list takes the keys focused, as if the user had typed them there;
    // the user's focus is put back straight after.
    HWND focus = GetFocus();
    SetFocus(mailListWindow);
    WPARAM key = up ? VK_UP : VK_DOWN;
    SendMessageA(mailListWindow, WM_KEYDOWN, key, 0);
    SendMessageA(mailListWindow, WM_KEYUP, key, 0);
    SetFocus(focus);
    return acted;
}

ActionOutcome PressKeys(int keysGuard, const KeyChord& keys, HWND window, InputTarget target, TriggerGuard guard)
{
    if (!keys.key) return actionOff;
    ActionOutcome outcome = OutcomeOfTrigger(lastKeysTick[keysGuard], target, guard);
    if (outcome != acted) return outcome;
    if (window) FocusWithin(window);
    // The keys reach the client through its queue, as typed keys do, and go
    // through the hooks; a low-level keyboard hook of the client's thread
    // runs inside SendInput itself.
    TypeKeys(keys);
    return outcome;
}
