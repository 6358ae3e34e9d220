// The setup dialog: a small modeless dialog over the four settings, opened
// by the client on the user's request.
#pragma once

#include <windows.h>

// Opens the dialog, owned by the parent and under the title, unless one is
// open already: then that one comes to the front.
void OpenSetupDialog(HWND parent, const wchar_t* title);
