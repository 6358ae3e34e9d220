// The callbacks by which the client starts and stops the plug-in, opens its
// setup and learns who it is.
#include "plugin/PluginModule.h"

#include "dialogs/SetupDialog.h"
#include "host/HostInterface.h"
#include "host/ModuleHold.h"
#include "plugin/PluginStop.h"
#include "input/GestureTracking.h"
#include "navigation/HostWindows.h"
#include "resources/DisplayLanguage.h"
#include "settings/SettingsStore.h"

// What BKC_OnStart does; the export below calls it, and releases the module
// if the client let it go under the box that tells of missing windows.
ENTRY_BODY int WINAPI StartPlugIn()
{
    HoldModuleWhileHandling();
    LoadSettings();
    AcquireHostWindows();
    PrepareGestures();
    return 0;
}
ENTRY_RELEASING_HELD_MODULE(BKC_OnStart, StartPlugIn, 0, ENTRY_RESULT_ZERO);

// What BKC_OnExit does; the export below calls it. The dialogs that are
// still open close as Cancel would close them, and the activation they give
// back runs the client's code.
ENTRY_BODY int WINAPI ExitPlugIn()
{
    HoldModuleWhileHandling();
    StopWhatRuns(PluginEnd::exit);
    // A client that exits without having started the plug-in must not have
    // the user's file overwritten with settings that were never read.
    SaveSettingsAtExit();
    return 0;
}
ENTRY_RELEASING_HELD_MODULE(BKC_OnExit, ExitPlugIn, 0, ENTRY_RESULT_ZERO);

// What BKC_OnPlugInSetup does; the export below calls it, and releases the
// module if the client let it go while the new dialog took the activation.
ENTRY_BODY int WINAPI OpenSetup(HWND parent)
{
    HoldModuleWhileHandling();
    wchar_t title[64];
    wsprintfW(title, L"bkPalvenor Ver %s", pluginVersionW);
    OpenSetupDialog(parent, title);
    return 1;
}
ENTRY_RELEASING_HELD_MODULE(BKC_OnPlugInSetup, OpenSetup, 4, ENTRY_RESULT_TRUE);

extern "C" int WINAPI BKC_OnPlugInInfo(PluginInfoRecord* info)
{
    lstrcpyA(info->name, pluginName);
    lstrcpyA(info->vendor, pluginVendor);
    lstrcpyA(info->version, pluginVersion);
    lstrcpyA(info->description,
             InDisplayLanguage(pluginDescriptionJapanese, pluginDescriptionEnglish));
    return 0;
}
