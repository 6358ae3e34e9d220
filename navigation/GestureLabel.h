// The small label near the cursor that shows, while a gesture is drawn, its
// strokes so far and what it will do. It never takes the focus or the
// activation and lets the mouse through; it has no code of its own, so that
// the messages it gets run none of the module's.
#pragma once

#include "navigation/GestureStrokes.h"

#include <windows.h>

// Makes the label, hidden, owned by the window (the client's main window).
// Null when it cannot be made.
HWND OpenGestureLabel(HWND owner);

// Shows what the path is and does near the cursor, in the dialog font at
// the DPI given, while the label's owner is in front; hides it otherwise.
void ShowGestureLabel(HWND label, const GestureStrokes& path, POINT cursor, UINT dpi);

// Destroys the label, if any, and forgets it.
void CloseGestureLabel(HWND& label);
