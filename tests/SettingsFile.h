// The settings store of the plug-in's own code, linked into the test, pointed
// at files of the test's choosing.
#pragma once

#include "Utf.h"
#include "settings/ButtonRoles.h"
#include "settings/GestureRoles.h"
#include "settings/PluginSettings.h"
#include "settings/SettingDefaults.h"
#include "settings/SettingsStore.h"

#include <ostream>
#include <string>

// Points the store at the file, as the load does at the one beside the module.
inline void UseSettingsFile(const std::string& path)
{
    lstrcpynW(SettingsPath, Utf16(path).c_str(), MAX_PATH);
}

// The roles of the five inputs (middle, back, forward, tilt left, tilt right)
// by the numbers the file gives them, with no keys, no repeat, and every
// pane as anywhere.
inline ButtonRoles RolesNumbered(int middle, int back, int forward, int tiltLeft, int tiltRight)
{
    ButtonRoles roles = defaultButtonRoles;
    const int numbers[] = {middle, back, forward, tiltLeft, tiltRight};
    for (int input = 0; input < mouseInputCount; ++input)
        roles.of[input] = static_cast<InputRole>(numbers[input]);
    return roles;
}

// How a failed comparison shows the settings.
inline void PrintTo(const PluginSettings& settings, std::ostream* out)
{
    *out << "{nextUnreadOn " << settings.nextUnreadOn << ", backspaceTrigger "
         << settings.backspaceTrigger << ", sideButtonsMoveList " << settings.sideButtonsMoveList
         << ", sideButtonsSwapped " << settings.sideButtonsSwapped << "}";
}

inline void PrintTo(const ButtonRoles& roles, std::ostream* out)
{
    *out << "{middle " << roles.of[0] << ", back " << roles.of[1] << ", forward " << roles.of[2]
         << ", tilt left " << roles.of[3] << ", tilt right " << roles.of[4] << "}";
}
