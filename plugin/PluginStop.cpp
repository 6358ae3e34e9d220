#include "plugin/PluginStop.h"

#include "dialogs/ModelessDialog.h"
#include "input/InputRoad.h"

void StopWhatRuns(PluginEnd end)
{
    StopTakingInput();
    switch (end) {
    case PluginEnd::exit: CloseModelessDialogs(); return;
    case PluginEnd::unload: DropModelessDialogs(); return;
    }
}
