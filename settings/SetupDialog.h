// The setup dialog: a small modeless dialog over the four settings, opened
// by the client on the user's request.
#pragma once

#include <windows.h>

// The open dialog; null while none is open. At most one exists at a time.
extern HWND setupDialog;

INT_PTR CALLBACK SetupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Closes the dialog if one is open.
void CloseSetupDialog();
