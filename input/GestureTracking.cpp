#include "input/GestureTracking.h"

#include "dialogs/GestureLabel.h"
#include "input/GestureStrokes.h"
#include "input/InputReplay.h"
#include "input/MonitorDpi.h"
#include "navigation/HostWindows.h"
#include "navigation/RoleActions.h"

namespace {

// A press held still this long is a drag, and the client's.
const LONG dragMs = 300;
// A gesture still held this long is given up.
const LONG giveUpMs = 5000;
// How often the drawing looks at the time and at what the client may have
// taken from under it, and brings the label up to date.
const UINT tickMs = 16;

GestureStrokes path;
UINT pathDpi;  // 0 until the cursor first leaves the press point
POINT cursor;  // where the path has got to

// The path's lengths are at the DPI of the press, which is looked up only
// once the cursor has left it: a click held still needs none.
void ScalePathFor(POINT at)
{
    if (pathDpi || (at.x == path.press.x && at.y == path.press.y)) return;
    pathDpi = DpiAt(path.press);
    ScaleStrokes(path, pathDpi);
}

void FollowTo(POINT at)
{
    cursor = at;
    ScalePathFor(at);
    FollowCursor(path, at);
}

// Where the gesture acts: where it was pressed.
Place PlaceOfThePress()
{
    return {TargetOfMouseMessage(heldPress.window)};
}

// What the path drawn so far would do.
Binding BindingOfThePath()
{
    Gesture gesture = DrawnGesture(path);
    if (gesture == noGesture) return {roleNothing, noKeys, 0};
    return BindingOf(GestureTrigger(gesture), PlaceOfThePress());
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
    if (IsDrawingGesture() && LostItsWindow()) DropHeldPress();
    return IsDrawingGesture();
}

// A press held still for the drag time is given back to the client as a
// drag, and a gesture that lost its window or took too long is given up.
void LookAtTheTime()
{
    LONG held = SincePress(GetTickCount());
    if (LostItsWindow() || held >= giveUpMs) {
        DropHeldPress();
        return;
    }
    // A button already up has its release on the way: that one decides.
    if (!path.started && held >= dragMs && IsButtonHeld(MouseButton::right)) GiveBackHeldPress(false);
}

// Each tick: the label shows the path once it has started, and goes once
// the drawing is over, with the ticks.
bool TickWhileDrawing()
{
    if (IsDrawingGesture()) LookAtTheTime();
    // A label that was not there at the press (gestures turned on since the
    // start, or the label destroyed by the client) is made here, outside
    // the hooks, and takes the capture from now on.
    if (IsDrawingGesture() && !heldPress.capture)
        CaptureHeldPressOn(GestureLabelOwnedBy(GetAncestor(heldPress.window, GA_ROOT)));
    if (IsDrawingGesture() && path.started) {
        wchar_t arrows[maxStrokes + 1];
        StrokeArrows(path, arrows);
        Binding binding = BindingOfThePath();
        ShowGestureLabel(arrows, binding.role, binding.keys, cursor, pathDpi);
        return true;
    }
    HideGestureLabel();
    return IsDrawingGesture();
}

bool StartDrawing(InputEvent& press)
{
    FinishHeldPress();
    if (!gestureRoles.enabled || TargetOfMouseMessage(press.window) != mainWindowInFront) return false;
    pathDpi = 0;
    BeginStrokes(path, press.at);
    cursor = press.at;
    // The label holds the capture, so that the path may leave the main
    // window; the hook makes no window, and the tick makes a missing one.
    HoldPress(press, GestureLabelIfMade(GetAncestor(press.window, GA_ROOT)), TickWhileDrawing, tickMs);
    return true;
}

// Whether the press was held still for the drag time before the move: by
// the input's own times, however late the client takes the move.
bool HeldStillUntil(InputEvent& move)
{
    if (path.started || SincePress(EventTime(move)) < dragMs) return false;
    return !WentFartherBefore(move.at, path.press, path.startDistance, heldPress.time, heldPress.time + dragMs);
}

// A release within the start distance is a click; any other ends a
// gesture, known or not, which acts as a press in its role would, unless
// it came past the time a gesture may take.
void FinishDrawing(InputEvent& release)
{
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

// A left press while drawing, as a press or as a double click, gives the
// gesture up, and goes to the window under it (not to the label, which held
// the capture).
bool TakeLeftPress(InputEvent& press)
{
    if (!StillDrawing()) return false;
    DropHeldPress();
    GiveBackPress(MouseButton::left, press.at, false);
    return true;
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
}
