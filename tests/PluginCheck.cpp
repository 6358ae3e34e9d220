// Checks, before any test runs, that the built plug-in loads into the
// stand-in client and starts: a plug-in that refuses the client (a version
// check gone wrong, hooks that cannot be set) would otherwise leave every
// test waiting for something that never comes. Loads bkPalvenor.dll from
// beside this program, as the client does, and lets it go without its exit,
// so that no settings file is written there. Prints why and exits 1 when
// the plug-in refuses or tells of a failure; prints nothing and exits 0 when
// it runs.
#include "StandInHost.h"
#include "WinTest.h"
#include "host/HostInterface.h"

#include <stdio.h>

#include <string>

namespace {

std::string Beside(const char* name)
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.rfind('\\') + 1) + name;
}

// As the terminal shows it.
std::string Utf8(const std::wstring& text)
{
    char bytes[1024] = "";
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes, sizeof bytes, NULL, NULL);
    return bytes;
}

int Refused(const std::string& why)
{
    fprintf(stderr, "The built plug-in does not run in the stand-in client, so no test can: %s\n",
            why.c_str());
    return 1;
}

}  // namespace

int main()
{
    if (!StandInCreateWindows()) return Refused("the stand-in's windows could not be made");
    MessageBoxCatcher boxes;
    std::string path = Beside("bkPalvenor.dll");
    HMODULE plugin = LoadLibraryA(path.c_str());
    DWORD error = GetLastError();
    auto start = plugin ? ProcAs<BKC_OnStartProc>(GetProcAddress(plugin, "BKC_OnStart")) : nullptr;
    if (start) start();
    std::string box = boxes.Boxes().empty()
                          ? ""
                          : Utf8(boxes.Boxes()[0].wideCaption + L": " + boxes.Boxes()[0].wideText);
    if (plugin) FreeLibrary(plugin);
    StandInDestroyWindows();
    if (!plugin)
        return Refused("loading " + path + " failed with error " + std::to_string(error) +
                       (box.empty() ? "" : ", after the box \"" + box + "\""));
    if (!start) return Refused("it has no BKC_OnStart");
    if (!box.empty()) return Refused("it showed the box \"" + box + "\"");
    return 0;
}
