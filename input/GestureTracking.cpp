#include "input/GestureTracking.h"

#include "dialogs/GestureLabel.h"
#include "input/GestureStrokes.h"
#include "input/InputReplay.h"
#include "input/MonitorDpi.h"
#include "input/WheelNotches.h"
#include "navigation/HostWindows.h"
#include "navigation/RoleActions.h"
#include "resources/DisplayLanguage.h"

#include <stdlib.h>

namespace {

// A press held still this long is a drag, and the client's.
const LONG dragMs = 300;
// A gesture still held this long is given up.
const LONG giveUpMs = 5000;
// After the release of a hold that was the wheel's, the wheel is swallowed
// this long, so that a wheel still spinning does not scroll the window.
const LONG wheelQuietMs = 300;
// How often the drawing looks at the time and at what the client may have
// taken from under it, and brings the label up to date.
const UINT tickMs = 16;

GestureStrokes path;
RolePlace pressPane;  // the pane the press was over, for the roles
UINT pathDpi;  // 0 until the cursor first leaves the press point
POINT cursor;  // where the path has got to

// The wheel rolled or the left button clicked while the right button is
// held makes the hold theirs: its release does nothing, there is no drag
// and no time-out.
bool heldForTheWheel;
WheelNotches heldWheel;
Gesture shownInput;  // what the label shows of the inputs of the hold, or noGesture
bool leftReleaseClaimed;  // the left press acted, and its release is swallowed too

// The wheel is swallowed for a while from this time, after a wheel's hold.
bool wheelQuiet;
DWORD wheelQuietFrom;

// The path's lengths are at the DPI of the press, which is looked up only
// once the cursor has left it: a click held still needs none.
void ScalePathFor(POINT at)
{
    if (pathDpi || (at.x == path.press.x && at.y == path.press.y)) return;
    pathDpi = DpiAt(path.press);
    ScaleStrokes(path, pathDpi);
}

// The DPI of the press, for the label: looked up now if the cursor has not
// moved, outside the hooks.
UINT DpiOfThePress()
{
    if (!pathDpi) {
        pathDpi = DpiAt(path.press);
        ScaleStrokes(path, pathDpi);
    }
    return pathDpi;
}

void FollowTo(POINT at)
{
    cursor = at;
    ScalePathFor(at);
    FollowCursor(path, at);
}

// Where the gesture acts: where it was pressed, wherever the path went.
Place PlaceOfThePress()
{
    return {TargetOfMouseMessage(heldPress.window), pressPane};
}

// What the path drawn so far would do.
Binding BindingOfThePath()
{
    Gesture gesture = DrawnGesture(path);
    if (gesture == noGesture) return {roleNothing, noKeys, NULL, 0, TriggerGuard::kept};
    return BindingOf(GestureTrigger(gesture), PlaceOfThePress());
}

InputRole RoleOfTheInput(Gesture input)
{
    return BindingOf(GestureTrigger(input), PlaceOfThePress()).role;
}

// Whether the right button is up and its release is not on its way: it
// never reached the hook (a hook before it kept it), and never will.
bool RightButtonLetGoUnseen()
{
    MSG release;
    return !IsButtonHeld(MouseButton::right) &&
           !PeekMessageW(&release, NULL, WM_RBUTTONUP, WM_RBUTTONUP, PM_NOREMOVE | PM_NOYIELD);
}

void QuietTheWheelFrom(DWORD time)
{
    wheelQuiet = true;
    wheelQuietFrom = time;
}

// Wheel input within the quiet time after a wheel's hold is swallowed.
bool IsWheelQuiet(InputEvent& wheel)
{
    if (!wheelQuiet) return false;
    if (static_cast<LONG>(EventTime(wheel) - wheelQuietFrom) < wheelQuietMs) return true;
    wheelQuiet = false;
    return false;
}

// The wheel that is the window's goes to the window under the cursor, as it
// would without the plug-in: not to the label, which holds the capture, and
// where the platform sends it then. True when it was sent on so.
bool PassTheWheelPastTheLabel(const InputEvent& wheel)
{
    if (!heldPress.capture || wheel.window != heldPress.capture) return false;
    HWND under = WindowFromPoint(wheel.at);
    if (!under || under == heldPress.capture) return false;
    PostWheelTo(under, wheel);
    return true;
}

// A hold given up, by the client or by the time: nothing acts, and its
// release is swallowed when it comes. A wheel's hold ends so as its release
// would.
void GiveUpTheHold()
{
    DropHeldPress();
    if (heldForTheWheel) QuietTheWheelFrom(GetTickCount());
}

// Whether the client took from under the gesture what it is drawn in: the
// capture (a box of its own takes it, or ReleaseCapture), or its main
// window in front.
bool LostItsWindow()
{
    return LostTheCapture() || PlaceOfThePress().target != mainWindowInFront;
}

// Drawing, and not robbed of its window: one that was is given up.
bool StillDrawing()
{
    if (IsDrawingGesture() && LostItsWindow()) GiveUpTheHold();
    return IsDrawingGesture();
}

// A press held still for the drag time is given back to the client as a
// drag, and a gesture that lost its window or took too long is given up. A
// wheel's hold has no time-out, but ends once its button is found let go.
void LookAtTheTime()
{
    LONG held = SincePress(GetTickCount());
    if (LostItsWindow() || (heldForTheWheel ? RightButtonLetGoUnseen() : held >= giveUpMs)) {
        GiveUpTheHold();
        return;
    }
    // A button already up has its release on the way: that one decides.
    if (!heldForTheWheel && !path.started && held >= dragMs && IsButtonHeld(MouseButton::right))
        GiveBackHeldPress(false);
}

// What the label shows: the input of a wheel's hold and its role, or the
// path drawn and what it would do.
void ShowTheLabel()
{
    if (heldForTheWheel) {
        if (shownInput == noGesture) {
            HideGestureLabel();
            return;
        }
        const GestureRow& row = gestureRows[shownInput];
        Binding binding = BindingOf(GestureTrigger(shownInput), PlaceOfThePress());
        ShowGestureLabel(InDisplayLanguage(row.japanese, row.english), binding.role, binding.keys, cursor,
                         DpiOfThePress());
        return;
    }
    if (!path.started) {
        HideGestureLabel();
        return;
    }
    wchar_t arrows[maxStrokes + 1];
    StrokeArrows(path, arrows);
    Binding binding = BindingOfThePath();
    ShowGestureLabel(arrows, binding.role, binding.keys, cursor, pathDpi);
}

// Each tick: the label shows the path once it has started, or the wheel's
// input, and goes once the drawing is over, with the ticks.
bool TickWhileDrawing()
{
    if (IsDrawingGesture()) LookAtTheTime();
    // A label that was not there at the press (gestures turned on since the
    // start, or the label destroyed by the client) is made here, outside
    // the hooks, and takes the capture from now on.
    if (IsDrawingGesture() && !heldPress.capture)
        CaptureHeldPressOn(GestureLabelOwnedBy(GetAncestor(heldPress.window, GA_ROOT)));
    if (IsDrawingGesture()) {
        ShowTheLabel();
        return true;
    }
    HideGestureLabel();
    return false;
}

bool StartDrawing(InputEvent& press)
{
    FinishHeldPress();
    if (!gestureRoles.enabled || TargetOfMouseMessage(press.window) != mainWindowInFront) return false;
    pressPane = placeAnywhere;
    pathDpi = 0;
    BeginStrokes(path, press.at);
    cursor = press.at;
    heldForTheWheel = false;
    heldWheel = {};
    shownInput = noGesture;
    wheelQuiet = false;
    // The label holds the capture, so that the path may leave the main
    // window; the hook makes no window, and the tick makes a missing one.
    HoldPress(press, GestureLabelIfMade(GetAncestor(press.window, GA_ROOT)), TickWhileDrawing, tickMs);
    // Once the press is held: the look at the pane runs the client's hit
    // test, and a client that ends the plug-in there ends the hold with it.
    pressPane = PlaceOfGestures(mainWindowInFront, press.at).pane;
    return true;
}

// Whether the press was held still for the drag time before the move: by
// the input's own times, however late the client takes the move.
bool HeldStillUntil(InputEvent& move)
{
    if (heldForTheWheel || path.started || SincePress(EventTime(move)) < dragMs) return false;
    return !WentFartherBefore(move.at, path.press, path.startDistance, heldPress.time, heldPress.time + dragMs);
}

// The release of a wheel's hold does nothing. A release within the start
// distance is a click; any other ends a gesture, known or not, which acts as
// a press in its role would, unless it came past the time a gesture may
// take.
void FinishDrawing(InputEvent& release)
{
    if (heldForTheWheel) {
        FinishHeldPress();
        QuietTheWheelFrom(EventTime(release));
        return;
    }
    FollowTo(release.at);
    if (!path.started) {
        GiveBackHeldPress(true);
        return;
    }
    bool inTime = SincePress(EventTime(release)) < giveUpMs;
    // It acts before the capture goes: the client may end the plug-in as it
    // goes, and nothing of the plug-in acts after that.
    Gesture gesture = DrawnGesture(path);
    if (inTime && gesture != noGesture) Perform(GestureTrigger(gesture), PlaceOfThePress());
    FinishHeldPress();
}

// Each input of the hold acts in its role, where the press was, and is
// shown in the label at the next tick.
void ActOutInputOfTheHold(Gesture input)
{
    heldForTheWheel = true;
    shownInput = input;
    Perform(GestureTrigger(input), PlaceOfThePress());
}

}  // namespace

