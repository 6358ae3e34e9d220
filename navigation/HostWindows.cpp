#include "navigation/HostWindows.h"

#include "host/HostApi.h"

HWND mainWindow;
HWND mailListWindow;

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
    MessageBoxA(NULL, "error", "can not get window handle.", MB_OK);
}
