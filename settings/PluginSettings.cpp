#include "PluginSettings.h"

PluginSettings pluginSettings;
