#include "input/InputRoad.h"

#include "input/ButtonRepeat.h"
#include "input/GestureTracking.h"
#include "input/InputReplay.h"
#include "input/WheelNotches.h"
#include "navigation/HostWindows.h"
#include "navigation/RoleActions.h"
#include "settings/GestureRoles.h"
#include "settings/PluginSettings.h"

namespace {

// Whether the last press of each side button was the plug-in's, so that its
// release is swallowed too; indexed by MouseInput.
bool sideButtonClaimed[mouseInputCount];

WheelNotches tilt;

InputFate SwallowedIf(bool swallowed)
{
    return swallowed ? InputFate::swallowed : InputFate::passedOn;
}

// Where a mouse input happened: the pane is the one at the input's own
// point, whichever window its message is for (the platform may send the
// tilt to the focus).
Place PlaceOf(MouseInput input, const InputEvent& event)
{
    return PlaceOfInput(ButtonTrigger(input), event.window, event.at);
}

// The input is the plug-in's, to be kept from the client, when its role's
// switch is on and it was for the main window in front, whether the action
// ran or its guard held it back.
bool Claim(MouseInput input, const InputEvent& event)
{
    return IsInputConsumed(Perform(ButtonTrigger(input), PlaceOf(input, event)));
}

MouseInput SideButton(const InputEvent& event)
{
    return event.button == MouseButton::back ? backButton : forwardButton;
}

// A side button acts on its press. The decision is made at the press and
// kept for its release, so that a click is either wholly the plug-in's or
// wholly the client's: over the client's other windows (the setup dialog, a
// viewer, a menu) the buttons keep their own meaning, even when the click
// falls inside the guard that an earlier one started. A claimed press,
// whether its action ran or its guard held it back, repeats while the
// button is held, if the user wants it; any press of a side button ends the
// repeating of the other, and a release ends only its own button's. A
// claimed click is swallowed whole, so that the default window procedure
// never turns it into WM_APPCOMMAND back or forward.
bool TakeSideButton(const InputEvent& event)
{
    MouseInput button = SideButton(event);
    if (!event.down) {
        if (!sideButtonClaimed[button]) return false;
        sideButtonClaimed[button] = false;
        StopRepeatingButton(button);
        return true;
    }
    StopRepeating();
    sideButtonClaimed[button] = Claim(button, event);
    if (sideButtonClaimed[button]) StartRepeating(button);
    return sideButtonClaimed[button];
}

// Each notch of the tilt acts, within the guard of its role; a tilt short of
// a notch is the plug-in's where its notch would be, so that the window does
// not scroll sideways by it.
bool TakeTilt(const InputEvent& event)
{
    if (event.delta == 0) return false;
    MouseInput input = event.delta < 0 ? tiltLeft : tiltRight;
    int notches = AddWheelDelta(tilt, event.delta);
    // One place for all the notches of the message: looked up once.
    Place place = PlaceOf(input, event);
    if (notches == 0) return WouldAct(ButtonTrigger(input), place);
    bool claimed = false;
    for (int notch = 0; notch < (notches < 0 ? -notches : notches); ++notch)
        claimed = IsInputConsumed(Perform(ButtonTrigger(input), place)) || claimed;
    return claimed;
}

InputFate TakeButton(InputEvent& event)
{
    if (event.nonClient) return InputFate::passedOn;
    switch (event.button) {
    case MouseButton::middle:
        // The click goes on to the later hooks, whatever the role, and
        // what they answer stands.
        if (!event.down) Claim(middleButton, event);
        return InputFate::passedOn;
    case MouseButton::back:
    case MouseButton::forward: return SwallowedIf(TakeSideButton(event));
    case MouseButton::right: return SwallowedIf(TakeRightButton(event));
    case MouseButton::left: return SwallowedIf(TakeLeftButton(event));
    case MouseButton::other: break;
    }
    return InputFate::passedOn;
}

// Backspace whenever it is a trigger counts as handled, whatever became of
// it; Alt+Left or Alt+Right as their action's outcome says; an Esc that
// gives a gesture up is swallowed.
InputFate TakeKey(const InputEvent& event)
{
    switch (event.key) {
    case VK_ESCAPE: return SwallowedIf(CancelGestureWithEsc());
    case VK_BACK:
        if (!pluginSettings.backspaceTrigger) return InputFate::passedOn;
        AdvanceToNextUnread(TargetOfKeys(), TriggerGuard::kept);
        return InputFate::handled;
    case VK_LEFT:
    case VK_RIGHT: {
        bool up = MovesUp(event.key == VK_LEFT ? roleBackButton : roleForwardButton);
        ActionOutcome outcome = SendListKey(up, TargetOfKeys(), TriggerGuard::kept);
        return IsInputConsumed(outcome) ? InputFate::handled : InputFate::passedOn;
    }
    default: return InputFate::passedOn;
    }
}

bool IsWatchedButton(const InputEvent& event)
{
    if (event.nonClient) return false;
    switch (event.button) {
    case MouseButton::middle: return !event.down;
    case MouseButton::back:
    case MouseButton::forward: return true;
    // The right button only while gestures are on, or while it is not yet
    // the client's again; the left button only while drawing, or until the
    // release of a press that acted.
    case MouseButton::right: return WatchesRightButton(gestureRoles.enabled);
    case MouseButton::left: return WatchesLeftButton(event);
    case MouseButton::other: return false;
    }
    return false;
}

bool IsWatchedKey(const InputEvent& event)
{
    if (!event.down) return false;
    if (event.key == VK_ESCAPE) return IsDrawingGesture();
    return event.key == VK_BACK || ((event.key == VK_LEFT || event.key == VK_RIGHT) && event.altHeld);
}

}  // namespace

bool IsWatched(const InputEvent& event)
{
    switch (event.what) {
    case InputKind::key: return IsWatchedKey(event);
    // Every input while the plug-in's own is on its way, which comes first.
    case InputKind::button: return IsReplayPending() || IsWatchedButton(event);
    case InputKind::wheel: return IsReplayPending() || event.horizontal || WatchesWheel();
    case InputKind::move: return IsReplayPending() || IsDrawingGesture();
    }
    return false;
}

// The input the plug-in sends is its own to take; the user's that comes
// before it is kept, and sent again after it.
InputFate TakeInput(InputEvent& event)
{
    if (event.what == InputKind::key) return TakeKey(event);
    if (IsReplayed(event)) return SwallowedIf(TakeReplayedInput(event));
    if (KeepWhileReplaying(event)) return InputFate::swallowed;
    switch (event.what) {
    case InputKind::button: return TakeButton(event);
    case InputKind::wheel: return SwallowedIf(event.horizontal ? TakeTilt(event) : TakeWheelWhileHeld(event));
    case InputKind::move: return SwallowedIf(FollowGesture(event));
    case InputKind::key: break;
    }
    return InputFate::passedOn;
}

void StopTakingInput()
{
    StopRepeating();
    StopDrawingGestures();
}
