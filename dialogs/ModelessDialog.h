// The plug-in's dialogs: modeless, so that the client's own message loop
// keeps running while one is open, and each of them from the module's
// template in the user's display language, with Tab, Enter and Esc.
#pragma once

#include "dialogs/DialogKeys.h"

#include <windows.h>

// What a dialog does with its messages: as a dialog procedure, called by the
// plug-in's one dialog procedure, which owns the window's bookkeeping.
// WM_INITDIALOG comes with the opener's parameter.
typedef INT_PTR (*DialogMessageHandler)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// One kind of dialog, of which at most one is open at a time.
struct ModelessDialog {
    int templateId;
    DialogMessageHandler handleMessage;
    // Whether the owner is disabled while the dialog is open, as under a
    // modal dialog.
    bool disablesOwner;
    // The dialog's own use of keys, if any.
    DialogKeyTaker takeKey = NULL;

    HWND window = NULL;        // the open one, or null
    LPARAM openingParam = 0;   // what WM_INITDIALOG brings, while it opens
    ModelessDialog* nextOpen = NULL;
};

// Opens the dialog, owned by the owner, or brings the open one to the front;
// when that one waits, disabled, for a dialog of its own, that dialog.
// Nothing is shown when the template is missing, the window cannot be made
// or its keys cannot be handed to it. Called only from an entry point of the
// module: the new dialog takes the activation, and the client's code runs.
void OpenModelessDialog(ModelessDialog& dialog, HWND owner, LPARAM openingParam);

// Closes the dialog, if open, from inside one of the module's entry points:
// the owner, enabled first, takes the activation back and its code runs.
void CloseModelessDialog(ModelessDialog& dialog);

// Closes every open dialog, as Cancel would: at the client's exit.
void CloseModelessDialogs();

// Destroys every open dialog when the module is unloaded with some still
// open (a client that unloads without an exit), since their procedure goes
// with the module. Each record is cleared before its window goes, so that
// none of the dialogs' handling, and no hold of the module, runs under the
// loader's lock.
void DropModelessDialogs();
