/*
 * Looks up the role and keys chosen for a mouse input or gesture, runs the matching action and
 * hands back its outcome.
 */
#include "navigation/RoleActions.h"

#include "settings/GestureRoles.h"
#include "settings/PluginSettings.h"

bool MovesUp(ButtonRole role)
{
    return role == roleBackButton ? pluginSettings.sideButtonsSwapped
                                  : !pluginSettings.sideButtonsSwapped;
}

namespace {

ActionOutcome ActOut(ButtonRole role, const KeyChord& keys, int keysGuard, InputTarget target)
{
    switch (role) {
    case roleNextUnread: return AdvanceToNextUnread(target);
    // Both directions share one guard, so a forward press within 200 ms of an accepted back press
    // is held.
    case roleBackButton:
    case roleForwardButton: return SendListKey(MovesUp(role), target);
    case rolePressKeys: return PressKeys(keysGuard, keys, target);
    case roleNothing:
    case roleCount: break;
    }
    return actionOff;
}

}  // namespace

ActionOutcome PerformRole(MouseInput input, InputTarget target)
{
    return ActOut(buttonRoles.of[input], buttonRoles.keys[input], input, target);
}

ActionOutcome PerformGesture(Gesture gesture, InputTarget target)
{
    // Gesture guards follow the five input guards: gesture 2 uses 5 + 2 = 7.
    return ActOut(gestureRoles.of[gesture], gestureRoles.keys[gesture], int{mouseInputCount} + gesture,
                  target);
}
