#include "navigation/RoleActions.h"

#include "settings/PluginSettings.h"

bool MovesUp(InputRole role)
{
    return role == roleBackButton ? pluginSettings.sideButtonsSwapped
                                  : !pluginSettings.sideButtonsSwapped;
}

Binding BindingOf(Trigger trigger, Place)
{
    if (trigger.kind == TriggerKind::button)
        return {buttonRoles.of[trigger.which], buttonRoles.keys[trigger.which], trigger.which, TriggerGuard::kept};
    return {gestureRoles.of[trigger.which], gestureRoles.keys[trigger.which], int{mouseInputCount} + trigger.which,
            gestureRows[trigger.which].guarded ? TriggerGuard::kept : TriggerGuard::skipped};
}

ActionOutcome Perform(Trigger trigger, Place place)
{
    Binding binding = BindingOf(trigger, place);
    switch (binding.role) {
    case roleNextUnread: return AdvanceToNextUnread(place.target, binding.guard);
    case roleBackButton:
    case roleForwardButton: return SendListKey(MovesUp(binding.role), place.target, binding.guard);
    case rolePressKeys: return PressKeys(binding.keysGuard, binding.keys, place.target, binding.guard);
    case roleNothing:
    case roleCount: break;
    }
    return actionOff;
}

bool WouldAct(Trigger trigger, Place place)
{
    if (place.target != mainWindowInFront) return false;
    Binding binding = BindingOf(trigger, place);
    switch (binding.role) {
    case roleNextUnread: return pluginSettings.nextUnreadOn;
    case roleBackButton:
    case roleForwardButton: return pluginSettings.sideButtonsMoveList;
    case rolePressKeys: return binding.keys.key != 0;
    case roleNothing:
    case roleCount: break;
    }
    return false;
}
