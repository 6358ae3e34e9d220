// A side button held down repeats its action while repeat is on: a first
// repeat a while after the press, then more at a shorter period, each
// decided as a fresh press would be at that moment.
#pragma once

#include "settings/ButtonRoles.h"

// Starts repeating the action of the side button just pressed, when repeat
// is on.
void StartRepeating(MouseInput button);

// Stops it for good, until the next press: at a press of a side button, at
// the exit and at the unload. Safe to call again.
void StopRepeating();

// Stops the button's own repeat, at its release: the other button's goes on.
void StopRepeatingButton(MouseInput button);
