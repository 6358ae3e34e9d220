// The shape of the dialogs in which the user gives each row of a table (the
// native inputs, the gestures) a role and keys, anywhere in the main window
// and over each pane as the Where list above the rows chooses, with one
// check box of the table's own and Defaults: shown from the roles the hooks
// follow, the choices at each place kept while another is shown, all stored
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
    bool Roles::*checked;  // what the check box shows, the same at every place
    int checkBoxId;
    int defaultsId;
    int placeListId;
    bool checkBoxEnablesRows;  // while unchecked, every row is disabled and keeps what it shows
    Roles shown;               // as the dialog showed them when it opened
    Roles chosen;              // as the user chose them so far, at every place, but the check box
    RolePlace place;           // the place whose roles the rows show
};

template <typename Roles, typename Row, size_t count>
void EnableRoleRows(HWND dialog, const RoleDialog<Roles, Row, count>& kind)
{
    bool on = !kind.checkBoxEnablesRows || IsChecked(dialog, kind.checkBoxId);
    for (const Row& row : kind.rows) {
        EnableWindow(GetDlgItem(dialog, row.labelId), on);
        EnableWindow(GetDlgItem(dialog, row.roleListId), on);
        EnableKeyBox(dialog, row.roleListId, row.keyBoxId, kind.place, on);
    }
}

// The rows show the roles chosen so far at the place.
template <typename Roles, typename Row, size_t count>
void ShowPlace(HWND dialog, const RoleDialog<Roles, Row, count>& kind)
{
    ShowRoleChoices(dialog, kind.rows, kind.place, kind.chosen.At(kind.place));
    EnableRoleRows(dialog, kind);
}

// What the rows show is kept for the place, while another place is shown.
template <typename Roles, typename Row, size_t count>
void KeepShownPlace(HWND dialog, RoleDialog<Roles, Row, count>& kind)
{
    ReadRoleChoices(dialog, kind.rows, kind.place, kind.chosen.At(kind.place));
}

template <typename Roles, typename Row, size_t count>
WriteOutcome StoreRoles(HWND dialog, RoleDialog<Roles, Row, count>& kind)
{
    KeepShownPlace(dialog, kind);
    kind.chosen.*kind.checked = IsChecked(dialog, kind.checkBoxId);
    return StoreChosen(kind.chosen, kind.shown);
}

// Defaults: anywhere's default roles and check box, or for a pane, every
// row as anywhere.
template <typename Roles, typename Row, size_t count>
void ShowDefaultsOfThePlace(HWND dialog, RoleDialog<Roles, Row, count>& kind)
{
    kind.chosen.At(kind.place) = kind.defaults.At(kind.place);
    if (kind.place == placeAnywhere) SetChecked(dialog, kind.checkBoxId, kind.defaults.*kind.checked);
    ShowPlace(dialog, kind);
}

template <typename Roles, typename Row, size_t count>
void ShowChosenPlace(HWND dialog, RoleDialog<Roles, Row, count>& kind)
{
    KeepShownPlace(dialog, kind);
    kind.place = ShownPlace(dialog, kind.placeListId);
    ShowPlace(dialog, kind);
}

template <typename Roles, typename Row, size_t count>
void TakeRoleDialogCommand(HWND dialog, RoleDialog<Roles, Row, count>& kind, WPARAM wParam)
{
    int control = LOWORD(wParam);
    if (control == IDOK) {
        if (StoreRoles(dialog, kind) == writeRefused) TellOfRefusedWrite(dialog);
        CloseModelessDialog(kind.record);
    } else if (control == IDCANCEL) {  // the cancel button, Esc and the caption's close button
        CloseModelessDialog(kind.record);
    } else if (control == kind.defaultsId) {
        ShowDefaultsOfThePlace(dialog, kind);
    } else if (control == kind.placeListId) {
        if (HIWORD(wParam) == CBN_SELCHANGE) ShowChosenPlace(dialog, kind);
    } else if (control == kind.checkBoxId || HIWORD(wParam) == CBN_SELCHANGE) {
        EnableRoleRows(dialog, kind);
    }
}

template <typename Roles, typename Row, size_t count>
INT_PTR HandleRoleDialogMessage(RoleDialog<Roles, Row, count>& kind, HWND dialog, UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_INITDIALOG:
        FillPlaceList(dialog, kind.placeListId);
        kind.shown = kind.chosen = kind.roles;
        kind.place = placeAnywhere;
        SetChecked(dialog, kind.checkBoxId, kind.roles.*kind.checked);
        ShowPlace(dialog, kind);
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
