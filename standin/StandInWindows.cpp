#include "StandInHost.h"

#include <stdio.h>

namespace {

const char mainClassName[] = "bkPalvenorStandInMain";
const int mailCount = 20;
const int searchBoxHeight = 24;

HWND mainWindow;
HWND mailList;
HWND searchBox;

void LayOutChildren(int width, int height)
{
    MoveWindow(searchBox, 0, 0, width, searchBoxHeight, TRUE);
    MoveWindow(mailList, 0, searchBoxHeight, width, height - searchBoxHeight, TRUE);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE) LayOutChildren(LOWORD(lParam), HIWORD(lParam));
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterMainClass(HINSTANCE instance)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(NULL, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = mainClassName;
    return RegisterClassA(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CreateChild(const char* className, DWORD style, int id)
{
    return CreateWindowExA(WS_EX_CLIENTEDGE, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0,
                           0, 0, mainWindow, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleA(NULL), NULL);
}

void FillMailList()
{
    for (int i = 0; i < mailCount; ++i) {
        char subject[64];
        sprintf(subject, "Message %02d", i + 1);
        SendMessageA(mailList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(subject));
    }
}

}  // namespace

bool StandInCreateWindows()
{
    HINSTANCE instance = GetModuleHandleA(NULL);
    if (!RegisterMainClass(instance)) return false;
    mainWindow = CreateWindowExA(0, mainClassName, "bkPalvenor stand-in host",
                                 WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 480, 400, NULL, NULL,
                                 instance, NULL);
    if (!mainWindow) return false;
    searchBox = CreateChild("EDIT", ES_AUTOHSCROLL, 1);
    mailList = CreateChild("LISTBOX", LBS_NOTIFY | WS_VSCROLL, 2);
    RECT client;
    GetClientRect(mainWindow, &client);
    LayOutChildren(client.right, client.bottom);
    FillMailList();
    return searchBox && mailList;
}

void StandInDestroyWindows()
{
    if (mainWindow) DestroyWindow(mainWindow);
    mainWindow = mailList = searchBox = NULL;
}

HWND StandInMainWindow() { return mainWindow; }
HWND StandInMailList() { return mailList; }
HWND StandInSearchBox() { return searchBox; }
