// The small label near the cursor that shows, while a gesture is drawn, its
// strokes so far and what it will do, in the look of the platform's
// tooltips. It never takes the focus or the activation and lets the mouse
// through; its own code only paints it. It is made once and kept hidden
// between gestures; it is shown, measured and moved only outside the hooks.
#pragma once

#include "settings/ButtonRoles.h"
#include "settings/KeyChord.h"

#include <windows.h>

// The label owned by the window (the client's main window), made hidden the
// first time. Null when it cannot be made.
HWND GestureLabelOwnedBy(HWND owner);

// The same when it has been made already, and null otherwise: it makes no
// window, for the hooks.
HWND GestureLabelIfMade(HWND owner);

// Shows the strokes drawn so far, as arrows, and what they do, the role and
// its keys (roleNothing for a path that is no gesture), near the cursor, in
// the dialog font at the DPI given, while the label's owner is in front;
// hides it otherwise. The text is measured only when it changes, and the
// label moved only when the cursor did.
void ShowGestureLabel(const wchar_t* arrows, InputRole role, const KeyChord& keys, POINT cursor, UINT dpi);

void HideGestureLabel();
bool IsGestureLabelShown();

// Destroys the label, at the exit and the unload.
void CloseGestureLabel();
