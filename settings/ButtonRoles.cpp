#include "settings/ButtonRoles.h"

ButtonRoles buttonRoles = defaultButtonRoles;
