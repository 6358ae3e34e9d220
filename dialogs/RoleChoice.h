// The rows of a dialog in which the user gives inputs or gestures a role
// each: a drop-down list of the roles, and a key box for the keys that the
// role "Press keys" presses, which takes part only while its list shows that
// role. The rows show the roles of one place, which the Where list above
// them chooses: for a pane, each list begins with "As anywhere".
#pragma once

#include "settings/ButtonRoles.h"
#include "settings/KeyChord.h"
#include "settings/RolePlaces.h"

#include <windows.h>

// Fills the Where list with the places, in the order of RolePlace, and
// shows anywhere.
void FillPlaceList(HWND dialog, int placeListId);

// The place the Where list shows.
RolePlace ShownPlace(HWND dialog, int placeListId);

// Fills the list, emptied first, with the roles of the place, in the order
// of InputRole.
void FillRoleList(HWND dialog, int roleListId, RolePlace place);

// The role the list of the place shows.
InputRole ShownRole(HWND dialog, int roleListId, RolePlace place, InputRole otherwise);

// Shows the role and the keys in the row of the place.
void ShowRoleChoice(HWND dialog, int roleListId, int keyBoxId, RolePlace place, InputRole role,
                    const KeyChord& keys);

// The key box takes part only while the row does and its list shows "Press
// keys"; disabled, it keeps its text.
void EnableKeyBox(HWND dialog, int roleListId, int keyBoxId, RolePlace place, bool rowEnabled);

// The keys a box shows, as the file writes them; none when its text does
// not read.
KeyChord ShownKeys(HWND dialog, int keyBoxId);

// A key for the key box: a key pressed with any of Ctrl, Shift and Alt
// becomes the box's keys at once. True when the key is the box's.
bool TakeKeyBoxKey(HWND dialog, int keyBoxId, const MSG& key);

// For a table of rows in the order of its values (its inputs or gestures),
// and the roles of those values at a place: each row shows its value's role
// and keys, the rows' lists and boxes are read back, and a key for one of
// the table's key boxes becomes that box's keys.
template <typename Row, size_t count, typename Roles>
void ShowRoleChoices(HWND dialog, const Row (&rows)[count], RolePlace place, const Roles& roles)
{
    for (size_t slot = 0; slot < count; ++slot) {
        FillRoleList(dialog, rows[slot].roleListId, place);
        ShowRoleChoice(dialog, rows[slot].roleListId, rows[slot].keyBoxId, place, roles.of[slot], roles.keys[slot]);
    }
}

template <typename Row, size_t count, typename Roles>
void ReadRoleChoices(HWND dialog, const Row (&rows)[count], RolePlace place, Roles& roles)
{
    for (size_t slot = 0; slot < count; ++slot) {
        roles.of[slot] = ShownRole(dialog, rows[slot].roleListId, place, roles.of[slot]);
        roles.keys[slot] = ShownKeys(dialog, rows[slot].keyBoxId);
    }
}

template <typename Row, size_t count>
bool TakeKeyOfAKeyBox(HWND dialog, const MSG& key, const Row (&rows)[count])
{
    for (const Row& row : rows)
        if (key.hwnd && key.hwnd == GetDlgItem(dialog, row.keyBoxId))
            return TakeKeyBoxKey(dialog, row.keyBoxId, key);
    return false;
}
