#include "navigation/GestureTracking.h"

#include "host/ModuleHold.h"
#include "navigation/GestureLabel.h"
#include "navigation/GestureStrokes.h"
#include "navigation/HostWindows.h"
#include "navigation/InputReplay.h"
#include "navigation/MonitorDpi.h"
#include "navigation/RoleActions.h"

RightButton rightButton;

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
DWORD pressTime;   // the press's own time, as its message has it
HWND pressWindow;  // the window of the client that the press was for
POINT cursor;      // where the path has got to
// The label holds the capture while the path is drawn, so that the path may
// leave the main window; null when it could not be made.
HWND captureWindow;
// Runs while drawing, and until the label is hidden after; 0 while none runs.
UINT_PTR drawingTimer;

// How long after the press the input of that time came.
LONG SincePress(DWORD time)
{
    return static_cast<LONG>(time - pressTime);
}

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

void StopTimer()
{
    if (!drawingTimer) return;
    KillTimer(NULL, drawingTimer);
    drawingTimer = 0;
}

// Leaves the path and gives the capture back; the next tick hides the label.
void StopFollowing()
{
    HWND captured = captureWindow;
    captureWindow = NULL;
    if (captured && GetCapture() == captured) ReleaseCapture();
}

void Cancel()
{
    StopFollowing();
    rightButton = RightButton::cancelled;
}

// The held-back press goes to the client, where it was pressed: a click
// with its release, or a drag, whose release is the client's own.
void GiveBackRightPress(bool click)
{
    StopFollowing();
    rightButton = click ? RightButton::untouched : RightButton::clients;
    GiveBackPress(MouseButton::right, path.press, click);
}

// Whether the client took from under the gesture what it is drawn in: the
// capture (a box of its own takes it, or ReleaseCapture), or its main
// window in front.
bool LostItsWindow()
{
    if (captureWindow && GetCapture() != captureWindow) return true;
    return TargetOfMouseMessage(pressWindow) != mainWindowInFront;
}

}  // namespace

// Defined in assembly below.
extern "C" VOID CALLBACK DrawingTimerProc(HWND, UINT, UINT_PTR timer, DWORD);

namespace {

bool StartDrawing(WPARAM message, const MOUSEHOOKSTRUCT& mouse)
{
    StopFollowing();
    rightButton = RightButton::untouched;
    if (!gestureRoles.enabled || TargetOfMouseMessage(mouse.hwnd) != mainWindowInFront) return false;
    pressTime = EventTime(message, mouse);
    pathDpi = 0;
    BeginStrokes(path, mouse.pt);
    pressWindow = mouse.hwnd;
    cursor = mouse.pt;
    captureWindow = GestureLabelOwnedBy(GetAncestor(mouse.hwnd, GA_ROOT));
    if (captureWindow) SetCapture(captureWindow);
    if (!drawingTimer) drawingTimer = SetTimer(NULL, 0, tickMs, DrawingTimerProc);
    rightButton = RightButton::drawing;
    return true;
}

// Whether the press was held still for the drag time before the move: by
// the input's own times, however late the client takes the move.
bool HeldStillUntil(WPARAM message, const MOUSEHOOKSTRUCTEX& mouse)
{
    if (path.started || SincePress(EventTime(message, mouse)) < dragMs) return false;
    return !WentFartherBefore(mouse.pt, path.press, path.startDistance, pressTime, pressTime + dragMs);
}

// A move while drawing, which only follows the path: the label follows at
// the next tick. After a still hold it makes a drag: the press goes back to
// the client, and the move after it.
bool Follow(WPARAM message, const MOUSEHOOKSTRUCTEX& mouse)
{
    ScalePathFor(mouse.pt);
    if (HeldStillUntil(message, mouse)) {
        GiveBackRightPress(false);
        return KeepWhileReplaying(message, mouse);
    }
    FollowTo(mouse.pt);
    return false;
}

// A release within the start distance is a click; any other ends a
// gesture, known or not, which acts as a press in its role would, unless
// it came past the time a gesture may take. It acts before the capture
// goes: the client may end the plug-in as it goes, and nothing of the
// plug-in acts after that.
void FinishDrawing(WPARAM message, const MOUSEHOOKSTRUCT& mouse)
{
    FollowTo(mouse.pt);
    if (!path.started) {
        GiveBackRightPress(true);
        return;
    }
    bool inTime = SincePress(EventTime(message, mouse)) < giveUpMs;
    rightButton = RightButton::untouched;
    Gesture gesture = DrawnGesture(path);
    if (inTime && gesture != gestureCount) PerformGesture(gesture, TargetOfMouseMessage(pressWindow));
    StopFollowing();
}

bool TakeRelease(WPARAM message, const MOUSEHOOKSTRUCT& mouse)
{
    RightButton was = rightButton;
    if (was == RightButton::drawing) {
        FinishDrawing(message, mouse);
        return true;
    }
    rightButton = RightButton::untouched;
    return was == RightButton::cancelled;
}

// A left press while drawing, as a press or as a double click, gives the
// gesture up, and goes to the window under it (not to the label, which held
// the capture).
bool TakeLeftPress(const MOUSEHOOKSTRUCT& mouse)
{
    if (!IsDrawingGesture()) return false;
    Cancel();
    GiveBackPress(MouseButton::left, mouse.pt, false);
    return true;
}

}  // namespace

