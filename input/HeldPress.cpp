#include "input/HeldPress.h"

#include "host/ModuleHold.h"
#include "input/InputReplay.h"

HeldPress heldPress;

namespace {

UINT_PTR pressTimer;  // 0 while none runs
PressTicker pressTicker;

void StopTicking()
{
    if (!pressTimer) return;
    KillTimer(NULL, pressTimer);
    pressTimer = 0;
}

void ReleaseTheCapture()
{
    HWND captured = heldPress.capture;
    heldPress.capture = NULL;
    if (captured && GetCapture() == captured) ReleaseCapture();
}

}  // namespace

// Defined in assembly below.
extern "C" VOID CALLBACK PressTimerProc(HWND, UINT, UINT_PTR timer, DWORD);

// The platform makes a tick only while no input waits in the queue, so the
// clock tells then what the input would.
ENTRY_BODY VOID CALLBACK TickForThePress(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (timer != pressTimer) return;
    HoldModuleWhileHandling();
    if (!pressTicker || !pressTicker()) StopTicking();
}

// The owner's work reaches the client's code: the timer's procedure is an
// entry point too. The platform ignores what it returns.
ENTRY_RELEASING_HELD_MODULE(PressTimerProc, TickForThePress, 16, ENTRY_RESULT_ZERO);

void HoldPress(InputEvent& press, HWND capture, PressTicker ticker, UINT tickMs)
{
    ReleaseTheCapture();
    heldPress = {PressState::held, press.button, press.at, EventTime(press), press.window, capture};
    if (capture) SetCapture(capture);
    pressTicker = ticker;
    if (!pressTimer) pressTimer = SetTimer(NULL, 0, tickMs, PressTimerProc);
}

void CaptureHeldPressOn(HWND capture)
{
    if (heldPress.state != PressState::held || heldPress.capture || !capture) return;
    heldPress.capture = capture;
    SetCapture(capture);
}

void GiveBackHeldPress(bool withRelease)
{
    ReleaseTheCapture();
    heldPress.state = withRelease ? PressState::none : PressState::givenBack;
    GiveBackPress(heldPress.button, heldPress.at, withRelease);
}

void DropHeldPress()
{
    ReleaseTheCapture();
    heldPress.state = PressState::dropped;
}

void FinishHeldPress()
{
    heldPress.state = PressState::none;
    ReleaseTheCapture();
}

bool TakeReleaseOfHeldButton()
{
    bool dropped = heldPress.state == PressState::dropped;
    heldPress.state = PressState::none;
    return dropped;
}

LONG SincePress(DWORD time)
{
    return static_cast<LONG>(time - heldPress.time);
}

bool LostTheCapture()
{
    return heldPress.capture && GetCapture() != heldPress.capture;
}

void EndHeldPress()
{
    ReleaseKeptInput();
    ReleaseTheCapture();
    StopTicking();
    pressTicker = nullptr;
    heldPress.state = heldPress.state == PressState::held ? PressState::dropped : PressState::none;
}
