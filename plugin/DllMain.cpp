// The module's entry point: decides at load whether the plug-in can run in
// this client at all, and sets it up.
#include "plugin/PluginModule.h"

#include "dialogs/ModelessDialog.h"
#include "host/HostApi.h"
#include "host/HostVersion.h"
#include "host/ModuleHold.h"
#include "host/ThisModule.h"
#include "navigation/ButtonRepeat.h"
#include "navigation/GestureTracking.h"
#include "navigation/InputHooks.h"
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
        // No hook, and no timer, is left to call into the module.
        RemoveInputHooks();
        StopRepeating();
        // Unloaded by FreeLibrary (reserved is null) with a dialog still
        // open or a gesture being drawn, by a client that did not call the
        // exit first: the dialog's procedure and the drawing's timer are
        // about to go away with the module, and the label is not to hold
        // the capture. At process exit the windows are the platform's to
        // clean up.
        if (!reserved) {
            StopDrawingGestures();
            CloseModelessDialogs();
        }
        return TRUE;
    default:
        return TRUE;
    }
}
