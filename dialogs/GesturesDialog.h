// The "Gestures" dialog: a small modeless dialog, owned by the setup dialog,
// in which the user turns gestures on and chooses the role of each gesture.
#pragma once

#include <windows.h>

// Opens the dialog over the setup dialog, which stays disabled until it
// closes, or brings the open one to the front. It goes when its owner goes.
void OpenGesturesDialog(HWND setupDialog);
