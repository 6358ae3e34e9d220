// The module's entry point: decides at load whether the plug-in can run in
// this client at all, and sets it up.
#include "plugin/PluginModule.h"

#include "host/HostApi.h"
#include "host/HostVersion.h"
#include "host/ModuleHold.h"
#include "host/ThisModule.h"
#include "input/InputHooks.h"
#include "plugin/PluginStop.h"
#include "resources/DisplayLanguage.h"
#include "settings/SettingsStore.h"

namespace {

// Shown while the module is being loaded, before the client has a window the
// user could attend to, so it is system-modal and has no owner. It is shown
// from inside the load notification on purpose: the user learns at once why
// the plug-in is missing, and a box needs nothing but USER32, which the
// module imports anyway. Wide, so that a Japanese text reads as such
// whatever the ANSI code page is.
void TellLoadFailure(const wchar_t* text, const wchar_t* caption)
{
    MessageBoxW(NULL, text, caption, MB_SYSTEMMODAL);
}

BOOL AttachToHost()
{
    // A client without the services gets no message: it is not one the
    // plug-in could speak to.
    if (!hostApi.Init()) return FALSE;
    RecordModuleThread();

    if (!IsSupportedHostVersion(hostApi.BKA_GetVersion())) {
        TellLoadFailure(
            InDisplayLanguage(L"bkPalvenor は B2 の Ver 2.05.00 以降でないと動作しません。",
                              L"bkPalvenor works only with B2 version 2.05.00 or later."),
            L"version check error.");
        return FALSE;
    }

    SetSettingsPathFromModule(ThisModule());

    if (!InstallInputHooks()) {
        RemoveInputHooks();
        // "error" under a caption that names the failure, the wrong way round
        // on purpose: it is the box users of the plug-in have always seen.
        TellLoadFailure(L"error", L"hook failure.");
        return FALSE;
    }
    return TRUE;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        return AttachToHost();
    case DLL_PROCESS_DETACH:
        // The settings are not written here: the client's exit has done it.
        // No hook is left to call into the module. Unloaded by FreeLibrary
        // (reserved is null) by a client that did not call the exit first,
        // nothing of the module's is to outlive it; at process exit the
        // windows are the platform's to clean up.
        RemoveInputHooks();
        if (!reserved) StopWhatRuns(PluginEnd::unload);
        return TRUE;
    default:
        return TRUE;
    }
}
