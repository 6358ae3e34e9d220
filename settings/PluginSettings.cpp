/*
 * Holds the settings in use, zeroed before any code runs.
 */
#include "settings/PluginSettings.h"

PluginSettings pluginSettings;
