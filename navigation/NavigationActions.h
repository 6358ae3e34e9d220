// The two things the plug-in does for the user: go to the next unread
// message, and move the mail-list selection by one.
#pragma once

#include <windows.h>

// Each action ignores a repeat within 200 ms of its own last accepted
// trigger. A trigger starts a new guard whatever window it was for, but acts
// only when it was for the client's main window (forMainWindow: a key, or a
// mouse input over that window) and that window is in front.

// Asks the client to go to the next unread message, when that action is on,
// the repeat guard has passed and the trigger counts.
void AdvanceToNextUnread(bool forMainWindow);

// Moves the mail-list selection up or down by one. True when the input counts
// as handled: either the step was made or it was a repeat within the guard.
bool SendListKey(bool up, bool forMainWindow);
