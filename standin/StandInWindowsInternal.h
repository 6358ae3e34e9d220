// What the stand-in's windows and its mailbox share.
#pragma once

#include "StandInHost.h"

#include <windows.h>

// Fills the list with every message, all read: a report-view list gets a
// row of columns for each, a list box a line.
void FillMailList(HWND list, bool listBox);
// Shows the selected message, or that one, in the preview and marks it read.
void ShowSelectedMessage();
void ShowMessage(int index);
// Draws the message's row again, after it was read or marked unread.
void RedrawMessage(int index);
// Runs what waits at that place of the client's code, if anything.
void RunClientCodeAt(ClientCode place);