void PrepareGestures()
{
    if (gestureRoles.enabled && mainWindow) GestureLabelOwnedBy(mainWindow);
}

bool TakeRightButton(InputEvent& event)
{
    if (event.down) return StartDrawing(event);
    if (!StillDrawing()) return TakeReleaseOfHeldButton();
    FinishDrawing(event);
    return true;
}

// A move while drawing, which only follows the path: the label follows at
// the next tick. After a still hold it makes a drag: the press goes back to
// the client, and the move after it.
bool FollowGesture(InputEvent& move)
{
    // Whether the client took the window from under the path is asked only
    // before the press goes back: each tick asks it too.
    if (!IsDrawingGesture()) return false;
    ScalePathFor(move.at);
    if (HeldStillUntil(move)) {
        if (!StillDrawing()) return false;
        GiveBackHeldPress(false);
        return KeepWhileReplaying(move);
    }
    FollowTo(move.at);
    return false;
}

// Each notch of a direction with a role acts, unguarded, and any wheel
// input of it makes the hold the wheel's; a direction without one is the
// window's. A button found let go ends the hold first.
bool TakeWheelWhileHeld(InputEvent& wheel)
{
    if (!StillDrawing()) return IsWheelQuiet(wheel);
    Gesture input = wheel.delta < 0 ? gestureWheelDown : gestureWheelUp;
    int notches = AddWheelDelta(heldWheel, wheel.delta);
    if (RoleOfTheInput(input) == roleNothing) return PassTheWheelPastTheLabel(wheel);
    heldForTheWheel = true;
    if (RightButtonLetGoUnseen()) {
        GiveUpTheHold();
        return true;
    }
    // The client may end the hold, or the plug-in, inside an action.
    for (int notch = 0; notch < abs(notches) && IsDrawingGesture(); ++notch) ActOutInputOfTheHold(input);
    return true;
}

