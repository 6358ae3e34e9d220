// Loads a plug-in the way the mail client does: load it, ask who it is,
// start it once the windows exist; at exit, tell it and unload it.
#include "StandInHost.h"

#include "host/HostInterface.h"

namespace {

HMODULE plugin;
// The record as the client lays it out, with room for a description
// longer than 80 bytes.
char pluginInfo[240 + 256];

template <typename Proc>
Proc Callback(const char* name)
{
    FARPROC address = plugin ? GetProcAddress(plugin, name) : NULL;
    return ProcAs<Proc>(address);
}

}  // namespace

bool StandInLoadPlugin(const char* path)
{
    plugin = LoadLibraryA(path);
    if (!plugin) return false;
    if (auto info = Callback<BKC_OnPlugInInfoProc>("BKC_OnPlugInInfo")) info(reinterpret_cast<PluginInfoRecord*>(pluginInfo));
    if (auto start = Callback<BKC_OnStartProc>("BKC_OnStart")) start();
    return true;
}

void StandInUnloadPlugin()
{
    if (!plugin) return;
    if (auto exit = Callback<BKC_OnExitProc>("BKC_OnExit")) exit();
    FreeLibrary(plugin);
    plugin = NULL;
    pluginInfo[0] = '\0';
}

const char* StandInPluginName()
{
    return pluginInfo;
}

void StandInOpenPluginSetup()
{
    if (auto setup = Callback<BKC_OnPlugInSetupProc>("BKC_OnPlugInSetup")) setup(StandInMainWindow());
}
