#include "settings/ButtonsDialog.h"

#include "host/ModuleHold.h"
#include "resources/DialogTemplate.h"
#include "resources/DisplayLanguage.h"
#include "resources/resource.h"
#include "settings/ButtonRoles.h"
#include "settings/DialogKeys.h"
#include "settings/SettingsStore.h"

namespace {

// The open dialog; null while none is open. At most one exists at a time.
HWND buttonsDialog;
// The roles as the dialog showed them when it opened.
ButtonRoles shownRoles;

// The drop-down list of each input, in the order of MouseInput.
const int roleLists[mouseInputCount] = {IDC_ROLE_MIDDLE, IDC_ROLE_BACK, IDC_ROLE_FORWARD,
                                        IDC_ROLE_TILT_LEFT, IDC_ROLE_TILT_RIGHT};

// Each role as its list names it, in the order of ButtonRole.
const wchar_t* RoleName(int role)
{
    switch (role) {
    case roleNextUnread: return InDisplayLanguage(L"次の未読メールへ", L"Go to the next unread message");
    case roleBackButton: return InDisplayLanguage(L"戻るボタンの動き", L"Move like the back button");
    case roleForwardButton:
        return InDisplayLanguage(L"進むボタンの動き", L"Move like the forward button");
    default: return InDisplayLanguage(L"なし", L"Nothing");
    }
}

void FillRoleLists(HWND dialog)
{
    for (int list : roleLists)
        for (int role = 0; role < roleCount; ++role)
            SendDlgItemMessageW(dialog, list, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(RoleName(role)));
}

void ShowRoles(HWND dialog, const ButtonRoles& roles)
{
    for (int input = 0; input < mouseInputCount; ++input)
        SendDlgItemMessageW(dialog, roleLists[input], CB_SETCURSEL,
                            static_cast<WPARAM>(roles.of[input]), 0);
}

// The item index is the role.
void StoreRoles(HWND dialog)
{
    ButtonRoles chosen = shownRoles;
    for (int input = 0; input < mouseInputCount; ++input) {
        LRESULT role = SendDlgItemMessageW(dialog, roleLists[input], CB_GETCURSEL, 0, 0);
        if (role >= 0 && role < roleCount) chosen.of[input] = static_cast<int>(role);
    }
    StoreChosenRoles(chosen, shownRoles);
}

// The owner is enabled before the dialog goes, so that the activation
// passes back to it rather than to some other window.
void CloseButtonsDialog(HWND dialog)
{
    EnableWindow(GetWindow(dialog, GW_OWNER), TRUE);
    DestroyWindow(dialog);
}

void OnCommand(HWND dialog, int control)
{
    switch (control) {
    case IDOK:
        StoreRoles(dialog);
        CloseButtonsDialog(dialog);
        break;
    case IDCANCEL:  // the cancel button, Esc and the caption's close button
        CloseButtonsDialog(dialog);
        break;
    case IDC_BUTTONS_DEFAULTS:
        ShowRoles(dialog, defaultButtonRoles);
        break;
    default:
        break;
    }
}

}  // namespace

// The dialog procedure proper; ButtonsDialogProc calls it.
ENTRY_BODY INT_PTR CALLBACK HandleButtonsDialogMessage(HWND dialog, UINT message, WPARAM wParam,
                                                       LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        FillRoleLists(dialog);
        shownRoles = buttonRoles;
        ShowRoles(dialog, buttonRoles);
        return TRUE;  // the platform focuses the first list
    case WM_COMMAND:
        OnCommand(dialog, LOWORD(wParam));
        return TRUE;
    case WM_DESTROY:
        // Also when the setup dialog goes and takes this one along.
        if (dialog == buttonsDialog) {
            buttonsDialog = NULL;
            StopHandingDialogKeysTo(dialog);
            EnableWindow(GetWindow(dialog, GW_OWNER), TRUE);
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// An entry point of the module, as every dialog procedure of the plug-in.
ENTRY_RELEASING_HELD_MODULE(ButtonsDialogProc, HandleButtonsDialogMessage, 16, ENTRY_RESULT_OF_BODY);
// Defined in assembly by the line above.
extern "C" INT_PTR CALLBACK ButtonsDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                              LPARAM lParam);

void OpenButtonsDialog(HWND setupDialog)
{
    if (buttonsDialog) {
        SetForegroundWindow(buttonsDialog);
        return;
    }
    // Roles that did not come from the file are not shown, nor written
    // over it by OK: the file is read again first.
    LoadSettingsIfUnread();

    HINSTANCE module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(setupDialog, GWLP_HINSTANCE));
    const DLGTEMPLATE* buttonsTemplate = DialogTemplate(module, IDD_BUTTONS);
    if (!buttonsTemplate) return;
    buttonsDialog =
        CreateDialogIndirectParamW(module, buttonsTemplate, setupDialog, ButtonsDialogProc, 0);
    if (!buttonsDialog) return;
    EnableWindow(setupDialog, FALSE);
    HandDialogKeysTo(buttonsDialog);
}
