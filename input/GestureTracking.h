// Gestures drawn with the right button over the client's main window: the
// press is held back while the path is followed; at the release, a gesture
// acts out its role and the client gets nothing of it, while a click
// without a gesture, or a press held still (a drag), is given back to the
// client as if the plug-in were not there. While the press is held, each
// notch of the wheel and a left click act at once, and the hold is theirs.
#pragma once

#include "input/HeldPress.h"
#include "input/InputEvent.h"

// Whether the mouse hook looks at the right button, and at moves and left
// presses: quick, for every input of the thread.
inline bool WatchesRightButton(bool gesturesOn)
{
    return gesturesOn || heldPress.state != PressState::none;
}
inline bool IsDrawingGesture()
{
    return heldPress.state == PressState::held;
}

// Makes the label ready while gestures are on, at the start, so that no
// press makes a window.
void PrepareGestures();

// The left button's press while drawing, and its release after one that
// acted; the wheel (not the tilt) while drawing, and for a while after a
// hold that was the wheel's.
bool WatchesLeftButton(const InputEvent& event);
bool WatchesWheel();

// The right button's press or release, a move, the left button and the
// wheel: true when the input is the plug-in's, to be kept from the client.
bool TakeRightButton(InputEvent& event);
bool FollowGesture(InputEvent& event);
bool TakeLeftButton(InputEvent& event);
bool TakeWheelWhileHeld(InputEvent& event);

// Esc while drawing: the gesture ends with nothing done. True when the Esc
// was the gesture's.
bool CancelGestureWithEsc();

// Ends any drawing at once, leaving no capture, timer or window behind: at
// the exit and at the unload. The client never had the press of a gesture
// given up so, and gets nothing of its release while the hooks are there.
void StopDrawingGestures();
