#include "dialogs/ButtonsDialog.h"

#include "dialogs/RoleDialog.h"
#include "resources/resource.h"
#include "settings/ButtonRoles.h"
#include "settings/SettingDefaults.h"

namespace {

INT_PTR HandleButtonsDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
bool TakeButtonsDialogKey(HWND dialog, const MSG& key);

// Over the setup dialog, which waits for it.
ModelessDialog buttonsDialog = {IDD_BUTTONS, HandleButtonsDialogMessage, true, TakeButtonsDialogKey};
RoleDialog<ButtonRoles, InputRow, mouseInputCount> buttons = {
    buttonsDialog, inputRows, buttonRoles, defaultButtonRoles, &ButtonRoles::repeat,
    IDC_BUTTONS_REPEAT, IDC_BUTTONS_DEFAULTS, false, {}};

INT_PTR HandleButtonsDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return HandleRoleDialogMessage(buttons, dialog, message, wParam);
}

bool TakeButtonsDialogKey(HWND dialog, const MSG& key)
{
    return TakeRoleDialogKey(buttons, dialog, key);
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