// A left press while drawing, as a press or as a double click, acts in the
// left click's role, guarded, and is swallowed with its release; with no
// role it gives the gesture up, and goes to the window under it (not to the
// label, which held the capture).
bool TakeLeftButton(InputEvent& event)
{
    if (!event.down) {
        bool claimed = leftReleaseClaimed;
        leftReleaseClaimed = false;
        return claimed;
    }
    if (!StillDrawing()) return false;
    if (RoleOfTheInput(gestureLeftClick) != roleNothing) {
        leftReleaseClaimed = true;
        ActOutInputOfTheHold(gestureLeftClick);
        return true;
    }
    DropHeldPress();
    GiveBackPress(MouseButton::left, event.at, false);
    return true;
}

bool WatchesLeftButton(const InputEvent& event)
{
    return event.down ? IsDrawingGesture() : leftReleaseClaimed;
}

bool WatchesWheel()
{
    return IsDrawingGesture() || wheelQuiet;
}

// An Esc for a gesture whose window the client took is not the gesture's.
bool CancelGestureWithEsc()
{
    if (!IsDrawingGesture()) return false;
    bool lost = LostItsWindow();
    DropHeldPress();
    return !lost;
}

void StopDrawingGestures()
{
    EndHeldPress();
    CloseGestureLabel();
    wheelQuiet = false;
    leftReleaseClaimed = false;
}
