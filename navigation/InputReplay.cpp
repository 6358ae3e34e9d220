#include "navigation/InputReplay.h"

#include <stdlib.h>

namespace {

// Marks the input the plug-in sends (SendInput's dwExtraInfo), so that its
// own hook knows it.
const ULONG_PTR replayedInputMark = 0x50564C42;  // "BLVP"

// Input queued this long after the replay, by its own time, that comes
// first tells that the replay was lost: another program's hook took it.
const LONG replayLostAfterMs = 50;

struct Replay {
    bool pending;
    DWORD sentAt;
    MouseButton button;
    POINT at;
    bool withRelease;
    bool pressArrived;
    bool pressSentAgain;
    bool releaseToSwallow;  // of a click whose press came as a double click
};
Replay replay;

// The user's input kept while the replay is on its way, in order. Moves in a
// row are kept as the last one, as the platform merges them too.
const int maxKeptInputs = 64;
INPUT kept[maxKeptInputs];
int keptCount;

// The hooks see the buttons as the user has them, swapped for a left hand;
// Windows' SendInput and GetAsyncKeyState take the buttons of the mouse
// itself. (Wine 8 swaps neither.)
bool ButtonsSwapped()
{
    return GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

DWORD MouseEventOf(MouseButton button, bool down)
{
    bool physicalRight = (button == MouseButton::right) != ButtonsSwapped();
    if (physicalRight) return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
}

// A mouse event at the point: absolute coordinates run from 0 to 65535 over
// the virtual screen.
const DWORD moveFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;

INPUT MouseEventAt(POINT at, DWORD buttonFlags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    input.mi.dx = MulDiv(at.x - left, 65536, width) + 1;
    input.mi.dy = MulDiv(at.y - top, 65536, height) + 1;
    input.mi.dwFlags = buttonFlags | moveFlags;
    return input;
}

// A button's event at the point; where the cursor is there already, as after
// a click held still, it needs no move, whose coordinates take the platform
// long to work out.
INPUT ButtonEventAt(POINT at, DWORD buttonFlags)
{
    POINT cursor;
    if (!GetCursorPos(&cursor) || cursor.x != at.x || cursor.y != at.y) return MouseEventAt(at, buttonFlags);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = buttonFlags;
    return input;
}

// The press, and its release for a click, in one go: nothing of the user's
// comes between them.
bool SendReplayed()
{
    INPUT inputs[2];
    inputs[0] = ButtonEventAt(replay.at, MouseEventOf(replay.button, true));
    inputs[1] = inputs[0];
    inputs[1].mi.dwFlags ^= MouseEventOf(replay.button, true) ^ MouseEventOf(replay.button, false);
    UINT count = replay.withRelease ? 2 : 1;
    for (UINT input = 0; input < count; ++input) inputs[input].mi.dwExtraInfo = replayedInputMark;
    replay.sentAt = GetTickCount();
    return SendInput(count, inputs, sizeof inputs[0]) == count;
}

// The message as it comes from the client area, for one of the non-client
// area (the title bar, a frame).
WPARAM ClientAreaMessage(WPARAM message)
{
    if (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK)
        return message - WM_NCMOUSEMOVE + WM_MOUSEMOVE;
    if (message >= WM_NCXBUTTONDOWN && message <= WM_NCXBUTTONDBLCLK)
        return message - WM_NCXBUTTONDOWN + WM_XBUTTONDOWN;
    return message;
}

// The event of the mouse that made the message, or false for a message
// that no move, button or wheel makes.
bool MouseEventFlags(WPARAM message, DWORD& flags)
{
    switch (ClientAreaMessage(message)) {
    case WM_MOUSEMOVE: flags = 0; return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: flags = MouseEventOf(MouseButton::left, true); return true;
    case WM_LBUTTONUP: flags = MouseEventOf(MouseButton::left, false); return true;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: flags = MouseEventOf(MouseButton::right, true); return true;
    case WM_RBUTTONUP: flags = MouseEventOf(MouseButton::right, false); return true;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: flags = MOUSEEVENTF_MIDDLEDOWN; return true;
    case WM_MBUTTONUP: flags = MOUSEEVENTF_MIDDLEUP; return true;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK: flags = MOUSEEVENTF_XDOWN; return true;
    case WM_XBUTTONUP: flags = MOUSEEVENTF_XUP; return true;
    case WM_MOUSEWHEEL: flags = MOUSEEVENTF_WHEEL; return true;
    case WM_MOUSEHWHEEL: flags = MOUSEEVENTF_HWHEEL; return true;
    default: return false;
    }
}

void SendKeptInput()
{
    if (keptCount > 0) SendInput(static_cast<UINT>(keptCount), kept, sizeof kept[0]);
    keptCount = 0;
}

void FinishReplay()
{
    replay.pending = false;
    SendKeptInput();
}

WPARAM PressOf(MouseButton button)
{
    return button == MouseButton::right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
}

}  // namespace

bool IsReplayed(const MOUSEHOOKSTRUCT& mouse)
{
    return mouse.dwExtraInfo == replayedInputMark;
}

bool IsReplayPending()
{
    return replay.pending;
}

void GiveBackPress(MouseButton button, POINT at, bool withRelease)
{
    replay = {true, 0, button, at, withRelease, false, false, false};
    if (!SendReplayed()) FinishReplay();
}

// The platform counts the held-back press for the double click before the
// hooks see it, so the press given back may come as a double click: that
// one is swallowed, with the release sent after it, which ends the count,
// and both are sent again.
bool TakeReplayedInput(WPARAM message)
{
    if (!replay.pending) return false;
    WPARAM press = PressOf(replay.button);
    WPARAM doubleClick = press + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
    WPARAM release = press + (WM_LBUTTONUP - WM_LBUTTONDOWN);
    if (replay.releaseToSwallow && message == release) {
        replay.releaseToSwallow = false;
        if (!SendReplayed()) FinishReplay();
        return true;
    }
    if (!replay.pressArrived && (message == press || message == doubleClick)) {
        if (message == doubleClick && !replay.pressSentAgain) {
            replay.pressSentAgain = true;
            replay.releaseToSwallow = replay.withRelease;
            if (!replay.withRelease && !SendReplayed()) FinishReplay();
            return true;
        }
        replay.pressArrived = true;
        if (!replay.withRelease) FinishReplay();
        return false;
    }
    if (replay.pressArrived && message == release) FinishReplay();
    return false;
}

bool KeepWhileReplaying(WPARAM message, const MOUSEHOOKSTRUCTEX& mouse)
{
    DWORD flags = 0;
    if (!replay.pending || !MouseEventFlags(message, flags)) return false;
    if (flags == 0 && keptCount > 0 && kept[keptCount - 1].mi.dwFlags == moveFlags) --keptCount;
    DWORD time = EventTime(message, mouse);
    // The input comes in the order it was queued: input queued after the
    // replay that comes first means the replay will never come. What was
    // kept goes now, and the user's input goes on untouched.
    if (static_cast<LONG>(time - replay.sentAt) > replayLostAfterMs) {
        FinishReplay();
        return false;
    }
    // Past the room kept, the user's input goes on untouched.
    if (keptCount == maxKeptInputs) return false;
    INPUT input = MouseEventAt(mouse.pt, flags);
    bool wheel = flags == MOUSEEVENTF_WHEEL || flags == MOUSEEVENTF_HWHEEL;
    bool sideButton = flags == MOUSEEVENTF_XDOWN || flags == MOUSEEVENTF_XUP;
    // The wheel's delta is signed.
    if (wheel) input.mi.mouseData = static_cast<DWORD>(static_cast<short>(HIWORD(mouse.mouseData)));
    if (sideButton) input.mi.mouseData = HIWORD(mouse.mouseData);
    input.mi.time = time;
    input.mi.dwExtraInfo = mouse.dwExtraInfo;
    kept[keptCount++] = input;
    return true;
}

void ReleaseKeptInput()
{
    FinishReplay();
}

// The press and the double click of a button are one event to the mouse.
WPARAM AsPress(WPARAM message)
{
    switch (ClientAreaMessage(message)) {
    case WM_LBUTTONDBLCLK: return message - (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
    case WM_RBUTTONDBLCLK: return message - (WM_RBUTTONDBLCLK - WM_RBUTTONDOWN);
    case WM_MBUTTONDBLCLK: return message - (WM_MBUTTONDBLCLK - WM_MBUTTONDOWN);
    case WM_XBUTTONDBLCLK: return message - (WM_XBUTTONDBLCLK - WM_XBUTTONDOWN);
    default: return message;
    }
}

// The hook runs while the message is still the first of its kind in the
// queue: a look at it there, which takes nothing away, gives its own time.
// The platform may name the press there as a double click, or the other way
// round.
DWORD EventTime(WPARAM message, const MOUSEHOOKSTRUCT& mouse)
{
    WPARAM press = AsPress(message);
    bool down = false;
    switch (ClientAreaMessage(press)) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN: down = true; break;
    default: break;
    }
    UINT first = static_cast<UINT>(press);
    UINT last = static_cast<UINT>(down ? press + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN) : press);
    MSG queued;
    if (PeekMessageW(&queued, NULL, first, last, PM_NOREMOVE | PM_NOYIELD) && AsPress(queued.message) == press &&
        queued.pt.x == mouse.pt.x && queued.pt.y == mouse.pt.y)
        return queued.time;
    return GetTickCount();
}

bool WentFartherBefore(POINT at, POINT from, int distance, DWORD start, DWORD before)
{
    MOUSEMOVEPOINT last = {at.x, at.y, 0, 0};
    MOUSEMOVEPOINT history[64];
    int count = GetMouseMovePointsEx(sizeof last, &last, history, 64, GMMP_USE_DISPLAY_POINTS);
    // The newest first; the platform gives negative coordinates as 16-bit
    // values.
    for (int point = 0; point < count; ++point) {
        const MOUSEMOVEPOINT& past = history[point];
        if (static_cast<LONG>(past.time - start) < 0) break;
        if (static_cast<LONG>(past.time - before) >= 0) continue;
        int x = past.x > 32767 ? past.x - 65536 : past.x;
        int y = past.y > 32767 ? past.y - 65536 : past.y;
        if (abs(x - from.x) > distance || abs(y - from.y) > distance) return true;
    }
    return false;
}

bool IsButtonHeld(MouseButton button)
{
    bool physicalRight = (button == MouseButton::right) != ButtonsSwapped();
    return GetAsyncKeyState(physicalRight ? VK_RBUTTON : VK_LBUTTON) < 0;
}
