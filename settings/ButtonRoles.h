// What each of the mouse's native inputs does: the user gives each one a
// role (and, for pressing keys, its keys), and the setup's switches decide
// whether the roles that have one act at all; a held side button may repeat.
#pragma once

#include "settings/KeyChord.h"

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
// order of each drop-down list of the dialog.
enum ButtonRole {
    roleNothing,        // the input is the client's
    roleNextUnread,     // goes to the next unread message, while send_ctrlspace is on
    roleBackButton,     // moves the list as the back button does, while send_updown is on
    roleForwardButton,  // moves the list as the forward button does, while send_updown is on
    rolePressKeys,      // presses the input's keys, as if they were typed; no switch
    roleCount
};

struct ButtonRoles {
    ButtonRole of[mouseInputCount];  // indexed by MouseInput
    // The keys each input presses in rolePressKeys; an input without keys
    // does nothing in that role.
    KeyChord keys[mouseInputCount];
    // Whether a held side button repeats its action.
    bool repeat;

    bool operator==(const ButtonRoles& other) const
    {
        for (int input = 0; input < mouseInputCount; ++input)
            if (of[input] != other.of[input] || keys[input] != other.keys[input]) return false;
        return repeat == other.repeat;
    }
    bool operator!=(const ButtonRoles& other) const { return !(*this == other); }
};

// The roles the hooks follow, read with the settings. The defaults until
// then; nothing acts before the settings are loaded anyway, every switch
// being off.
extern ButtonRoles buttonRoles;
