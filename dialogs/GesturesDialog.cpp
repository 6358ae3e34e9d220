#include "dialogs/GesturesDialog.h"

#include "dialogs/RoleDialog.h"
#include "resources/resource.h"
#include "settings/GestureRoles.h"
#include "settings/SettingDefaults.h"

namespace {

INT_PTR HandleGesturesDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
bool TakeGesturesDialogKey(HWND dialog, const MSG& key);

// Over the setup dialog, which waits for it. While gestures are off, their
// rows are disabled.
ModelessDialog gesturesDialog = {IDD_GESTURES, HandleGesturesDialogMessage, true, TakeGesturesDialogKey};
RoleDialog<GestureRoles, GestureRow, gestureCount> gestures = {
    gesturesDialog, gestureRows, gestureRoles, defaultGestureRoles, &GestureRoles::enabled,
    IDC_GESTURES_ON, IDC_GESTURES_DEFAULTS, true, {}};

INT_PTR HandleGesturesDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return HandleRoleDialogMessage(gestures, dialog, message, wParam);
}

bool TakeGesturesDialogKey(HWND dialog, const MSG& key)
{
    return TakeRoleDialogKey(gestures, dialog, key);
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
