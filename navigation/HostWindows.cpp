#include "navigation/HostWindows.h"

#include "host/HostApi.h"

HWND mailListWindow;
HWND mainWindow;
HWND folderTreeWindow;
HWND previewWindow;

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

// A handle the client gave that is no longer a window.
bool IsGone(HWND window)
{
    return window && !IsWindow(window);
}

// The panes' windows once more from the client, when one of them is gone;
// one that is still gone after that (or never was a window) is forgotten,
// so that the client is asked once for it.
void AskAgainForPanesGone()
{
    if (!IsGone(folderTreeWindow) && !IsGone(mailListWindow) && !IsGone(previewWindow)) return;
    HWND main = NULL, tree = NULL, list = NULL, view = NULL;
    if (hostApi.BKA_GetWindowHandles(&main, &tree, &list, &view)) {
        folderTreeWindow = tree;
        mailListWindow = list;
        previewWindow = view;
    }
    for (HWND* pane : {&folderTreeWindow, &mailListWindow, &previewWindow})
        if (IsGone(*pane)) *pane = NULL;
}

}  // namespace

HWND PaneWindow(RolePlace pane)
{
    switch (pane) {
    case placeTree: return folderTreeWindow;
    case placeList: return mailListWindow;
    case placePreview: return previewWindow;
    case placeAnywhere:
    case placeCount: break;
    }
    return NULL;
}

// The innermost pane that holds the window, should one pane lie within
// another; the walk stops at the top-level window.
RolePlace PaneAt(POINT at)
{
    AskAgainForPanesGone();
    for (HWND window = WindowFromPoint(at); window && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD);
         window = GetAncestor(window, GA_PARENT)) {
        for (int pane = placeAnywhere + 1; pane < placeCount; ++pane)
            if (window == PaneWindow(RolePlace(pane))) return RolePlace(pane);
    }
    return placeAnywhere;
}

InputTarget TargetOfMouseMessage(HWND window)
{
    return IsInMainWindow(window) && IsMainWindowInFront() ? mainWindowInFront : elsewhere;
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
        folderTreeWindow = tree;
        mailListWindow = list;
        previewWindow = view;
        return;
    }
    mainWindow = folderTreeWindow = mailListWindow = previewWindow = NULL;
    // Ownerless, so the client's windows stay usable and the client may
    // exit, and unload the plug-in, before the box closes. The text "error"
    // under a caption that names the failure is the wrong way round on
    // purpose: it is the box users of the plug-in have always seen.
    MessageBoxW(NULL, L"error", L"can not get window handle.", MB_OK);
}
