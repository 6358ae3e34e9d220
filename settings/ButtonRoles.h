// What each of the mouse's native inputs does: the user gives each one a
// role (and, for pressing keys, its keys), and the setup's switches decide
// whether the roles that have one act at all; a held side button may repeat.
#pragma once

#include "resources/resource.h"
#include "settings/KeyChord.h"
#include "settings/RolePlaces.h"
#include "settings/TableRows.h"

#include <iterator>

// The native inputs, in the order of the "Mouse buttons" dialog and of the
// settings file.
enum MouseInput {
    middleButton,   // acts on its release, which always reaches its window
    backButton,     // XBUTTON1, acts on its press
    forwardButton,  // XBUTTON2, acts on its press
    tiltLeft,       // WM_MOUSEHWHEEL with a negative delta
    tiltRight,      // WM_MOUSEHWHEEL with a positive delta
    mouseInputCount
};

// What an input does; the numbers are those of the settings file and the
// order of each drop-down list of the dialog. Over a pane, an input may also
// do what it does anywhere in the main window, which is no role of its own.
enum InputRole {
    roleAsAnywhere = -1,
    roleNothing,        // the input is the client's
    roleNextUnread,     // goes to the next unread message, while that action is on
    roleBackButton,     // moves the list as the back button does, while the side buttons move it
    roleForwardButton,  // moves the list as the forward button does, while the side buttons move it
    rolePressKeys,      // presses the input's keys, as if they were typed; no switch
    roleCount
};

// One row per native input, in the order of MouseInput: its role's key and
// its keys' key in the settings file's [buttons] section, its role by
// default, its label, drop-down list and key box in the Mouse buttons
// dialog, and the virtual key that says it is held down (0 for an input
// that never repeats).
struct InputRow {
    MouseInput input;
    const wchar_t* roleKey;
    const wchar_t* keysKey;
    InputRole defaultRole;
    int labelId;
    int roleListId;
    int keyBoxId;
    int heldKey;
};

inline constexpr InputRow inputRows[] = {
    {middleButton, L"middle", L"middle_keys", roleNextUnread, IDC_LABEL_MIDDLE, IDC_ROLE_MIDDLE,
     IDC_KEYS_MIDDLE, 0},
    {backButton, L"back", L"back_keys", roleBackButton, IDC_LABEL_BACK, IDC_ROLE_BACK,
     IDC_KEYS_BACK, VK_XBUTTON1},
    {forwardButton, L"forward", L"forward_keys", roleForwardButton, IDC_LABEL_FORWARD,
     IDC_ROLE_FORWARD, IDC_KEYS_FORWARD, VK_XBUTTON2},
    {tiltLeft, L"tilt_left", L"tilt_left_keys", roleNothing, IDC_LABEL_TILT_LEFT,
     IDC_ROLE_TILT_LEFT, IDC_KEYS_TILT_LEFT, 0},
    {tiltRight, L"tilt_right", L"tilt_right_keys", roleNothing, IDC_LABEL_TILT_RIGHT,
     IDC_ROLE_TILT_RIGHT, IDC_KEYS_TILT_RIGHT, 0},
};

// One row per role, in the order of InputRole: its name in the dialogs, in
// Japanese and in English.
struct RoleRow {
    InputRole role;
    const wchar_t* japanese;
    const wchar_t* english;
};

inline constexpr RoleRow roleRows[] = {
    {roleNothing, L"なし", L"Nothing"},
    {roleNextUnread, L"次の未読メールへ", L"Go to the next unread message"},
    {roleBackButton, L"戻るボタンの動き", L"Move like the back button"},
    {roleForwardButton, L"進むボタンの動き", L"Move like the forward button"},
    {rolePressKeys, L"キーを押す", L"Press keys"},
};

// The first item of a pane's role lists.
inline constexpr RoleRow asAnywhereRow = {roleAsAnywhere, L"どこでもと同じ", L"As anywhere"};

// The value a row stands for.
constexpr MouseInput RowValue(const InputRow& row) { return row.input; }
constexpr InputRole RowValue(const RoleRow& row) { return row.role; }

static_assert(std::size(inputRows) == mouseInputCount, "a row for each MouseInput");
static_assert(RowsInEnumOrder(inputRows), "the input rows in the order of MouseInput");
static_assert(std::size(roleRows) == roleCount, "a row for each InputRole");
static_assert(RowsInEnumOrder(roleRows), "the role rows in the order of InputRole");

// The role and the keys of each of count inputs at one place, indexed as
// their rows.
template <int count>
struct PlaceRoles {
    InputRole of[count];
    // The keys each one presses in rolePressKeys; one without keys does
    // nothing in that role.
    KeyChord keys[count];

    bool operator==(const PlaceRoles& other) const
    {
        for (int slot = 0; slot < count; ++slot)
            if (of[slot] != other.of[slot] || keys[slot] != other.keys[slot]) return false;
        return true;
    }
    bool operator!=(const PlaceRoles& other) const { return !(*this == other); }
};

// The roles anywhere in the main window, and each pane's (in the order of
// the places after anywhere), in which a row in roleAsAnywhere does what it
// does anywhere: the shape that the buttons' roles and the gestures share.
template <int count>
struct RoleTable : PlaceRoles<count> {
    PlaceRoles<count> panes[paneCount];

    PlaceRoles<count>& At(RolePlace place) { return place == placeAnywhere ? *this : panes[place - 1]; }
    const PlaceRoles<count>& At(RolePlace place) const { return place == placeAnywhere ? *this : panes[place - 1]; }

    bool SameRolesAs(const RoleTable& other) const
    {
        for (int place = 0; place < placeCount; ++place)
            if (At(RolePlace(place)) != other.At(RolePlace(place))) return false;
        return true;
    }
};

// Indexed by MouseInput.
struct ButtonRoles : RoleTable<mouseInputCount> {
    // Whether a held side button repeats its action.
    bool repeat;

    bool operator==(const ButtonRoles& other) const { return SameRolesAs(other) && repeat == other.repeat; }
    bool operator!=(const ButtonRoles& other) const { return !(*this == other); }
};

// The roles the hooks follow, read with the settings. The defaults until
// then; nothing acts before the settings are loaded anyway, every switch
// being off.
extern ButtonRoles buttonRoles;
