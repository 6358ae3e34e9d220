// Measures, side by side in one run, what the plug-in costs the client:
//  - its hook procedures for events that match nothing (a mouse move, a key
//    press, a middle release without a role while the panes have roles for
//    other inputs), against bare hooks that only call CallNextHookEx;
//  - loading and unloading the plug-in (bind, version test, settings path,
//    hooks), against a DLL that does nothing;
//  - real input into the client with gestures on, against the client
//    without the plug-in and a plain move, and a notch of the wheel while
//    the right button is held against one without the plug-in (RealInput.h).
// The two sides of each pair alternate round by round, and the medians are
// compared, so that a busy machine weighs on both alike. Under Wine most of a
// hook's cost is CallNextHookEx, a round trip to the wineserver.
//   hook_benchmark.exe     (with bkPalvenor.dll and empty_plugin.dll beside it)
#include "BareHooks.h"
#include "RealInput.h"
#include "StandInHost.h"
#include "Timing.h"
#include "host/HostApi.h"
#include "input/InputHooks.h"
#include "navigation/HostWindows.h"
#include "settings/ButtonRoles.h"
#include "settings/PluginSettings.h"
#include "settings/SettingDefaults.h"

#include <stdio.h>
#include <string>
#include <vector>

namespace {

typedef LRESULT(CALLBACK* HookProc)(int, WPARAM, LPARAM);

const int rounds = 21;
const int callsPerRound = 2000;
const int loadsPerRound = 20;

// Nanoseconds per call of the hook procedure. The procedure is called
// through a volatile pointer, so that nothing of it is folded away.
double TimeHookCalls(HookProc procedure, WPARAM wParam, LPARAM lParam)
{
    HookProc volatile proc = procedure;
    double start = Now();
    for (int i = 0; i < callsPerRound; ++i) proc(HC_ACTION, wParam, lParam);
    return (Now() - start) * 1e9 / callsPerRound;
}

void CompareHooks(const char* what, HookProc bare, HookProc plugin, WPARAM wParam, LPARAM lParam)
{
    std::vector<double> bareTimes, pluginTimes;
    for (int round = 0; round < rounds; ++round) {
        bareTimes.push_back(TimeHookCalls(bare, wParam, lParam));
        pluginTimes.push_back(TimeHookCalls(plugin, wParam, lParam));
    }
    double bareNs = Median(bareTimes), pluginNs = Median(pluginTimes);
    printf("  %-9s bare %7.1f ns   plug-in %7.1f ns   ratio %.3f\n", what, bareNs, pluginNs,
           pluginNs / bareNs);
}

// Microseconds per load and unload of the module.
double TimeLoads(const std::string& path)
{
    double start = Now();
    for (int i = 0; i < loadsPerRound; ++i) {
        HMODULE module = LoadLibraryA(path.c_str());
        if (!module) {
            printf("could not load %s (error %lu)\n", path.c_str(), GetLastError());
            ExitProcess(1);
        }
        FreeLibrary(module);
    }
    return (Now() - start) * 1e6 / loadsPerRound;
}

std::string BesideProgram(const char* name)
{
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\') + 1) + name;
}

void BenchmarkHookProcedures()
{
    // The hooks are installed as at load, with the settings a new user has,
    // so that every call runs the real code on real hook handles.
    hostApi.Init();
    InstallInputHooks();
    pluginSettings = PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 0,
                                    .sideButtonsMoveList = false, .sideButtonsSwapped = false};
    DWORD thread = GetCurrentThreadId();
    bareMouseHook = SetWindowsHookExA(WH_MOUSE, BareMouseHookProc, NULL, thread);
    bareKeyboardHook = SetWindowsHookExA(WH_KEYBOARD, BareKeyboardHookProc, NULL, thread);

    MOUSEHOOKSTRUCT move = {};
    move.pt = POINT{100, 100};
    move.wHitTestCode = HTCLIENT;
    LPARAM keyPress = 1 | (0x1E << 16);  // 'A' going down, repeat count 1

    printf("hook procedures, events that match nothing (median of %d rounds of %d calls):\n",
           rounds, callsPerRound);
    CompareHooks("mouse", BareMouseHookProc, MouseHookProc, WM_MOUSEMOVE,
                 reinterpret_cast<LPARAM>(&move));
    CompareHooks("keyboard", BareKeyboardHookProc, KeyboardHookProc, 'A', keyPress);

    // A middle release over the list in front, whose role is Nothing there
    // and everywhere, while each pane gives the side buttons roles of their
    // own: no pane is looked up for it.
    AcquireHostWindows();
    buttonRoles.of[middleButton] = roleNothing;
    for (PlaceRoles<mouseInputCount>& pane : buttonRoles.panes)
        pane.of[backButton] = pane.of[forwardButton] = rolePressKeys;
    MOUSEHOOKSTRUCTEX release = {};
    release.pt = POINT{100, 100};
    release.hwnd = StandInMailList();
    release.wHitTestCode = HTCLIENT;
    CompareHooks("mid. up", BareMouseHookProc, MouseHookProc, WM_MBUTTONUP, reinterpret_cast<LPARAM>(&release));
    buttonRoles = defaultButtonRoles;

    UnhookWindowsHookEx(bareMouseHook);
    UnhookWindowsHookEx(bareKeyboardHook);
    RemoveInputHooks();
}

void BenchmarkLoading()
{
    std::string plugin = BesideProgram("bkPalvenor.dll");
    std::string empty = BesideProgram("empty_plugin.dll");
    std::vector<double> emptyTimes, pluginTimes;
    for (int round = 0; round < rounds; ++round) {
        emptyTimes.push_back(TimeLoads(empty));
        pluginTimes.push_back(TimeLoads(plugin));
    }
    double emptyUs = Median(emptyTimes), pluginUs = Median(pluginTimes);
    printf("load and unload (median of %d rounds of %d):\n", rounds, loadsPerRound);
    printf("  empty DLL %7.1f us   bkPalvenor.dll %7.1f us   ratio %.2f\n", emptyUs, pluginUs,
           pluginUs / emptyUs);
}

// A copy of the plug-in in a folder of its own, whose settings file turns
// gestures on (and leaves the side buttons' switch off, as it is by
// default).
std::string PluginWithGestures()
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::string copy = std::string(folder) + "bkPalvenor-benchmark";
    CreateDirectoryA(copy.c_str(), NULL);
    std::string ini = copy + "\\bkPalvenor.ini";
    copy += "\\bkPalvenor.dll";
    CopyFileA(BesideProgram("bkPalvenor.dll").c_str(), copy.c_str(), FALSE);
    WritePrivateProfileStringA("gestures", "enabled", "1", ini.c_str());
    return copy;
}

}  // namespace

int main()
{
    if (!StandInCreateWindows()) return 1;
    BenchmarkHookProcedures();
    BenchmarkLoading();
    bool input = BenchmarkRealInput(PluginWithGestures());
    StandInDestroyWindows();
    return input ? 0 : 1;
}
