#include "input/InputReplay.h"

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

DWORD ButtonFlags(MouseButton button, bool down)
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
    inputs[0] = ButtonEventAt(replay.at, ButtonFlags(replay.button, true));
    inputs[1] = inputs[0];
    inputs[1].mi.dwFlags ^= ButtonFlags(replay.button, true) ^ ButtonFlags(replay.button, false);
    UINT count = replay.withRelease ? 2 : 1;
    for (UINT input = 0; input < count; ++input) inputs[input].mi.dwExtraInfo = replayedInputMark;
    replay.sentAt = GetTickCount();
    return SendInput(count, inputs, sizeof inputs[0]) == count;
}

// The event of the mouse that made the input, or false for one of a button
// that SendInput cannot press.
bool MouseEventFlags(const InputEvent& event, DWORD& flags)
{
    switch (event.what) {
    case InputKind::move: flags = 0; return true;
    case InputKind::wheel: flags = event.horizontal ? MOUSEEVENTF_HWHEEL : MOUSEEVENTF_WHEEL; return true;
    case InputKind::key: return false;
    case InputKind::button: break;
    }
    switch (event.button) {
    case MouseButton::left: flags = ButtonFlags(MouseButton::left, event.down); return true;
    case MouseButton::right: flags = ButtonFlags(MouseButton::right, event.down); return true;
    case MouseButton::middle: flags = event.down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP; return true;
    case MouseButton::back:
    case MouseButton::forward: flags = event.down ? MOUSEEVENTF_XDOWN : MOUSEEVENTF_XUP; return true;
    case MouseButton::other: return false;
    }
    return false;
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

}  // namespace

bool IsReplayed(const InputEvent& event)
{
    return event.extraInfo == replayedInputMark;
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
bool TakeReplayedInput(const InputEvent& event)
{
    if (!replay.pending || event.what != InputKind::button || event.button != replay.button) return false;
    if (replay.releaseToSwallow && !event.down) {
        replay.releaseToSwallow = false;
        if (!SendReplayed()) FinishReplay();
        return true;
    }
    if (!replay.pressArrived && event.down) {
        if (event.doubleClick && !replay.pressSentAgain) {
            replay.pressSentAgain = true;
            replay.releaseToSwallow = replay.withRelease;
            if (!replay.withRelease && !SendReplayed()) FinishReplay();
            return true;
        }
        replay.pressArrived = true;
        if (!replay.withRelease) FinishReplay();
        return false;
    }
    if (replay.pressArrived && !event.down) FinishReplay();
    return false;
}

bool KeepWhileReplaying(InputEvent& event)
{
    DWORD flags = 0;
    if (!replay.pending || !MouseEventFlags(event, flags)) return false;
    if (flags == 0 && keptCount > 0 && kept[keptCount - 1].mi.dwFlags == moveFlags) --keptCount;
    DWORD time = EventTime(event);
    // The input comes in the order it was queued: input queued after the
    // replay that comes first means the replay will never come. What was
    // kept goes now, and the user's input goes on untouched.
    if (static_cast<LONG>(time - replay.sentAt) > replayLostAfterMs) {
        FinishReplay();
        return false;
    }
    // Past the room kept, the user's input goes on untouched.
    if (keptCount == maxKeptInputs) return false;
    INPUT input = MouseEventAt(event.at, flags);
    // The wheel's delta is signed.
    if (event.what == InputKind::wheel) input.mi.mouseData = static_cast<DWORD>(static_cast<LONG>(event.delta));
    if (event.button == MouseButton::back) input.mi.mouseData = XBUTTON1;
    if (event.button == MouseButton::forward) input.mi.mouseData = XBUTTON2;
    input.mi.time = time;
    input.mi.dwExtraInfo = event.extraInfo;
    kept[keptCount++] = input;
    return true;
}

void ReleaseKeptInput()
{
    FinishReplay();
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

void PostWheelTo(HWND window, const InputEvent& wheel)
{
    const struct {
        int key;
        WPARAM flag;
    } held[] = {{VK_LBUTTON, MK_LBUTTON}, {VK_RBUTTON, MK_RBUTTON}, {VK_MBUTTON, MK_MBUTTON},
                {VK_XBUTTON1, MK_XBUTTON1}, {VK_XBUTTON2, MK_XBUTTON2}, {VK_SHIFT, MK_SHIFT},
                {VK_CONTROL, MK_CONTROL}};
    WPARAM keys = 0;
    for (const auto& key : held)
        if (GetKeyState(key.key) < 0) keys |= key.flag;
    PostMessageW(window, wheel.horizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL,
                 MAKEWPARAM(keys, static_cast<WORD>(wheel.delta)), MAKELPARAM(wheel.at.x, wheel.at.y));
}
