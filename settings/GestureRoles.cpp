/*
 * Holds the gesture roles in use, starting from the defaults.
 */
#include "settings/GestureRoles.h"

#include "settings/SettingDefaults.h"

GestureRoles gestureRoles = defaultGestureRoles;
