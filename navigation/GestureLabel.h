// The small label near the cursor that shows, while a gesture is drawn, its
// strokes so far and what it will do, in the look of the platform's
// tooltips. It never takes the focus or the activation and lets the mouse
// through; its own code only paints it.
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
