#include "dialogs/GesturesDialog.h"

#include "dialogs/CheckBoxes.h"
#include "dialogs/ModelessDialog.h"
#include "dialogs/RefusedWriteNotice.h"
#include "dialogs/RoleChoice.h"
#include "resources/resource.h"
#include "settings/GestureRoles.h"
#include "settings/SettingDefaults.h"
#include "settings/SettingsStore.h"

namespace {

INT_PTR HandleGesturesDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
bool TakeGesturesDialogKey(HWND dialog, const MSG& key);

// Over the setup dialog, which waits for it.
ModelessDialog gesturesDialog = {IDD_GESTURES, HandleGesturesDialogMessage, true,
                                 TakeGesturesDialogKey};
// The gestures as the dialog showed them when it opened.
GestureRoles shownGestures;

// While gestures are off, every row is disabled, and keeps what it shows.
void EnableRows(HWND dialog)
{
    bool on = IsChecked(dialog, IDC_GESTURES_ON);
    for (const GestureRow& row : gestureRows) {
        EnableWindow(GetDlgItem(dialog, row.labelId), on);
        EnableWindow(GetDlgItem(dialog, row.roleListId), on);
        EnableKeyBox(dialog, row.roleListId, row.keyBoxId, on);
    }
}

void ShowGestures(HWND dialog, const GestureRoles& gestures)
{
    SetChecked(dialog, IDC_GESTURES_ON, gestures.enabled);
    ShowRoleChoices(dialog, gestureRows, gestures);
    EnableRows(dialog);
}

WriteOutcome StoreGestures(HWND dialog)
{
    GestureRoles chosen = shownGestures;
    chosen.enabled = IsChecked(dialog, IDC_GESTURES_ON);
    ReadRoleChoices(dialog, gestureRows, chosen);
    return StoreChosen(chosen, shownGestures);
}

// In a key box, the keys pressed become the box's keys.
bool TakeGesturesDialogKey(HWND dialog, const MSG& key)
{
    return TakeKeyOfAKeyBox(dialog, key, gestureRows);
}

void OnCommand(HWND dialog, WPARAM wParam)
{
    int control = LOWORD(wParam);
    switch (control) {
    case IDOK:
        if (StoreGestures(dialog) == writeRefused) TellOfRefusedWrite(dialog);
        CloseModelessDialog(gesturesDialog);
        return;
    case IDCANCEL:  // the cancel button, Esc and the caption's close button
        CloseModelessDialog(gesturesDialog);
        return;
    case IDC_GESTURES_DEFAULTS:
        ShowGestures(dialog, defaultGestureRoles);
        return;
    case IDC_GESTURES_ON:
        EnableRows(dialog);
        return;
    default:
        break;
    }
    for (const GestureRow& row : gestureRows)
        if (control == row.roleListId && HIWORD(wParam) == CBN_SELCHANGE) EnableRows(dialog);
}

INT_PTR HandleGesturesDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        for (const GestureRow& row : gestureRows) FillRoleList(dialog, row.roleListId);
        shownGestures = gestureRoles;
        ShowGestures(dialog, gestureRoles);
        return TRUE;  // the platform focuses the check box
    case WM_COMMAND:
        OnCommand(dialog, wParam);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

void OpenGesturesDialog(HWND setupDialog)
{
    // Gestures that did not come from the file are not shown, nor written
    // over it by OK: the file's gestures are read again first. The other
    // sections stay as the open dialogs show them.
    if (!gesturesDialog.window) LoadGestureRolesIfUnread();
    OpenModelessDialog(gesturesDialog, setupDialog, 0);
}
