#include "dialogs/ButtonsDialog.h"

#include "dialogs/CheckBoxes.h"
#include "dialogs/ModelessDialog.h"
#include "dialogs/RefusedWriteNotice.h"
#include "dialogs/RoleChoice.h"
#include "resources/resource.h"
#include "settings/ButtonRoles.h"
#include "settings/SettingDefaults.h"
#include "settings/SettingsStore.h"

namespace {

INT_PTR HandleButtonsDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
bool TakeButtonsDialogKey(HWND dialog, const MSG& key);

// Over the setup dialog, which waits for it.
ModelessDialog buttonsDialog = {IDD_BUTTONS, HandleButtonsDialogMessage, true, TakeButtonsDialogKey};
// The roles as the dialog showed them when it opened.
ButtonRoles shownRoles;

void FillRoleLists(HWND dialog)
{
    for (const InputRow& input : inputRows) FillRoleList(dialog, input.roleListId);
}

void EnableInputKeyBox(HWND dialog, const InputRow& input)
{
    EnableKeyBox(dialog, input.roleListId, input.keyBoxId);
}

void ShowRoles(HWND dialog, const ButtonRoles& roles)
{
    ShowRoleChoices(dialog, inputRows, roles);
    for (const InputRow& input : inputRows) EnableInputKeyBox(dialog, input);
    SetChecked(dialog, IDC_BUTTONS_REPEAT, roles.repeat);
}

WriteOutcome StoreRoles(HWND dialog)
{
    ButtonRoles chosen = shownRoles;
    ReadRoleChoices(dialog, inputRows, chosen);
    chosen.repeat = IsChecked(dialog, IDC_BUTTONS_REPEAT);
    return StoreChosen(chosen, shownRoles);
}

// In a key box, the keys pressed become the box's keys.
bool TakeButtonsDialogKey(HWND dialog, const MSG& key)
{
    return TakeKeyOfAKeyBox(dialog, key, inputRows);
}

void OnCommand(HWND dialog, WPARAM wParam)
{
    int control = LOWORD(wParam);
    switch (control) {
    case IDOK:
        if (StoreRoles(dialog) == writeRefused) TellOfRefusedWrite(dialog);
        CloseModelessDialog(buttonsDialog);
        return;
    case IDCANCEL:  // the cancel button, Esc and the caption's close button
        CloseModelessDialog(buttonsDialog);
        return;
    case IDC_BUTTONS_DEFAULTS:
        ShowRoles(dialog, defaultButtonRoles);
        return;
    default:
        break;
    }
    for (const InputRow& input : inputRows)
        if (control == input.roleListId && HIWORD(wParam) == CBN_SELCHANGE) EnableInputKeyBox(dialog, input);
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
        OnCommand(dialog, wParam);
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
