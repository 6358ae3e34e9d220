#include "navigation/RoleActions.h"

#include "settings/PluginSettings.h"

bool MovesUp(ButtonRole role)
{
    return role == roleBackButton ? pluginSettings.send_updown_reverse
                                  : !pluginSettings.send_updown_reverse;
}

ActionOutcome PerformRole(MouseInput input, bool forMainWindow)
{
    ButtonRole role = buttonRoles.of[input];
    switch (role) {
    case roleNextUnread: return AdvanceToNextUnread(forMainWindow);
    case roleBackButton:
    case roleForwardButton: return SendListKey(MovesUp(role), forMainWindow);
    case rolePressKeys: return PressKeys(input, buttonRoles.keys[input], forMainWindow);
    default: return actionOff;
    }
}
