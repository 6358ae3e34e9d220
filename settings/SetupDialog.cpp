#include "settings/SetupDialog.h"

#include "settings/PluginSettings.h"
#include "settings/SettingsStore.h"
#include "host/HostInterface.h"
#include "plugin/PluginModule.h"
#include "resources/resource.h"

HWND setupDialog;

namespace {

const char warningCaption[] = "注意";

const char sideButtonWarning[] =
    "この設定を有効にした場合はツール→全般的な設定のショートカットキーの\n"
    "コマンド GoBack GoFoward から ALT+Left , ALT+Right を削除してください\n"
    "ALT+Left , ALT+Right が定義されたままの場合、正常に動作しません。";

const char backspaceWarning[] =
    "BS (Backspace) で次の未読へと進むようになります。マウスの\n"
    "任意のボタンに BS (Backspace) を設定してください。";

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

void Warn(HWND dialog, const char* text)
{
    MessageBoxA(dialog, text, warningCaption, MB_ICONWARNING);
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

// Every control is read, enabled or not.
void StoreSettings(HWND dialog)
{
    pluginSettings.send_ctrlspace = IsChecked(dialog, IDC_NEXT_UNREAD);
    pluginSettings.send_ctrlspace_key = IsChecked(dialog, IDC_TRIGGER_MIDDLE) ? 0 : 1;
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

INT_PTR CALLBACK SetupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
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
        if (dialog == setupDialog) setupDialog = NULL;
        return FALSE;
    default:
        return FALSE;
    }
}

void CloseSetupDialog()
{
    // A modeless dialog is destroyed, not ended: EndDialog would only hide it
    // and leave the window and its controls alive.
    if (setupDialog) DestroyWindow(setupDialog);
}

extern "C" int WINAPI BKC_OnPlugInSetup(HWND parent)
{
    if (setupDialog) return 1;

    setupDialog = CreateDialogParamA(pluginModule, MAKEINTRESOURCEA(IDD_SETUP), parent,
                                     SetupDialogProc, 0);
    if (setupDialog) {
        char title[64];
        wsprintfA(title, "bkPalvenor Ver %s", pluginVersion);
        SetWindowTextA(setupDialog, title);
    }
    return 1;
}
