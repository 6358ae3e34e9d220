#include "navigation/HostWindows.h"

#include "host/HostApi.h"

HWND mailListWindow;
HWND mainWindow;

namespace {

// Whether the client's main window is the foreground window; never while
// the windows are unknown.
bool IsMainWindowInFront()
{
    return mainWindow && GetForegroundWindow() == mainWindow;
}

// Whether the window is the client's main window or lies within it; never
// while the windows are unknown.
bool IsInMainWindow(HWND window)
{
    return mainWindow && window && GetAncestor(window, GA_ROOT) == mainWindow;
}

}  // namespace

InputTarget TargetOfMouseMessage(HWND window)
{
    return IsInMainWindow(window) && IsMainWindowInFront() ? mainWindowInFront : elsewhere;
}

InputTarget TargetUnderTheCursor()
{
    POINT cursor;
    return GetCursorPos(&cursor) ? TargetOfMouseMessage(WindowFromPoint(cursor)) : elsewhere;
}

InputTarget TargetOfKeys()
{
    return IsMainWindowInFront() ? mainWindowInFront : otherWindowOfTheClient;
}

void AcquireHostWindows()
{
    HWND main = NULL, tree = NULL, list = NULL, view = NULL;
    if (hostApi.BKA_GetWindowHandles(&main, &tree, &list, &view)) {
        mainWindow = main;
        mailListWindow = list;
        return;
    }
    mainWindow = NULL;
    mailListWindow = NULL;
    // Ownerless, so the client's windows stay usable and the client may
    // exit, and unload the plug-in, before the box closes. The text "error"
    // under a caption that names the failure is the wrong way round on
    // purpose: it is the box users of the plug-in have always seen.
    MessageBoxW(NULL, L"error", L"can not get window handle.", MB_OK);
}
