// What each gesture drawn with the right button does: the same roles as the
// mouse's native inputs have, with their keys, while gestures are on.
#pragma once

#include "resources/resource.h"
#include "settings/ButtonRoles.h"
#include "settings/KeyChord.h"

#include <iterator>

// The gestures the plug-in knows, in the order of the "Gestures" dialog and
// of the settings file: one stroke, or two, then what the wheel and the left
// button do while the right button is held. A path that makes none of them
// is noGesture.
enum Gesture {
    noGesture = -1,
    gestureL,
    gestureR,
    gestureU,
    gestureD,
    gestureDL,
    gestureDR,
    gestureUL,
    gestureUR,
    gestureWheelDown,  // each notch of the wheel rolled towards the user
    gestureWheelUp,    // each notch away
    gestureLeftClick,  // the left button's press
    gestureCount
};

// One row per gesture, in the order of Gesture: its role's key and its keys'
// key in the settings file's [gestures] section, its strokes, whether a
// repeat within the guard of its action is held back, its role by default,
// its arrows and words (the label near the cursor shows the words of an
// input that is not drawn), and the dialog's label, drop-down list and key
// box for it.
struct GestureRow {
    Gesture gesture;
    const wchar_t* roleKey;
    const wchar_t* keysKey;
    const wchar_t* strokes;  // L, R, U or D for each stroke; empty for what is not drawn
    bool guarded;            // not a notch of the wheel: each one is meant, and acts
    InputRole defaultRole;
    const wchar_t* arrows;
    const wchar_t* japanese;
    const wchar_t* english;
    int labelId;
    int roleListId;
    int keyBoxId;
};

inline constexpr GestureRow gestureRows[] = {
    {gestureL, L"L", L"L_keys", L"L", true, roleNothing, L"←", L"左", L"Left",
     IDC_LABEL_GESTURE_L, IDC_ROLE_GESTURE_L, IDC_KEYS_GESTURE_L},
    {gestureR, L"R", L"R_keys", L"R", true, roleNextUnread, L"→", L"右", L"Right",
     IDC_LABEL_GESTURE_R, IDC_ROLE_GESTURE_R, IDC_KEYS_GESTURE_R},
    {gestureU, L"U", L"U_keys", L"U", true, roleForwardButton, L"↑", L"上", L"Up",
     IDC_LABEL_GESTURE_U, IDC_ROLE_GESTURE_U, IDC_KEYS_GESTURE_U},
    {gestureD, L"D", L"D_keys", L"D", true, roleBackButton, L"↓", L"下", L"Down",
     IDC_LABEL_GESTURE_D, IDC_ROLE_GESTURE_D, IDC_KEYS_GESTURE_D},
    {gestureDL, L"DL", L"DL_keys", L"DL", true, roleNothing, L"↓←", L"下、左", L"Down, left",
     IDC_LABEL_GESTURE_DL, IDC_ROLE_GESTURE_DL, IDC_KEYS_GESTURE_DL},
    {gestureDR, L"DR", L"DR_keys", L"DR", true, roleNothing, L"↓→", L"下、右", L"Down, right",
     IDC_LABEL_GESTURE_DR, IDC_ROLE_GESTURE_DR, IDC_KEYS_GESTURE_DR},
    {gestureUL, L"UL", L"UL_keys", L"UL", true, roleNothing, L"↑←", L"上、左", L"Up, left",
     IDC_LABEL_GESTURE_UL, IDC_ROLE_GESTURE_UL, IDC_KEYS_GESTURE_UL},
    {gestureUR, L"UR", L"UR_keys", L"UR", true, roleNothing, L"↑→", L"上、右", L"Up, right",
     IDC_LABEL_GESTURE_UR, IDC_ROLE_GESTURE_UR, IDC_KEYS_GESTURE_UR},
    {gestureWheelDown, L"wheel_down", L"wheel_down_keys", L"", false, roleBackButton, L"", L"ホイール↓",
     L"Wheel down", IDC_LABEL_WHEEL_DOWN, IDC_ROLE_WHEEL_DOWN, IDC_KEYS_WHEEL_DOWN},
    {gestureWheelUp, L"wheel_up", L"wheel_up_keys", L"", false, roleForwardButton, L"", L"ホイール↑",
     L"Wheel up", IDC_LABEL_WHEEL_UP, IDC_ROLE_WHEEL_UP, IDC_KEYS_WHEEL_UP},
    {gestureLeftClick, L"left_click", L"left_click_keys", L"", true, roleNothing, L"", L"左クリック",
     L"Left click", IDC_LABEL_LEFT_CLICK, IDC_ROLE_LEFT_CLICK, IDC_KEYS_LEFT_CLICK},
};

constexpr Gesture RowValue(const GestureRow& row) { return row.gesture; }

static_assert(std::size(gestureRows) == gestureCount, "a row for each Gesture");
static_assert(RowsInEnumOrder(gestureRows), "the gesture rows in the order of Gesture");

// Indexed by Gesture.
struct GestureRoles : RoleTable<gestureCount> {
    // Whether the right button draws gestures at all; while off, it is
    // never touched.
    bool enabled;

    bool operator==(const GestureRoles& other) const { return SameRolesAs(other) && enabled == other.enabled; }
    bool operator!=(const GestureRoles& other) const { return !(*this == other); }
};

// The gestures the mouse hook follows, read with the settings; off until then.
extern GestureRoles gestureRoles;
