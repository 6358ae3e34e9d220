/*
 * Defines the one set of roles, starting from the defaults.
 */
#include "settings/ButtonRoles.h"

#include "settings/SettingDefaults.h"

ButtonRoles buttonRoles = defaultButtonRoles;
