// The client's windows that the navigation acts on.
#pragma once

#include "settings/RolePlaces.h"

#include <windows.h>

// The client's list of messages. Null from load until AcquireHostWindows
// fills it, and null again when the client cannot give its windows.
extern HWND mailListWindow;
// The client's main top-level window, known and forgotten with the list.
extern HWND mainWindow;
// The client's folder tree and its preview of the message, known and
// forgotten with the list; null when the client gives none.
extern HWND folderTreeWindow;
extern HWND previewWindow;

// What an input is aimed at, as the actions take it: the client's main
// window (or a child of it) while that window is in front; for a key,
// another window of the client's thread, such as a dialog, in front; or
// anything else (a menu, a drop-down list or another window of the client,
// which are top-level windows of their own, or the main window while
// another window is in front).
enum InputTarget { mainWindowInFront, otherWindowOfTheClient, elsewhere };

// What a mouse message for the window is aimed at.
InputTarget TargetOfMouseMessage(HWND window);
// What a key of the client's thread is aimed at.
InputTarget TargetOfKeys();

// Asks the client for its windows; tells the user when it cannot give them.
void AcquireHostWindows();

// The pane that holds the window at the point on the screen, or
// placeAnywhere. A pane whose window is gone is asked for again first, so
// that one the client made anew is found.
RolePlace PaneAt(POINT at);

// The window of the pane; null for placeAnywhere and for a pane the client
// gave none for.
HWND PaneWindow(RolePlace pane);
