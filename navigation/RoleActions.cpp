#include "navigation/RoleActions.h"

#include "settings/PluginSettings.h"

bool MovesUp(InputRole role)
{
    return role == roleBackButton ? pluginSettings.sideButtonsSwapped
                                  : !pluginSettings.sideButtonsSwapped;
}

namespace {

template <int count>
bool SomePaneHasItsOwn(const RoleTable<count>& roles, int slot)
{
    for (const PlaceRoles<count>& pane : roles.panes)
        if (pane.of[slot] != roleAsAnywhere) return true;
    return false;
}

bool SomePaneHasItsOwn(Trigger trigger)
{
    return trigger.kind == TriggerKind::button ? SomePaneHasItsOwn(buttonRoles, trigger.which)
                                               : SomePaneHasItsOwn(gestureRoles, trigger.which);
}

// The role and keys of the slot at the pane, or anywhere's where the pane
// has none of its own; its keys go to the pane.
template <int count>
Binding RoleAt(const RoleTable<count>& roles, int slot, RolePlace pane)
{
    const PlaceRoles<count>& own = roles.At(pane);
    if (own.of[slot] == roleAsAnywhere) return {roles.of[slot], roles.keys[slot], NULL, 0, TriggerGuard::kept};
    return {own.of[slot], own.keys[slot], PaneWindow(pane), 0, TriggerGuard::kept};
}

bool SomePaneHasAGestureOfItsOwn()
{
    for (const GestureRow& row : gestureRows)
        if (SomePaneHasItsOwn(gestureRoles, row.gesture)) return true;
    return false;
}

Place PlaceAt(bool paneMatters, InputTarget target, POINT at)
{
    return {target, paneMatters && target == mainWindowInFront ? PaneAt(at) : placeAnywhere};
}

// Whether the role's action is on: its switch, or keys to press.
bool IsOn(const Binding& binding)
{
    switch (binding.role) {
    case roleNextUnread: return pluginSettings.nextUnreadOn;
    case roleBackButton:
    case roleForwardButton: return pluginSettings.sideButtonsMoveList;
    case rolePressKeys: return binding.keys.key != 0;
    case roleAsAnywhere:
    case roleNothing:
    case roleCount: break;
    }
    return false;
}

// Whether the trigger acts anywhere, or over some pane: else no window need
// be looked at for it.
bool MayAct(Trigger trigger)
{
    for (int place = placeAnywhere; place < placeCount; ++place)
        if (IsOn(BindingOf(trigger, {elsewhere, RolePlace(place)}))) return true;
    return false;
}

}  // namespace

Place PlaceOfInput(Trigger trigger, HWND window, POINT at)
{
    if (!MayAct(trigger)) return {elsewhere, placeAnywhere};
    return PlaceAt(SomePaneHasItsOwn(trigger), TargetOfMouseMessage(window), at);
}

Place PlaceOfGestures(InputTarget target, POINT at)
{
    return PlaceAt(SomePaneHasAGestureOfItsOwn(), target, at);
}

Binding BindingOf(Trigger trigger, Place place)
{
    if (trigger.kind == TriggerKind::button) {
        Binding binding = RoleAt(buttonRoles, trigger.which, place.pane);
        binding.keysGuard = trigger.which;
        return binding;
    }
    Binding binding = RoleAt(gestureRoles, trigger.which, place.pane);
    binding.keysGuard = int{mouseInputCount} + trigger.which;
    binding.guard = gestureRows[trigger.which].guarded ? TriggerGuard::kept : TriggerGuard::skipped;
    return binding;
}

ActionOutcome Perform(Trigger trigger, Place place)
{
    Binding binding = BindingOf(trigger, place);
    switch (binding.role) {
    case roleNextUnread: return AdvanceToNextUnread(place.target, binding.guard);
    case roleBackButton:
    case roleForwardButton: return SendListKey(MovesUp(binding.role), place.target, binding.guard);
    case rolePressKeys:
        return PressKeys(binding.keysGuard, binding.keys, binding.keysWindow, place.target, binding.guard);
    case roleAsAnywhere:
    case roleNothing:
    case roleCount: break;
    }
    return actionOff;
}

bool WouldAct(Trigger trigger, Place place)
{
    return place.target == mainWindowInFront && IsOn(BindingOf(trigger, place));
}
