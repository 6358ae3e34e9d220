#include "dialogs/ModelessDialog.h"

#include "resources/DialogTemplate.h"
#include "host/ModuleHold.h"
#include "host/ThisModule.h"

namespace {

// The dialogs open now, the last opened first.
ModelessDialog* openDialogs;

void Unlink(ModelessDialog& dialog)
{
    for (ModelessDialog** link = &openDialogs; *link; link = &(*link)->nextOpen) {
        if (*link != &dialog) continue;
        *link = dialog.nextOpen;
        break;
    }
    dialog.nextOpen = NULL;
}

// Gives the owner of a dialog that closes its input back, unless another
// open dialog still waits on it: with two dialogs over the setup, the setup
// stays disabled until both are closed.
void EnableOwnerOf(const ModelessDialog& closing)
{
    if (!closing.disablesOwner) return;
    HWND owner = GetWindow(closing.window, GW_OWNER);
    for (const ModelessDialog* open = openDialogs; open; open = open->nextOpen)
        if (open != &closing && open->disablesOwner && GetWindow(open->window, GW_OWNER) == owner) return;
    EnableWindow(owner, TRUE);
}

// The dialog's end, however it comes: closed by the plug-in, or taken along
// by its owner.
void Forget(ModelessDialog& dialog)
{
    StopHandingDialogKeysTo(dialog.window);
    EnableOwnerOf(dialog);
    dialog.window = NULL;
    Unlink(dialog);
}

ModelessDialog* DialogOf(HWND window)
{
    return reinterpret_cast<ModelessDialog*>(GetWindowLongPtrW(window, DWLP_USER));
}

// Becomes the record's window, from its WM_INITDIALOG, before the platform
// shows it. False, with the window destroyed, when its keys cannot be
// handed to it: the platform then shows nothing and CreateDialog fails.
bool TakeWindow(ModelessDialog& dialog, HWND window)
{
    SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(&dialog));
    if (!HandDialogKeysTo(window, dialog.takeKey)) {
        DestroyWindow(window);
        return false;
    }
    dialog.window = window;
    dialog.nextOpen = openDialogs;
    openDialogs = &dialog;
    if (dialog.disablesOwner) EnableWindow(GetWindow(window, GW_OWNER), FALSE);
    return true;
}

// The dialog that takes the user's input for the open one: a disabled
// dialog waits for the one it owns, which is in front of it.
HWND EnabledDialogFor(HWND window)
{
    while (!IsWindowEnabled(window)) {
        ModelessDialog* owned = openDialogs;
        while (owned && GetWindow(owned->window, GW_OWNER) != window) owned = owned->nextOpen;
        if (!owned) break;
        window = owned->window;
    }
    return window;
}

}  // namespace

// The one dialog procedure of the plug-in. A few messages (WM_SETFONT) come
// before WM_INITDIALOG, which brings the dialog's record; they are left to
// the platform.
ENTRY_BODY INT_PTR CALLBACK HandleDialogMessage(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        HoldModuleWhileHandling();
        ModelessDialog& dialog = *reinterpret_cast<ModelessDialog*>(lParam);
        if (!TakeWindow(dialog, window)) return FALSE;
        return dialog.handleMessage(window, message, wParam, dialog.openingParam);
    }
    ModelessDialog* dialog = DialogOf(window);
    if (!dialog) return FALSE;
    HoldModuleWhileHandling();
    INT_PTR result = dialog->handleMessage(window, message, wParam, lParam);
    if (message == WM_DESTROY && dialog->window == window) Forget(*dialog);
    return result;
}

// An entry point of the module: each message of its dialogs is handled
// holding the module, since the platform's calls of the handling (a focus
// or an activation that moves, the owner enabled, a box under whose loop
// the client may unload the plug-in) run the client's code.
ENTRY_RELEASING_HELD_MODULE(PluginDialogProc, HandleDialogMessage, 16, ENTRY_RESULT_OF_BODY);
// Defined in assembly by the line above.
extern "C" INT_PTR CALLBACK PluginDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                             LPARAM lParam);

void OpenModelessDialog(ModelessDialog& dialog, HWND owner, LPARAM openingParam)
{
    if (dialog.window) {
        SetForegroundWindow(EnabledDialogFor(dialog.window));
        return;
    }
    HINSTANCE module = ThisModule();
    const DLGTEMPLATE* dialogTemplate = DialogTemplate(module, dialog.templateId);
    if (!dialogTemplate) return;
    // Created as a Unicode window, so that its labels come out of the
    // template as the Japanese they are on any system; through the ANSI
    // function they would pass the ANSI code page and could become '?'.
    // The new dialog takes the activation, and the client's code runs.
    dialog.openingParam = openingParam;
    CreateDialogIndirectParamW(module, dialogTemplate, owner, PluginDialogProc,
                               reinterpret_cast<LPARAM>(&dialog));
}

void CloseModelessDialog(ModelessDialog& dialog)
{
    if (!dialog.window) return;
    // Enabled before the dialog goes, so that the activation passes back to
    // the owner rather than to some other window.
    EnableOwnerOf(dialog);
    // A modeless dialog is destroyed, not ended: EndDialog would only hide
    // it and leave the window and its controls alive.
    DestroyWindow(dialog.window);
}

void CloseModelessDialogs()
{
    while (openDialogs) {
        ModelessDialog& dialog = *openDialogs;
        DestroyWindow(dialog.window);  // takes the dialogs it owns along
        // A window of another thread cannot be destroyed from here.
        if (openDialogs == &dialog) Forget(dialog);
    }
}

void DropModelessDialogs()
{
    // Every record first: a dialog takes the dialogs it owns along.
    HWND windows[8];
    int count = 0;
    while (openDialogs) {
        ModelessDialog& dialog = *openDialogs;
        SetWindowLongPtrW(dialog.window, DWLP_USER, 0);
        if (count < 8) windows[count++] = dialog.window;
        Forget(dialog);
    }
    for (int window = 0; window < count; ++window)
        if (IsWindow(windows[window])) DestroyWindow(windows[window]);
}
