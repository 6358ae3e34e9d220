// The client's windows that the navigation acts on.
#pragma once

#include <windows.h>

// Null from load until AcquireHostWindows fills them, and null again when the
// client cannot give them.
extern HWND mainWindow;      // the client's main top-level window
extern HWND mailListWindow;  // its list of messages

// Whether the client's main window is the foreground window; never while
// the windows are unknown.
bool IsMainWindowInFront();

// Asks the client for its windows; tells the user when it cannot give them.
void AcquireHostWindows();
