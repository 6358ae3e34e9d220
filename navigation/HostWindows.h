// The client's windows that the navigation acts on.
#pragma once

#include <windows.h>

// Null from load until AcquireHostWindows fills them, and null again when the
// client cannot give them.
extern HWND mainWindow;      // the client's main top-level window
extern HWND mailListWindow;  // its list of messages

// Asks the client for its windows; tells the user when it cannot give them.
void AcquireHostWindows();
