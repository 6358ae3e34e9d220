#include "dialogs/GesturesDialog.h"

#include "dialogs/RoleDialog.h"
#include "resources/resource.h"
#include "settings/GestureRoles.h"
#include "settings/SettingDefaults.h"

// Over the setup dialog, which waits for it. While gestures are off, their
// rows are disabled.
extern RoleDialog<GestureRoles, GestureRow, gestureCount> gesturesDialogKind;
ModelessDialog gesturesDialog = {IDD_GESTURES, HandleRoleDialog<gesturesDialogKind>, true,
                                 TakeRoleDialogKeyOf<gesturesDialogKind>};
RoleDialog<GestureRoles, GestureRow, gestureCount> gesturesDialogKind = {
    gesturesDialog, gestureRows, gestureRoles, defaultGestureRoles, &GestureRoles::enabled,
    IDC_GESTURES_ON, IDC_GESTURES_DEFAULTS, IDC_GESTURES_WHERE, true, {}, {}, placeAnywhere};

void OpenGesturesDialog(HWND setupDialog)
{
    // Gestures that did not come from the file are not shown, nor written
    // over it by OK: the file's gestures are read again first. The other
    // sections stay as the open dialogs show them.
    if (!gesturesDialog.window) LoadGestureRolesIfUnread();
    OpenModelessDialog(gesturesDialog, setupDialog, 0);
}
