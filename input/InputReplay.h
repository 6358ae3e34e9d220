// Mouse input that the plug-in sends itself: a press it held back and gives
// back to the client (a click with its release, a drag, a left press), and
// the user's own input that reached the hook while that replay was on its
// way, sent again after it. SendInput puts input at the end of the queue,
// behind whatever the user did meanwhile (a client that is busy for a while
// takes it all at once), so the user's input is kept until the replay has
// come through: the client gets everything in the order the user gave it.
#pragma once

#include "input/InputEvent.h"

#include <windows.h>

// Posts the wheel's message to the window, with the keys and buttons held
// as the platform would give them: for a window that the platform did not
// send it to.
void PostWheelTo(HWND window, const InputEvent& wheel);

// Whether the input is one that the plug-in sent.
bool IsReplayed(const InputEvent& event);

// Whether a replay is on its way: the user's mouse input that comes first is
// kept, and sent again once it has come through.
bool IsReplayPending();

// Sends the press of the button (left or right) at the point, as the
// user's own, with its release too when the click is given back whole.
void GiveBackPress(MouseButton button, POINT at, bool withRelease);

// The plug-in's own input, as it arrives. True when it is to be swallowed: a
// replayed press that the platform turned into a double click (it counted
// the press held back), which is sent again as a fresh press.
bool TakeReplayedInput(const InputEvent& event);

// The user's input that arrives while a replay is on its way: true when it
// was kept, to be swallowed now and sent again after the replay.
bool KeepWhileReplaying(InputEvent& event);

// Sends what was kept at once, and forgets the replay: at the exit and the
// unload, when no hook of the plug-in will see the replay come.
void ReleaseKeptInput();

// Whether the mouse, on its way to the point, went farther than the
// distance from the other point before the time, after the time it started
// from: moves that waited in the queue reach the hook merged into one, with
// the last one's time, and the mouse's own history tells what they were.
bool WentFartherBefore(POINT at, POINT from, int distance, DWORD start, DWORD before);

// Whether the button is held now, the mouse's own button read as the user
// has the buttons.
bool IsButtonHeld(MouseButton button);
