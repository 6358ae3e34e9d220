#include "dialogs/ButtonsDialog.h"

#include "dialogs/RoleDialog.h"
#include "resources/resource.h"
#include "settings/ButtonRoles.h"
#include "settings/SettingDefaults.h"

// Over the setup dialog, which waits for it.
extern RoleDialog<ButtonRoles, InputRow, mouseInputCount> buttonsDialogKind;
ModelessDialog buttonsDialog = {IDD_BUTTONS, HandleRoleDialog<buttonsDialogKind>, true,
                                TakeRoleDialogKeyOf<buttonsDialogKind>};
RoleDialog<ButtonRoles, InputRow, mouseInputCount> buttonsDialogKind = {
    buttonsDialog, inputRows, buttonRoles, defaultButtonRoles, &ButtonRoles::repeat,
    IDC_BUTTONS_REPEAT, IDC_BUTTONS_DEFAULTS, IDC_BUTTONS_WHERE, false, {}, {}, placeAnywhere};

void OpenButtonsDialog(HWND setupDialog)
{
    // Roles that did not come from the file are not shown, nor written over
    // it by OK: the file's buttons are read again first. Its main settings
    // stay as the open setup dialog shows them.
    if (!buttonsDialog.window) LoadButtonRolesIfUnread();
    OpenModelessDialog(buttonsDialog, setupDialog, 0);
}