// Each tick while drawing: a press held still for the drag time is given
// back to the client as a drag, and a gesture that lost its window or took
// too long is given up. The platform makes a tick only while no input waits
// in the queue, so the clock tells then what the input would.
void LookAtTheTime()
{
    LONG held = SincePress(GetTickCount());
    if (LostItsWindow() || held >= giveUpMs) {
        Cancel();
        return;
    }
    // A button already up has its release on the way: that one decides.
    if (!path.started && held >= dragMs && IsButtonHeld(MouseButton::right)) GiveBackRightPress(false);
}

// The label shows the path once it has started, and goes once the drawing
// is over, with the timer.
ENTRY_BODY VOID CALLBACK TickWhileDrawing(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (timer != drawingTimer) return;
    HoldModuleWhileHandling();
    if (IsDrawingGesture()) LookAtTheTime();
    if (IsDrawingGesture() && path.started) {
        ShowGestureLabel(path, cursor, pathDpi);
        return;
    }
    HideGestureLabel();
    if (!IsDrawingGesture()) StopTimer();
}

// The label, the capture and the replayed input reach the client's code:
// the timer's procedure is an entry point too. The platform ignores what it
// returns.
ENTRY_RELEASING_HELD_MODULE(DrawingTimerProc, TickWhileDrawing, 16, ENTRY_RESULT_ZERO);

void PrepareGestures()
{
    if (gestureRoles.enabled && mainWindow) GestureLabelOwnedBy(mainWindow);
}

bool ClaimGestureInput(WPARAM message, const MOUSEHOOKSTRUCTEX& mouse)
{
    if (IsDrawingGesture() && LostItsWindow()) Cancel();
    switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return StartDrawing(message, mouse);
    case WM_RBUTTONUP:
        return TakeRelease(message, mouse);
    case WM_MOUSEMOVE:
        return IsDrawingGesture() && Follow(message, mouse);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return TakeLeftPress(mouse);
    default:
        return false;
    }
}

// An Esc for a gesture whose window the client took is not the gesture's.
bool CancelGestureWithEsc()
{
    if (!IsDrawingGesture()) return false;
    bool lost = LostItsWindow();
    Cancel();
    return !lost;
}

// A gesture being drawn is given up, and its release swallowed while the
// hooks are still there (after an exit that no unload follows). The user's
// input kept for a replay goes to the client at once.
void StopDrawingGestures()
{
    ReleaseKeptInput();
    bool drawing = IsDrawingGesture();
    StopFollowing();
    StopTimer();
    CloseGestureLabel();
    rightButton = drawing ? RightButton::cancelled : RightButton::untouched;
}
