#include "settings/ButtonsDialog.h"

#include "resources/DisplayLanguage.h"
#include "resources/resource.h"
#include "settings/ButtonRoles.h"
#include "settings/ModelessDialog.h"
#include "settings/SettingDefaults.h"
#include "settings/SettingsStore.h"

namespace {

INT_PTR HandleButtonsDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Over the setup dialog, which waits for it.
ModelessDialog buttonsDialog = {IDD_BUTTONS, HandleButtonsDialogMessage, true};
// The roles as the dialog showed them when it opened.
ButtonRoles shownRoles;

// The drop-down list of each input, in the order of MouseInput.
const int roleLists[mouseInputCount] = {IDC_ROLE_MIDDLE, IDC_ROLE_BACK, IDC_ROLE_FORWARD,
                                        IDC_ROLE_TILT_LEFT, IDC_ROLE_TILT_RIGHT};

// Each role as its list names it, in the order of ButtonRole.
const wchar_t* RoleName(ButtonRole role)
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
                                reinterpret_cast<LPARAM>(RoleName(static_cast<ButtonRole>(role))));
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
        if (role >= 0 && role < roleCount) chosen.of[input] = static_cast<ButtonRole>(role);
    }
    StoreChosenRoles(chosen, shownRoles);
}

void OnCommand(HWND dialog, int control)
{
    switch (control) {
    case IDOK:
        StoreRoles(dialog);
        CloseModelessDialog(buttonsDialog);
        break;
    case IDCANCEL:  // the cancel button, Esc and the caption's close button
        CloseModelessDialog(buttonsDialog);
        break;
    case IDC_BUTTONS_DEFAULTS:
        ShowRoles(dialog, defaultButtonRoles);
        break;
    default:
        break;
    }
}

INT_PTR HandleButtonsDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM)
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
    default:
        return FALSE;
    }
}

}  // namespace

void OpenButtonsDialog(HWND setupDialog)
{
    // Roles that did not come from the file are not shown, nor written over
    // it by OK: the file's buttons are read again first. Its main settings
    // stay as the open setup dialog shows them.
    if (!buttonsDialog.window) LoadButtonRolesIfUnread();
    OpenModelessDialog(buttonsDialog, setupDialog, 0);
}
