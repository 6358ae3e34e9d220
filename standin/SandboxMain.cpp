// The sandbox: the stand-in mail client as a program a person can use, with
// the real plug-in loaded, to try the plug-in without the mail client.
//   bkPalvenorSandbox.exe [path\to\bkPalvenor.dll]
// Without an argument it loads bkPalvenor.dll from its own folder.
#include "StandInHost.h"

#include <string.h>

namespace {

const int initiallyUnread[] = {2, 3, 7, 11, 12, 16, 18, 19};

// The platform swallows a fault inside a hook or a window procedure and the
// program goes on, so a plug-in that ran into unmapped code would go
// unnoticed. Each access violation is counted, and the sandbox then ends
// with an exit code of its own.
const int exitAfterAccessViolation = 3;
LONG accessViolations;

LONG CALLBACK CountAccessViolation(EXCEPTION_POINTERS* exception)
{
    if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION)
        InterlockedIncrement(&accessViolations);
    return EXCEPTION_CONTINUE_SEARCH;
}

void PluginPathBesideProgram(char* path)
{
    GetModuleFileNameA(NULL, path, MAX_PATH);
    char* folderEnd = strrchr(path, '\\');
    lstrcpyA(folderEnd ? folderEnd + 1 : path, "bkPalvenor.dll");
}

// The client's own loop, which, like the mail client's, knows nothing of the
// plug-in's modeless dialog: the plug-in itself sees to the dialog's keys.
int RunMessageLoop()
{
    MSG message;
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    AddVectoredExceptionHandler(1, CountAccessViolation);
    if (!StandInCreateWindows()) return 1;
    for (int index : initiallyUnread) StandInMarkUnread(index);
    StandInSelectMessage(0);

    char path[MAX_PATH];
    if (commandLine && *commandLine) {
        lstrcpynA(path, commandLine, MAX_PATH);
    } else {
        PluginPathBesideProgram(path);
    }
    if (!StandInLoadPlugin(path)) {
        MessageBoxA(StandInMainWindow(), path, "The plug-in could not be loaded", MB_ICONERROR);
    }
    char title[128];
    wsprintfA(title, "bkPalvenor sandbox - %s", *StandInPluginName() ? StandInPluginName() : "no plug-in");
    SetWindowTextA(StandInMainWindow(), title);
    SetFocus(StandInMailList());

    int exitCode = RunMessageLoop();
    return accessViolations ? exitAfterAccessViolation : exitCode;
}
