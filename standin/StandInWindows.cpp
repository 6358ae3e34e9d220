#include "StandInHost.h"

#include "StandInWindowsInternal.h"

#include <string.h>

namespace {

const char mainClassName[] = "bkPalvenorStandInMain";
const int searchBoxHeight = 24;
const int itemHeight = 18;
const int senderColumnWidth = 130;

enum ChildId { searchBoxId = 1, mailListId, previewId };
enum MenuCommand { pluginSetupCommand = 100, exitCommand };

HWND clientMainWindow;
HWND mailList;
HWND searchBox;
HWND preview;
HFONT boldFont;

void LayOutChildren(int width, int height)
{
    int listHeight = (height - searchBoxHeight) * 3 / 5;
    MoveWindow(searchBox, 0, 0, width, searchBoxHeight, TRUE);
    MoveWindow(mailList, 0, searchBoxHeight, width, listHeight, TRUE);
    MoveWindow(preview, 0, searchBoxHeight + listHeight, width,
               height - searchBoxHeight - listHeight, TRUE);
}

// Unread messages are drawn in bold, as mail clients show them.
void DrawMessage(const DRAWITEMSTRUCT& item)
{
    if (item.itemID == static_cast<UINT>(-1)) return;
    bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    char text[128] = "";
    SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
    int index = static_cast<int>(item.itemID);
    HGDIOBJ oldFont = SelectObject(item.hDC, StandInIsUnread(index)
                                                 ? boldFont
                                                 : GetStockObject(DEFAULT_GUI_FONT));
    RECT textRect = item.rcItem;
    textRect.left += 4;
    DrawTextA(item.hDC, StandInIsUnread(index) ? "*" : " ", 1, &textRect,
              DT_SINGLELINE | DT_VCENTER);
    // Sender and subject, in two columns.
    char* subject = strchr(text, '\t');
    if (subject) *subject++ = '\0';
    textRect.left += 12;
    DrawTextA(item.hDC, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    textRect.left += senderColumnWidth;
    if (subject) DrawTextA(item.hDC, subject, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(item.hDC, oldFont);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

void OnCommand(WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case mailListId:
        if (HIWORD(wParam) == LBN_SELCHANGE) ShowSelectedMessage();
        break;
    case pluginSetupCommand:
        StandInOpenPluginSetup();
        break;
    case exitCommand:
        PostMessageA(clientMainWindow, WM_CLOSE, 0, 0);
        break;
    }
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        LayOutChildren(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_MEASUREITEM:
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = itemHeight;
        return TRUE;
    case WM_DRAWITEM:
        DrawMessage(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_COMMAND:
        OnCommand(wParam);
        return 0;
    case WM_CLOSE:
        // The client tells its plug-ins and unloads them before its windows go.
        StandInUnloadPlugin();
        DestroyWindow(window);
        PostQuitMessage(0);
        return 0;
    }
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

HMENU CreateMainMenu()
{
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, exitCommand, "E&xit");
    HMENU plugin = CreatePopupMenu();
    AppendMenuA(plugin, MF_STRING, pluginSetupCommand, "bkPalvenor &setup...");
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(plugin), "&Plug-in");
    return bar;
}

HWND CreateChild(const char* className, DWORD style, int id)
{
    HWND child = CreateWindowExA(WS_EX_CLIENTEDGE, className, "", WS_CHILD | WS_VISIBLE | style,
                                 0, 0, 0, 0, clientMainWindow,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(NULL), NULL);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    return child;
}

HFONT CreateBoldFont()
{
    LOGFONTA font;
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    font.lfWeight = FW_BOLD;
    return CreateFontIndirectA(&font);
}

}  // namespace

bool StandInCreateWindows()
{
    HINSTANCE instance = GetModuleHandleA(NULL);
    if (!RegisterMainClass(instance)) return false;
    boldFont = CreateBoldFont();
    clientMainWindow = CreateWindowExA(0, mainClassName, "bkPalvenor stand-in host",
                                 WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 520, 440, NULL,
                                 CreateMainMenu(), instance, NULL);
    if (!clientMainWindow) return false;
    searchBox = CreateChild("EDIT", ES_AUTOHSCROLL, searchBoxId);
    mailList = CreateChild("LISTBOX", LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL,
                           mailListId);
    preview = CreateChild("EDIT", ES_MULTILINE | ES_READONLY | WS_VSCROLL, previewId);
    RECT client;
    GetClientRect(clientMainWindow, &client);
    LayOutChildren(client.right, client.bottom);
    FillMailList(mailList);
    return searchBox && mailList && preview;
}

void StandInDestroyWindows()
{
    if (clientMainWindow) DestroyWindow(clientMainWindow);
    if (boldFont) DeleteObject(boldFont);
    clientMainWindow = mailList = searchBox = preview = NULL;
    boldFont = NULL;
}

HWND StandInMainWindow() { return clientMainWindow; }
HWND StandInMailList() { return mailList; }
HWND StandInSearchBox() { return searchBox; }
HWND StandInPreview() { return preview; }
