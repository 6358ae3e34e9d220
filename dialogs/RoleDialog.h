// The shape of the dialogs in which the user gives each row of a table (the
// native inputs, the gestures) a role and keys, with one check box of the
// table's own and Defaults: shown from the roles the hooks follow, stored
// by OK, nothing by Cancel or Esc.
#pragma once

#include "dialogs/CheckBoxes.h"
#include "dialogs/ModelessDialog.h"
#include "dialogs/RefusedWriteNotice.h"
#include "dialogs/RoleChoice.h"
#include "settings/SettingsStore.h"

#include <windows.h>

template <typename Roles, typename Row, size_t count>
struct RoleDialog {
    ModelessDialog& record;
    const Row (&rows)[count];
    Roles& roles;  // the roles the hooks follow
    const Roles& defaults;
    bool Roles::*checked;  // what the check box shows
    int checkBoxId;
    int defaultsId;
    bool checkBoxEnablesRows;  // while unchecked, every row is disabled and keeps what it shows
    Roles shown;               // as the dialog showed them when it opened
};

template <typename Roles, typename Row, size_t count>
void EnableRoleRows(HWND dialog, const RoleDialog<Roles, Row, count>& kind)
{
    bool on = !kind.checkBoxEnablesRows || IsChecked(dialog, kind.checkBoxId);
    for (const Row& row : kind.rows) {
        EnableWindow(GetDlgItem(dialog, row.labelId), on);
        EnableWindow(GetDlgItem(dialog, row.roleListId), on);
        EnableKeyBox(dialog, row.roleListId, row.keyBoxId, on);
    }
}

template <typename Roles, typename Row, size_t count>
void ShowRoles(HWND dialog, const RoleDialog<Roles, Row, count>& kind, const Roles& roles)
{
    SetChecked(dialog, kind.checkBoxId, roles.*kind.checked);
    ShowRoleChoices(dialog, kind.rows, roles);
    EnableRoleRows(dialog, kind);
}

template <typename Roles, typename Row, size_t count>
WriteOutcome StoreRoles(HWND dialog, const RoleDialog<Roles, Row, count>& kind)
{
    Roles chosen = kind.shown;
    chosen.*kind.checked = IsChecked(dialog, kind.checkBoxId);
    ReadRoleChoices(dialog, kind.rows, chosen);
    return StoreChosen(chosen, kind.shown);
}

template <typename Roles, typename Row, size_t count>
void TakeRoleDialogCommand(HWND dialog, const RoleDialog<Roles, Row, count>& kind, WPARAM wParam)
{
    int control = LOWORD(wParam);
    if (control == IDOK) {
        if (StoreRoles(dialog, kind) == writeRefused) TellOfRefusedWrite(dialog);
        CloseModelessDialog(kind.record);
    } else if (control == IDCANCEL) {  // the cancel button, Esc and the caption's close button
        CloseModelessDialog(kind.record);
    } else if (control == kind.defaultsId) {
        ShowRoles(dialog, kind, kind.defaults);
    } else if (control == kind.checkBoxId || HIWORD(wParam) == CBN_SELCHANGE) {
        EnableRoleRows(dialog, kind);
    }
}

template <typename Roles, typename Row, size_t count>
INT_PTR HandleRoleDialogMessage(RoleDialog<Roles, Row, count>& kind, HWND dialog, UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_INITDIALOG:
        for (const Row& row : kind.rows) FillRoleList(dialog, row.roleListId);
        kind.shown = kind.roles;
        ShowRoles(dialog, kind, kind.roles);
        return TRUE;  // the platform focuses the first control
    case WM_COMMAND:
        TakeRoleDialogCommand(dialog, kind, wParam);
        return TRUE;
    default:
        return FALSE;
    }
}

// In a key box, the keys pressed become the box's keys.
template <typename Roles, typename Row, size_t count>
bool TakeRoleDialogKey(const RoleDialog<Roles, Row, count>& kind, HWND dialog, const MSG& key)
{
    return TakeKeyOfAKeyBox(dialog, key, kind.rows);
}

// The dialog's handler and key taker, as its ModelessDialog record names
// them, for the dialog's kind.
template <auto& kind>
INT_PTR HandleRoleDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return HandleRoleDialogMessage(kind, dialog, message, wParam);
}

template <auto& kind>
bool TakeRoleDialogKeyOf(HWND dialog, const MSG& key)
{
    return TakeRoleDialogKey(kind, dialog, key);
}
