// The four user settings, read by the input hooks at every event.
#pragma once

struct PluginSettings {
    bool nextUnreadOn;         // the next-unread action is on
    int backspaceTrigger;      // nonzero: Backspace triggers it as well as the middle button
    bool sideButtonsMoveList;  // the side buttons move the mail-list selection
    bool sideButtonsSwapped;   // the two side buttons are swapped

    bool operator==(const PluginSettings& other) const
    {
        return nextUnreadOn == other.nextUnreadOn && backspaceTrigger == other.backspaceTrigger &&
               sideButtonsMoveList == other.sideButtonsMoveList &&
               sideButtonsSwapped == other.sideButtonsSwapped;
    }
    bool operator!=(const PluginSettings& other) const { return !(*this == other); }
};

// All off from load until the settings are first loaded.
extern PluginSettings pluginSettings;
