// What each native mouse input and each gesture does: the role its user
// chose for it, looked up for where it happened, and acted out for one
// press (or one notch of the tilt, or one gesture).
#pragma once

#include "navigation/NavigationActions.h"
#include "settings/ButtonRoles.h"
#include "settings/GestureRoles.h"

// Something the user did that has a role: a native input or a gesture.
enum class TriggerKind { button, gesture };
struct Trigger {
    TriggerKind kind;
    int which;  // a MouseInput or a Gesture
};
constexpr Trigger ButtonTrigger(MouseInput input) { return {TriggerKind::button, input}; }
constexpr Trigger GestureTrigger(Gesture gesture) { return {TriggerKind::gesture, gesture}; }

// Where it happened: what it was aimed at, and the pane it was over.
struct Place {
    InputTarget target;
    RolePlace pane;
};

// The place of an input for the window, at the point on the screen. No
// window is looked at for a trigger that acts nowhere (its place is then
// elsewhere, which changes nothing), and the pane is looked up only for an
// input aimed at the main window in front that some pane gives a role of
// its own: input that matches nothing costs nothing more. For the gestures,
// whose target the press has already found, any gesture's role at a pane
// counts, the path being still to draw.
Place PlaceOfInput(Trigger trigger, HWND window, POINT at);
Place PlaceOfGestures(InputTarget target, POINT at);

// What the trigger does there: its role and keys (the pane's own, or else
// anywhere's), the window its keys go to (the pane's, for its own keys;
// null for the focus), the guard of its keys, and whether it keeps its
// action's guard.
struct Binding {
    InputRole role;
    KeyChord keys;
    HWND keysWindow;
    int keysGuard;
    TriggerGuard guard;
};
Binding BindingOf(Trigger trigger, Place place);

// Whether the list moves up in the role of a side button. The mouse software
// sends Alt+Left for the back button and Alt+Right for the forward button:
// back moves the list down, unless the side buttons are swapped, and forward
// the other way.
bool MovesUp(InputRole role);

// Runs what the user chose for the trigger, there.
ActionOutcome Perform(Trigger trigger, Place place);

// Whether the trigger would act there, guard aside: its role's action is on
// and it is aimed at the main window in front.
bool WouldAct(Trigger trigger, Place place);
