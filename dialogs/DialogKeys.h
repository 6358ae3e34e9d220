// Tab, Enter and Esc in the plug-in's dialogs. A modeless dialog answers them
// only when the message loop passes its messages through IsDialogMessage,
// and the client's loop knows nothing of the plug-in's dialogs; so while one
// is open a thread-local WH_GETMESSAGE hook does it for the client's loop.
#pragma once

#include <windows.h>

// A dialog's own use of a key, before the dialog's keys (Tab, Enter, Esc,
// the arrows, Alt and a control's letter) have theirs: true when it took
// the key, which then goes nowhere else.
typedef bool (*DialogKeyTaker)(HWND dialog, const MSG& key);

// Starts handing the dialog's keys to it, for any number of dialogs open at
// once, each key first to the taker, if any. False when the hook cannot be
// installed: the dialog would then ignore Tab, Enter and Esc.
bool HandDialogKeysTo(HWND dialog, DialogKeyTaker taker = NULL);

// Stops it, when the dialog goes. Safe to call again.
void StopHandingDialogKeysTo(HWND dialog);
