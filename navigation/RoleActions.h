// What each native mouse input and each gesture does: the role its user
// chose for it, acted out for one press (or one message of a held tilt, or
// one gesture).
#pragma once

#include "navigation/NavigationActions.h"
#include "settings/ButtonRoles.h"
#include "settings/GestureRoles.h"

// Whether the list moves up in the role of a side button. The mouse software
// sends Alt+Left for the back button and Alt+Right for the forward button:
// back moves the list down, unless the side buttons are swapped, and forward
// the other way.
bool MovesUp(ButtonRole role);

// Runs what the user chose for the input, aimed at the target.
ActionOutcome PerformRole(MouseInput input, InputTarget target);

// Runs what the user chose for the gesture, as a press of a button in that
// role would.
ActionOutcome PerformGesture(Gesture gesture, InputTarget target);
