#include "input/ButtonRepeat.h"

#include "host/ModuleHold.h"
#include "navigation/HostWindows.h"
#include "navigation/RoleActions.h"

namespace {

const UINT firstRepeatMs = 500;
const UINT repeatMs = 250;

// The thread timer that repeats; 0 while none runs.
UINT_PTR repeatTimer;
MouseInput repeatedButton;
bool repeatedOnce;

bool IsButtonDown(MouseInput button)
{
    return (GetAsyncKeyState(inputRows[button].heldKey) & 0x8000) != 0;
}

// The place of a press of the button where the cursor is now.
Place PlaceUnderTheCursor(MouseInput button)
{
    POINT cursor;
    if (!GetCursorPos(&cursor)) return {elsewhere, placeAnywhere};
    return PlaceOfInput(ButtonTrigger(button), WindowFromPoint(cursor), cursor);
}

}  // namespace

// Defined in assembly below.
extern "C" VOID CALLBACK RepeatTimerProc(HWND, UINT, UINT_PTR timer, DWORD);

// Each repeat, as a press at that moment where the cursor is: it acts only
// where a fresh press would, in the role of the pane the cursor is over. A
// release that went to another program, which the hooks never see, leaves
// the button up: that stops it too, as does a repeat that would not count.
ENTRY_BODY VOID CALLBACK RepeatHeldButton(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (timer != repeatTimer) return;
    HoldModuleWhileHandling();
    if (!IsButtonDown(repeatedButton) ||
        !IsInputConsumed(Perform(ButtonTrigger(repeatedButton), PlaceUnderTheCursor(repeatedButton)))) {
        StopRepeating();
        return;
    }
    if (repeatedOnce || !repeatTimer) return;  // the action may have stopped it
    repeatedOnce = true;
    // The same timer, from now on at the shorter period.
    if (!SetTimer(NULL, repeatTimer, repeatMs, RepeatTimerProc)) StopRepeating();
}

// The actions and the look at the window under the cursor call the client,
// which may end the plug-in inside the call: the timer's procedure is an
// entry point too. The platform ignores what it returns.
ENTRY_RELEASING_HELD_MODULE(RepeatTimerProc, RepeatHeldButton, 16, ENTRY_RESULT_ZERO);

void StartRepeating(MouseInput button)
{
    StopRepeating();
    if (!buttonRoles.repeat) return;
    repeatedButton = button;
    repeatedOnce = false;
    repeatTimer = SetTimer(NULL, 0, firstRepeatMs, RepeatTimerProc);
}

void StopRepeatingButton(MouseInput button)
{
    if (button == repeatedButton) StopRepeating();
}

void StopRepeating()
{
    if (!repeatTimer) return;
    KillTimer(NULL, repeatTimer);
    repeatTimer = 0;
}
