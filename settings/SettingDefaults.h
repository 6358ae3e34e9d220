// What each value of the settings file is when the file does not hold it:
// no file yet, a key missing, or a value that does not read.
#pragma once

#include "settings/ButtonRoles.h"
#include "settings/PluginSettings.h"

// The next-unread action on, by the middle button alone; the side buttons
// as the client has them.
inline constexpr PluginSettings defaultSettings = {true, 0, false, false};

// Each input as it was before it could be chosen: the middle button goes to
// the next unread message, the side buttons move the list, tilting does
// nothing; no input has keys, and no button repeats.
inline constexpr ButtonRoles defaultButtonRoles = {
    {roleNextUnread, roleBackButton, roleForwardButton, roleNothing, roleNothing},
    {noKeys, noKeys, noKeys, noKeys, noKeys},
    false};
