// The setup dialog: a small modeless dialog over the four settings, opened
// by the client on the user's request.
#pragma once

#include <windows.h>

// Opens the modeless dialog from the module's template in the user's display
// language, owned by the parent and under the title, unless one is open
// already; the dialog then lives in the client's message loop. Nothing is
// shown if it cannot be made.
void OpenSetupDialog(HINSTANCE module, HWND parent, const wchar_t* title);

// Closes the dialog if one is open.
void CloseSetupDialog();
