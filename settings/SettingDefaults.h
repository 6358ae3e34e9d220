// What each value of the settings file is when the file does not hold it:
// no file yet, a key missing, or a value that does not read.
#pragma once

#include "settings/ButtonRoles.h"
#include "settings/GestureRoles.h"
#include "settings/PluginSettings.h"

// The next-unread action on, by the middle button alone; the side buttons
// as the client has them.
inline constexpr PluginSettings defaultSettings = {.nextUnreadOn = true,
                                                   .backspaceTrigger = 0,
                                                   .sideButtonsMoveList = false,
                                                   .sideButtonsSwapped = false};

// Every pane as anywhere, with no keys.
template <int count>
constexpr void PanesAsAnywhere(RoleTable<count>& roles)
{
    for (PlaceRoles<count>& pane : roles.panes)
        for (int slot = 0; slot < count; ++slot) {
            pane.of[slot] = roleAsAnywhere;
            pane.keys[slot] = noKeys;
        }
}

// Each input in its row's role, as it was before it could be chosen: the
// middle button goes to the next unread message, the side buttons move the
// list, tilting does nothing; no input has keys, no pane a role of its own,
// and no button repeats.
constexpr ButtonRoles RolesOfTheRows()
{
    ButtonRoles roles = {};
    for (const InputRow& row : inputRows) {
        roles.of[row.input] = row.defaultRole;
        roles.keys[row.input] = noKeys;
    }
    PanesAsAnywhere(roles);
    roles.repeat = false;
    return roles;
}
inline constexpr ButtonRoles defaultButtonRoles = RolesOfTheRows();

// Gestures off; when turned on, each gesture in its row's role: up and down
// move the list as the forward and the back button do, right goes to the
// next unread message, the others do nothing; no gesture has keys, and no
// pane a role of its own.
constexpr GestureRoles GestureRolesOfTheRows()
{
    GestureRoles roles = {};
    roles.enabled = false;
    for (const GestureRow& row : gestureRows) {
        roles.of[row.gesture] = row.defaultRole;
        roles.keys[row.gesture] = noKeys;
    }
    PanesAsAnywhere(roles);
    return roles;
}
inline constexpr GestureRoles defaultGestureRoles = GestureRolesOfTheRows();
