// What the exit and the unload stop: the input's timers and windows, and
// the dialogs.
#pragma once

enum class PluginEnd {
    exit,    // the client's BKC_OnExit: the dialogs close as Cancel would
    unload,  // unloaded with no exit before: the dialogs go without their handling
};

void StopWhatRuns(PluginEnd end);
