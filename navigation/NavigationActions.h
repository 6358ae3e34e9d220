// The two things the plug-in does for the user: go to the next unread
// message, and move the mail-list selection by one.
#pragma once

#include <windows.h>

// Each action ignores a repeat within 200 ms of its own last accepted
// trigger.

// Asks the client to go to the next unread message, when that action is on,
// the repeat guard has passed and the client's main window is in front.
void AdvanceToNextUnread();

// Moves the mail-list selection up or down by one. True when the key counts
// as handled: either the step was made or it was a repeat within the guard.
bool SendListKey(bool up);
