// What the stand-in's windows and its mailbox share.
#pragma once

#include <windows.h>

// Fills the list with every message, all read.
void FillMailList(HWND list);
// Shows the selected message in the preview and marks it read.
void ShowSelectedMessage();
