// The client's windows that the navigation acts on.
#pragma once

#include <windows.h>

// The client's list of messages. Null from load until AcquireHostWindows
// fills it, and null again when the client cannot give its windows.
extern HWND mailListWindow;

// Whether the client's main window is the foreground window; never while
// the windows are unknown.
bool IsMainWindowInFront();

// Whether the window is the client's main window or lies within it; never
// while the windows are unknown.
bool IsInMainWindow(HWND window);

// Asks the client for its windows; tells the user when it cannot give them.
void AcquireHostWindows();
