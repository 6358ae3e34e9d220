// A press held back from the client while the plug-in decides what it is:
// one at a time. It is given back where it was pressed, as the user's own
// (a click with its release, or a press whose release is the client's), or
// swallowed with its release. While it lasts, and for as long as its owner
// asks after, one timer ticks for the owner.
#pragma once

#include "input/InputEvent.h"

#include <windows.h>

enum class PressState {
    none,       // no press held: the button is the client's, or not pressed
    held,       // held back
    givenBack,  // given back without its release: the client's until that comes
    dropped,    // swallowed: its release is swallowed too
};

struct HeldPress {
    PressState state;
    MouseButton button;
    POINT at;
    DWORD time;      // the press's own time
    HWND window;     // the client's window it was for
    HWND capture;    // the window that holds the capture while it is held, if any
};
extern HeldPress heldPress;

// Called at each tick, outside the hooks; true to be called again.
typedef bool (*PressTicker)();

// Holds the press back, with the capture on the window given (if any), and
// ticks for the ticker every tickMs until it answers false.
void HoldPress(InputEvent& press, HWND capture, PressTicker ticker, UINT tickMs);

// Takes the capture on the window for the press held, which was held
// without one.
void CaptureHeldPressOn(HWND capture);

// Gives the press back to the client: a click with its release, or a press
// whose release then is the client's.
void GiveBackHeldPress(bool withRelease);

// Swallows the press, and its release when it comes.
void DropHeldPress();

// The press and its release, which has come, were the plug-in's: the button
// is free again, and the capture goes.
void FinishHeldPress();

// The release of the button, unless the press is held: true when it is to
// be swallowed (the press was dropped). The button is the client's again.
bool TakeReleaseOfHeldButton();

// How long after the press the input of that time came.
LONG SincePress(DWORD time);

// Whether the client took the capture from under the held press.
bool LostTheCapture();

// Ends whatever is held at once, with no timer and no capture left: at the
// exit and the unload. The user's input kept for a replay goes at once, and
// a press held is dropped.
void EndHeldPress();
