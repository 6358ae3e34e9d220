// The four user settings, read by the input hooks at every event.
#pragma once

struct PluginSettings {
    bool send_ctrlspace;       // the next-unread action is on
    int send_ctrlspace_key;    // nonzero: Backspace triggers it as well as the middle button
    bool send_updown;          // the side buttons move the mail-list selection
    bool send_updown_reverse;  // the two side buttons are swapped

    bool operator==(const PluginSettings& other) const
    {
        return send_ctrlspace == other.send_ctrlspace &&
               send_ctrlspace_key == other.send_ctrlspace_key &&
               send_updown == other.send_updown && send_updown_reverse == other.send_updown_reverse;
    }
    bool operator!=(const PluginSettings& other) const { return !(*this == other); }
};

// All off from load until the settings are first loaded.
extern PluginSettings pluginSettings;
