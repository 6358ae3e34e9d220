// The four user settings, read by the input hooks at every event.
#pragma once

struct PluginSettings {
    bool send_ctrlspace;       // the next-unread action is on
    int send_ctrlspace_key;    // nonzero: Backspace triggers it as well as the middle button
    bool send_updown;          // the side buttons move the mail-list selection
    bool send_updown_reverse;  // the two side buttons are swapped
};

// All off from load until the settings are first loaded.
extern PluginSettings pluginSettings;
