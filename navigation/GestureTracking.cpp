#include "navigation/GestureTracking.h"

#include "host/ModuleHold.h"
#include "navigation/GestureLabel.h"
#include "navigation/GestureStrokes.h"
#include "navigation/HostWindows.h"
#include "navigation/MonitorDpi.h"
#include "navigation/RoleActions.h"

RightButton rightButton;

namespace {

// Marks the input the plug-in replays (SendInput's dwExtraInfo), so that its
// own hook lets it through.
const ULONG_PTR replayedInputMark = 0x50564C42;  // "BLVP"

// A press held still this long is a drag, and the client's.
const UINT dragMs = 300;
// A gesture still held this long is given up.
const UINT giveUpMs = 5000;

GestureStrokes path;
UINT pathDpi;
HWND pressWindow;  // the window of the client that the press was for
// The label, which also holds the capture while the path is drawn, so that
// the path may leave the main window.
HWND label;
UINT_PTR drawingTimer;  // 0 while none runs
bool dragTimePassed;
// Whether the press given back is a click, whose release follows it; and
// whether it has been sent a second time.
bool givingBackClick;
bool givenBackTwice;

bool IsReplayed(const MOUSEHOOKSTRUCT& mouse)
{
    return mouse.dwExtraInfo == replayedInputMark;
}

// The hooks see the buttons as the user has them, swapped for a left hand;
// Windows' SendInput and GetAsyncKeyState take the buttons of the mouse
// itself. (Wine 8 swaps neither.)
bool ButtonsSwapped()
{
    return GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

enum class Button { right, left };
enum class Event { down, up };

DWORD MouseEventOf(Button button, Event event)
{
    bool physicalRight = (button == Button::right) != ButtonsSwapped();
    if (physicalRight) return event == Event::down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    return event == Event::down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
}

bool IsRightButtonHeld()
{
    return GetAsyncKeyState(ButtonsSwapped() ? VK_LBUTTON : VK_RBUTTON) < 0;
}

// Sends a button event of the plug-in's own: at the press point, or where
// the cursor is.
void Replay(Button button, Event event, bool atThePress)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MouseEventOf(button, event);
    input.mi.dwExtraInfo = replayedInputMark;
    if (atThePress) {
        // Absolute coordinates run from 0 to 65535 over the virtual screen.
        int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
        input.mi.dx = MulDiv(path.press.x - left, 65536, width) + 1;
        input.mi.dy = MulDiv(path.press.y - top, 65536, height) + 1;
        input.mi.dwFlags |= MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    }
    SendInput(1, &input, sizeof input);
}

void StopTimer()
{
    if (!drawingTimer) return;
    KillTimer(NULL, drawingTimer);
    drawingTimer = 0;
}

// Leaves the path: no timer, no capture, no label.
void StopFollowing()
{
    StopTimer();
    if (label && GetCapture() == label) ReleaseCapture();
    CloseGestureLabel(label);
}

void Cancel()
{
    StopFollowing();
    rightButton = RightButton::cancelled;
}

// The held-back press goes to the client, where it was pressed.
void GiveBackPress(bool click)
{
    StopFollowing();
    rightButton = RightButton::givingBack;
    givingBackClick = click;
    givenBackTwice = false;
    Replay(Button::right, Event::down, true);
}

}  // namespace

// Defined in assembly below.
extern "C" VOID CALLBACK DrawingTimerProc(HWND, UINT, UINT_PTR timer, DWORD);

