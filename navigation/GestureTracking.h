// Gestures drawn with the right button over the client's main window: the
// press is held back while the path is followed; at the release, a gesture
// acts out its role and the client gets nothing of it, while a click
// without a gesture, or a press held still (a drag), is given back to the
// client as if the plug-in were not there.
#pragma once

#include <windows.h>

// Where the right button is, for the plug-in: its own only while drawing.
enum class RightButton {
    untouched,    // the client's, or not pressed
    drawing,      // pressed over the main window: the press held back, the path followed
    clients,      // given back (a drag): the client's until its release
    cancelled,    // a gesture given up: its release is swallowed too
};
extern RightButton rightButton;

// Whether the mouse hook looks at a message of the right button, and at
// moves and left presses: quick, for every input of the thread.
inline bool WatchesRightButton(bool gesturesOn)
{
    return gesturesOn || rightButton != RightButton::untouched;
}
inline bool IsDrawingGesture()
{
    return rightButton == RightButton::drawing;
}

// Makes the label ready while gestures are on, at the start, so that no
// press makes a window.
void PrepareGestures();

// Whether the mouse message (one the hook watches, of the user's) is the
// plug-in's, to be kept from the client.
bool ClaimGestureInput(WPARAM message, const MOUSEHOOKSTRUCTEX& mouse);

// Esc while drawing: the gesture ends with nothing done. True when the Esc
// was the gesture's.
bool CancelGestureWithEsc();

// Ends any drawing at once, leaving no capture, timer or window behind: at
// the exit and at the unload. The client never had the press of a gesture
// given up so, and gets nothing of its release while the hooks are there.
void StopDrawingGestures();
