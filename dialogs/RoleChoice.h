// The rows of a dialog in which the user gives inputs or gestures a role
// each: a drop-down list of the roles, and a key box for the keys that the
// role "Press keys" presses, which takes part only while its list shows that
// role.
#pragma once

#include "settings/ButtonRoles.h"
#include "settings/KeyChord.h"

#include <windows.h>

// Fills the list with the roles, in the order of ButtonRole.
void FillRoleList(HWND dialog, int roleListId);

// The role the list shows; the item index is the role.
ButtonRole ShownRole(HWND dialog, int roleListId, ButtonRole otherwise);

// Shows the role and the keys in the row.
void ShowRoleChoice(HWND dialog, int roleListId, int keyBoxId, ButtonRole role, const KeyChord& keys);

// The key box takes part only while the row does and its list shows "Press
// keys"; disabled, it keeps its text.
void EnableKeyBox(HWND dialog, int roleListId, int keyBoxId, bool rowEnabled = true);

// The keys a box shows, as the file writes them; none when its text does
// not read.
KeyChord ShownKeys(HWND dialog, int keyBoxId);

// A key for the key box: a key pressed with any of Ctrl, Shift and Alt
// becomes the box's keys at once. True when the key is the box's.
bool TakeKeyBoxKey(HWND dialog, int keyBoxId, const MSG& key);

// The row of the table whose key box the window is, or null.
template <typename Row, size_t count>
const Row* RowOfKeyBox(HWND dialog, HWND window, const Row (&rows)[count])
{
    for (const Row& row : rows)
        if (window && window == GetDlgItem(dialog, row.keyBoxId)) return &row;
    return NULL;
}