namespace {

bool StartDrawing(const MOUSEHOOKSTRUCT& mouse)
{
    StopFollowing();
    rightButton = RightButton::untouched;
    if (!gestureRoles.enabled || TargetOfMouseMessage(mouse.hwnd) != mainWindowInFront) return false;
    pathDpi = DpiAt(mouse.pt);
    BeginStrokes(path, mouse.pt, pathDpi);
    pressWindow = mouse.hwnd;
    label = OpenGestureLabel(GetAncestor(mouse.hwnd, GA_ROOT));
    if (label) SetCapture(label);
    dragTimePassed = false;
    drawingTimer = SetTimer(NULL, 0, dragMs, DrawingTimerProc);
    rightButton = RightButton::drawing;
    return true;
}

void Follow(POINT cursor)
{
    FollowCursor(path, cursor);
    if (path.started) ShowGestureLabel(label, path, cursor, pathDpi);
}

// A release within the start distance is a click; any other ends a
// gesture, known or not, which acts as a press in its role would.
void FinishDrawing(POINT cursor)
{
    FollowCursor(path, cursor);
    if (!path.started) {
        GiveBackPress(true);
        return;
    }
    StopFollowing();
    rightButton = RightButton::untouched;
    Gesture gesture = DrawnGesture(path);
    if (gesture != gestureCount) PerformGesture(gesture, TargetOfMouseMessage(pressWindow));
}

// The platform counts the held-back press for the double click before the
// hooks see it, so the press given back may come as a double click: that
// one is swallowed, which ends the count, and the press is sent again. The
// release of a click follows the fresh press.
bool TakeReplayedPress(WPARAM message)
{
    if (message == WM_RBUTTONDBLCLK && !givenBackTwice) {
        givenBackTwice = true;
        Replay(Button::right, Event::down, true);
        return true;
    }
    rightButton = givingBackClick ? RightButton::untouched : RightButton::clients;
    if (givingBackClick) Replay(Button::right, Event::up, false);
    return false;
}

bool TakeRelease(const MOUSEHOOKSTRUCT& mouse)
{
    RightButton was = rightButton;
    if (was == RightButton::drawing) {
        FinishDrawing(mouse.pt);
        return true;
    }
    rightButton = RightButton::untouched;
    return was == RightButton::cancelled;
}

// A left press while drawing gives the gesture up, and goes to the window
// under the cursor (not to the label, which holds the capture).
bool TakeLeftPress()
{
    if (!IsDrawingGesture()) return false;
    Cancel();
    Replay(Button::left, Event::down, false);
    return true;
}

}  // namespace

// The first tick, at the drag time: a press held still is given back to the
// client as a drag; the next, at the end of the time a gesture may take,
// gives it up.
ENTRY_BODY VOID CALLBACK TickWhileDrawing(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (timer != drawingTimer) return;
    HoldModuleWhileHandling();
    if (!IsDrawingGesture()) {
        StopTimer();
        return;
    }
    if (dragTimePassed) {
        Cancel();
        return;
    }
    dragTimePassed = true;
    // A button already up has its release on the way: that one decides.
    if (!path.started && IsRightButtonHeld()) {
        GiveBackPress(false);
        return;
    }
    if (!SetTimer(NULL, drawingTimer, giveUpMs - dragMs, DrawingTimerProc)) Cancel();
}

// The label, the capture and the replayed input reach the client's code:
// the timer's procedure is an entry point too. The platform ignores what it
// returns.
ENTRY_RELEASING_HELD_MODULE(DrawingTimerProc, TickWhileDrawing, 16, ENTRY_RESULT_ZERO);

bool ClaimGestureInput(WPARAM message, const MOUSEHOOKSTRUCT& mouse)
{
    if (IsReplayed(mouse)) {
        bool press = message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK;
        return press && rightButton == RightButton::givingBack && TakeReplayedPress(message);
    }
    switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return StartDrawing(mouse);
    case WM_RBUTTONUP:
        return TakeRelease(mouse);
    case WM_MOUSEMOVE:
        if (IsDrawingGesture()) Follow(mouse.pt);
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return TakeLeftPress();
    default:
        return false;
    }
}

bool CancelGestureWithEsc()
{
    if (!IsDrawingGesture()) return false;
    Cancel();
    return true;
}

// A gesture being drawn is given up, and its release swallowed while the
// hooks are still there (after an exit that no unload follows).
void StopDrawingGestures()
{
    if (IsDrawingGesture()) {
        Cancel();
        return;
    }
    StopFollowing();
    rightButton = RightButton::untouched;
}
