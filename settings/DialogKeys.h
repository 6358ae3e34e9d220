// Tab, Enter and Esc in the plug-in's dialogs. A modeless dialog answers them
// only when the message loop passes its messages through IsDialogMessage,
// and the client's loop knows nothing of the plug-in's dialogs; so while one
// is open a thread-local WH_GETMESSAGE hook does it for the client's loop.
#pragma once

#include <windows.h>

// Starts handing the dialog's keys to it, for any number of dialogs open at
// once. False when the hook cannot be installed: the dialog would then
// ignore Tab, Enter and Esc.
bool HandDialogKeysTo(HWND dialog);

// Stops it, when the dialog goes. Safe to call again.
void StopHandingDialogKeysTo(HWND dialog);
