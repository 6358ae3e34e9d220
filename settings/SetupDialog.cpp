#include "settings/SetupDialog.h"

#include "host/ModuleHold.h"
#include "settings/DialogKeys.h"
#include "settings/PluginSettings.h"
#include "settings/SettingsStore.h"
#include "resources/resource.h"

HWND setupDialog;

namespace {

// Shown through the wide functions, so that they read as Japanese whatever
// the system's ANSI code page is.
const wchar_t warningCaption[] = L"注意";

const wchar_t sideButtonWarning[] =
    L"この設定を有効にした場合はツール→全般的な設定のショートカットキーの\n"
    L"コマンド GoBack GoFoward から ALT+Left , ALT+Right を削除してください\n"
    L"ALT+Left , ALT+Right が定義されたままの場合、正常に動作しません。";

const wchar_t backspaceWarning[] =
    L"BS (Backspace) で次の未読へと進むようになります。マウスの\n"
    L"任意のボタンに BS (Backspace) を設定してください。";

bool IsChecked(HWND dialog, int control)
{
    return SendDlgItemMessageA(dialog, control, BM_GETCHECK, 0, 0) != 0;
}

void SetChecked(HWND dialog, int control, bool checked)
{
    SendDlgItemMessageA(dialog, control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Enable(HWND dialog, int control, bool enabled)
{
    EnableWindow(GetDlgItem(dialog, control), enabled);
}

void EnableTriggers(HWND dialog, bool enabled)
{
    Enable(dialog, IDC_TRIGGER_MIDDLE, enabled);
    Enable(dialog, IDC_TRIGGER_BACKSPACE, enabled);
}

// The main window stays usable while a warning is open, so the client may
// exit, and unload the plug-in, before it closes.
void Warn(HWND dialog, const wchar_t* text)
{
    MessageBoxHoldingModule(dialog, text, warningCaption, MB_ICONWARNING);
}

// A choice that matters only under a checked box is disabled while the box
// is not checked, but keeps its own check state.
void ShowSettings(HWND dialog)
{
    SetChecked(dialog, IDC_NEXT_UNREAD, pluginSettings.send_ctrlspace);
    if (pluginSettings.send_ctrlspace) {
        int trigger = pluginSettings.send_ctrlspace_key ? IDC_TRIGGER_BACKSPACE : IDC_TRIGGER_MIDDLE;
        SetChecked(dialog, trigger, true);
    } else {
        EnableTriggers(dialog, false);
    }
    SetChecked(dialog, IDC_SIDE_UPDOWN, pluginSettings.send_updown);
    SetChecked(dialog, IDC_SIDE_SWAP, pluginSettings.send_updown_reverse);
    if (!pluginSettings.send_updown) Enable(dialog, IDC_SIDE_SWAP, false);
}

// Every control is read, enabled or not. With neither trigger checked the
// user has not chosen one, and the stored trigger stays as it was: taking
// that for Backspace would switch it on without its warning.
void StoreSettings(HWND dialog)
{
    pluginSettings.send_ctrlspace = IsChecked(dialog, IDC_NEXT_UNREAD);
    if (IsChecked(dialog, IDC_TRIGGER_MIDDLE)) {
        pluginSettings.send_ctrlspace_key = 0;
    } else if (IsChecked(dialog, IDC_TRIGGER_BACKSPACE)) {
        pluginSettings.send_ctrlspace_key = 1;
    }
    pluginSettings.send_updown = IsChecked(dialog, IDC_SIDE_UPDOWN);
    pluginSettings.send_updown_reverse = IsChecked(dialog, IDC_SIDE_SWAP);
    SaveSettings();
}

void OnCommand(HWND dialog, int control)
{
    switch (control) {
    case IDOK:
        StoreSettings(dialog);
        CloseSetupDialog();
        break;
    case IDCANCEL:  // the cancel button and the caption's close button
        CloseSetupDialog();
        break;
    case IDC_NEXT_UNREAD:
        EnableTriggers(dialog, IsChecked(dialog, IDC_NEXT_UNREAD));
        break;
    case IDC_SIDE_UPDOWN: {
        bool on = IsChecked(dialog, IDC_SIDE_UPDOWN);
        Enable(dialog, IDC_SIDE_SWAP, on);
        if (on) Warn(dialog, sideButtonWarning);
        break;
    }
    case IDC_TRIGGER_BACKSPACE:
        if (IsChecked(dialog, IDC_TRIGGER_BACKSPACE)) Warn(dialog, backspaceWarning);
        break;
    default:
        break;
    }
}

}  // namespace

// The dialog procedure proper; SetupDialogProc calls it, and is the one that
// may release the module held by a warning.
extern "C" INT_PTR CALLBACK HandleSetupDialogMessage(HWND dialog, UINT message, WPARAM wParam,
                                                     LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        ShowSettings(dialog);
        return TRUE;  // the platform focuses the first control that takes it
    case WM_COMMAND:
        OnCommand(dialog, LOWORD(wParam));
        return TRUE;
    case WM_DESTROY:
        // Also when the owner goes and takes the dialog with it.
        if (dialog == setupDialog) {
            setupDialog = NULL;
            StopHandingDialogKeys();
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// The warnings are shown only from WM_COMMAND, which returns TRUE.
ENTRY_RELEASING_HELD_MODULE(SetupDialogProc, HandleSetupDialogMessage, 16, ENTRY_RESULT_TRUE);

void CloseSetupDialog()
{
    // A modeless dialog is destroyed, not ended: EndDialog would only hide it
    // and leave the window and its controls alive.
    if (setupDialog) DestroyWindow(setupDialog);
}

void OpenSetupDialog(HINSTANCE module, HWND parent, const wchar_t* title)
{
    if (setupDialog) return;

    // Created as a Unicode window, so that its labels come out of the
    // template as the Japanese they are on any system; through the ANSI
    // function they would pass the ANSI code page and could become '?'.
    setupDialog = CreateDialogParamW(module, MAKEINTRESOURCEW(IDD_SETUP), parent, SetupDialogProc, 0);
    if (!setupDialog) return;
    SetWindowTextW(setupDialog, title);
    HandDialogKeysTo(setupDialog);
}
