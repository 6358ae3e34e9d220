// The "Mouse buttons" dialog: a small modeless dialog, owned by the setup
// dialog, in which the user chooses the role of each native mouse input.
#pragma once

#include <windows.h>

// Opens the dialog over the setup dialog, which stays disabled until it
// closes, or brings the open one to the front. It goes when its owner goes.
void OpenButtonsDialog(HWND setupDialog);
