// Tab, Enter and Esc in the setup dialog. A modeless dialog answers them only
// when the message loop passes its messages through IsDialogMessage, and the
// client's loop knows nothing of the plug-in's dialog; so while the dialog is
// open a thread-local WH_GETMESSAGE hook does it for the client's loop.
#pragma once

#include <windows.h>

// Starts handing the dialog's keys to it; at most one dialog at a time.
// False when the hook cannot be installed: the dialog then works with the
// mouse only.
bool HandDialogKeysTo(HWND dialog);

// Stops it, when the dialog goes. Safe to call again.
void StopHandingDialogKeys();
