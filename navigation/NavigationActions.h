// The things the plug-in does for the user: go to the next unread message,
// move the mail-list selection by one, and press keys for a mouse input.
#pragma once

#include "navigation/HostWindows.h"
#include "settings/ButtonRoles.h"
#include "settings/GestureRoles.h"

#include <windows.h>

// What became of a trigger of an action. Each action ignores a repeat within
// a short guard after its own last accepted trigger. A trigger starts a new
// guard whatever it was aimed at, but acts only when it was aimed at the
// client's main window in front. A repeat within the guard is the plug-in's
// when it was for the client: a mouse input over its main window in front,
// or any key of its thread.
enum ActionOutcome {
    actionOff,         // the action is switched off
    notForMainWindow,  // for another window, or the main window is not in front
    heldByGuard,       // a repeat within the guard, for the main window
    acted,             // the action ran
};

// Whether a trigger keeps its action's guard: a notch of the wheel skips it,
// neither held back by it nor starting it, for each notch is meant.
enum class TriggerGuard { kept, skipped };

// Whether the input that triggered the action is the plug-in's, to be kept
// from the client's later hooks (or, for a mouse input, from the client).
bool IsInputConsumed(ActionOutcome outcome);

// Asks the client to go to the next unread message. Acted also when the
// client has no such service: then there is nothing to call.
ActionOutcome AdvanceToNextUnread(InputTarget target, TriggerGuard guard);

// Moves the mail-list selection up or down by one.
ActionOutcome SendListKey(bool up, InputTarget target, TriggerGuard guard);

// The guards of pressing keys: one for each native input (numbered as
// MouseInput) and one for each gesture after them.
const int keysGuardCount = int{mouseInputCount} + int{gestureCount};

// Presses the keys, as if typed, for the input or gesture whose guard is
// given, where the keyboard focus is; given a window, the keys are for it,
// and it takes the focus first unless the focus is within it already, and
// keeps it. Off when it has no keys.
ActionOutcome PressKeys(int keysGuard, const KeyChord& keys, HWND window, InputTarget target, TriggerGuard guard);

// Whether the key is pressed with the extended-key flag: Insert, Delete,
// Home, End, Page Up, Page Down and the four arrows, which a keyboard has
// apart from the number pad's.
bool IsExtendedKey(WORD key);
