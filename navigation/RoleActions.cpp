#include "navigation/RoleActions.h"

#include "settings/PluginSettings.h"

bool MovesUp(ButtonRole role)
{
    return role == roleBackButton ? pluginSettings.sideButtonsSwapped
                                  : !pluginSettings.sideButtonsSwapped;
}

ActionOutcome PerformRole(MouseInput input, InputTarget target)
{
    ButtonRole role = buttonRoles.of[input];
    switch (role) {
    case roleNextUnread: return AdvanceToNextUnread(target);
    case roleBackButton:
    case roleForwardButton: return SendListKey(MovesUp(role), target);
    case rolePressKeys: return PressKeys(input, buttonRoles.keys[input], target);
    case roleNothing:
    case roleCount: break;
    }
    return actionOff;
}
