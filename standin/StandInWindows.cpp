#include "StandInHost.h"

#include "StandInMailList.h"
#include "StandInMailbox.h"
#include "StandInWindowsInternal.h"

#include <commctrl.h>

#include <vector>

namespace {

const char mainClassName[] = "bkPalvenorStandInMain";

enum ChildId { searchBoxId = 1, mailListId, previewId, folderTreeId };
enum MenuCommand { pluginSetupCommand = 100, exitCommand };

bool useListBox;
// The kind of the mail list, chosen when it is made.
const MailListKind* listKind = &MailListKindFor(false);
HWND clientMainWindow;
HWND mailList;
HWND searchBox;
HWND preview;
HWND folderTree;
bool nullFolderTree;  // BKA_GetWindowHandles gives no tree
// The pages the preview went down, by Page Down or Space.
int previewPages;
// The child that had the keyboard focus when the main window was last
// deactivated, for it to have it again when the window is activated.
HWND focusBeforeDeactivation;
// The system's message font, which follows the display's DPI, and its bold
// face for unread messages.
HFONT font;
HFONT boldFont;

TEXTMETRICA FontMetrics()
{
    TEXTMETRICA metrics = {};
    HDC dc = GetDC(NULL);
    HGDIOBJ previous = SelectObject(dc, font);
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(NULL, dc);
    return metrics;
}

int SearchBoxHeight()
{
    return FontMetrics().tmHeight + 2 * GetSystemMetrics(SM_CYEDGE) + 6;
}

// The folder tree is this many average characters wide.
const int folderTreeChars = 16;

int FolderTreeWidth()
{
    return folderTreeChars * FontMetrics().tmAveCharWidth;
}

// The search box across the top; under it the folder tree on the left, and
// the list over the preview on the right.
void LayOutChildren(int width, int height)
{
    int top = SearchBoxHeight();
    int left = FolderTreeWidth();
    int listHeight = (height - top) * 3 / 5;
    MoveWindow(searchBox, 0, 0, width, top, TRUE);
    MoveWindow(folderTree, 0, top, left, height - top, TRUE);
    MoveWindow(mailList, left, top, width - left, listHeight, TRUE);
    MoveWindow(preview, left, top + listHeight, width - left, height - top - listHeight, TRUE);
}

// A few folders of one mailbox, with the inbox selected.
void FillFolderTree()
{
    const char* const folders[] = {"Inbox", "Sent", "Drafts", "Trash"};
    TVINSERTSTRUCTA item = {};
    item.hInsertAfter = TVI_LAST;
    item.item.mask = TVIF_TEXT;
    item.item.pszText = const_cast<char*>("Mailbox");
    HTREEITEM mailbox = reinterpret_cast<HTREEITEM>(
        SendMessageA(folderTree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    item.hParent = mailbox;
    HTREEITEM inbox = NULL;
    for (const char* folder : folders) {
        item.item.pszText = const_cast<char*>(folder);
        HTREEITEM made = reinterpret_cast<HTREEITEM>(
            SendMessageA(folderTree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        if (!inbox) inbox = made;
    }
    SendMessageA(folderTree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(mailbox));
    SendMessageA(folderTree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(inbox));
}

// The preview pages down on Page Down and on Space, as a mail client's
// preview does; it is read-only, and types nothing.
LRESULT CALLBACK PreviewSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR)
{
    if (message == WM_KEYDOWN && (wParam == VK_NEXT || wParam == VK_SPACE)) {
        ++previewPages;
        SendMessageA(window, EM_SCROLL, SB_PAGEDOWN, 0);
        return 0;
    }
    if (message == WM_CHAR && wParam == ' ') return 0;
    return DefSubclassProc(window, message, wParam, lParam);
}

// Shows the message in the preview, or nothing for -1, and marks it read.
void ShowMessage(int index)
{
    if (index < 0 || index >= MailboxCount()) {
        SetWindowTextA(preview, "");
        return;
    }
    const MailboxMessage& message = MailboxMessageAt(index);
    char text[512];
    wsprintfA(text, "From: %s\r\nSubject: %s\r\n\r\n%s", message.from, message.subject,
              message.body);
    SetWindowTextA(preview, text);
    if (!IsUnread(index)) return;
    SetUnread(index, false);
    listKind->redraw(mailList, index);
}

// Unread messages are drawn in bold, as mail clients show them.
LRESULT DrawMessage(NMLVCUSTOMDRAW& draw)
{
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        SelectObject(draw.nmcd.hdc,
                     IsUnread(static_cast<int>(draw.nmcd.dwItemSpec)) ? boldFont : font);
        return CDRF_NEWFONT;
    default:
        return CDRF_DODEFAULT;
    }
}

LRESULT OnNotify(NMHDR& header)
{
    if (header.idFrom != mailListId) return 0;
    if (header.code == NM_CUSTOMDRAW) return DrawMessage(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
    if (header.code == LVN_BEGINRDRAG) StartRightDrag(header.hwndFrom);
    // The item that gains the focus is named here: the list may not count
    // it as focused until the notification has returned.
    if (header.code == LVN_ITEMCHANGED) {
        auto& change = reinterpret_cast<NMLISTVIEW&>(header);
        if ((change.uChanged & LVIF_STATE) && (change.uNewState & LVIS_FOCUSED) &&
            !(change.uOldState & LVIS_FOCUSED))
            ShowMessage(change.iItem);
    }
    return 0;
}

void OnCommand(WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case mailListId:
        if (HIWORD(wParam) == LBN_SELCHANGE) ShowMessage(StandInSelectedMessage());
        break;
    case pluginSetupCommand:
        StandInOpenPluginSetup();
        break;
    case exitCommand:
        PostMessageA(clientMainWindow, WM_CLOSE, 0, 0);
        break;
    }
}

bool IsOwnedBy(HWND window, HWND owner)
{
    for (HWND above = GetWindow(window, GW_OWNER); above; above = GetWindow(above, GW_OWNER))
        if (above == owner) return true;
    return false;
}

// Windows keeps the windows that a window owns above it, however the owner
// comes to the front. Under Wine without a window manager, the activation
// raises the main window's X window over every other, and Wine then takes
// that stacking for its own from the expose that follows: a dialog of the
// plug-in falls under the main window, and a click meant for it lands on
// the main window. Raised again right after the activation's raise, each
// owned window is above its owner in both stackings, in the order the owned
// windows had. A window already at the top is raised by nothing but a
// change of band, so each is made topmost and back, which leaves it as it
// was on Windows. Windows of the topmost band are above it all the same.
void KeepOwnedWindowsAbove(HWND owner)
{
    std::vector<HWND> owned;  // from the highest down
    for (HWND window = GetTopWindow(NULL); window; window = GetWindow(window, GW_HWNDNEXT)) {
        bool topmost = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        if (!topmost && IsWindowVisible(window) && IsOwnedBy(window, owner)) owned.push_back(window);
    }
    const UINT unchanged = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    for (auto lowest = owned.rbegin(); lowest != owned.rend(); ++lowest) {
        SetWindowPos(*lowest, HWND_TOPMOST, 0, 0, 0, 0, unchanged);
        SetWindowPos(*lowest, HWND_NOTOPMOST, 0, 0, 0, 0, unchanged);
    }
}

// As a mail client does, the main window gives the keyboard focus back to
// the child that had it, the mail list at first, whenever it is activated:
// after a dialog of a plug-in closes, the list's selection is live again.
void OnActivate(HWND window, WPARAM wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        RunClientCodeAt(ClientCode::mainWindowDeactivated);
        if (!IsWindow(window)) return;
        HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) focusBeforeDeactivation = focus;
        return;
    }
    if (HIWORD(wParam)) return;  // minimized
    RunClientCodeAt(ClientCode::mainWindowActivated);
    if (!IsWindow(window)) return;
    bool kept = focusBeforeDeactivation && IsChild(window, focusBeforeDeactivation);
    SetFocus(kept ? focusBeforeDeactivation : mailList);
    KeepOwnedWindowsAbove(window);
}

// The mail list's own code, as the client's list has it.
LRESULT CALLBACK MailListSubclass(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR)
{
    if (message == WM_KEYDOWN) RunClientCodeAt(ClientCode::listKey);
    if (message == WM_KILLFOCUS) RunClientCodeAt(ClientCode::listFocusLost);
    if (message == WM_NCHITTEST) RunClientCodeAt(ClientCode::listHitTest);
    if (RecordListMouseMessage(list, message, wParam, lParam)) return 0;
    return DefSubclassProc(list, message, wParam, lParam);
}

// The timer that makes the client busy, for that long, and the event set
// when it starts.
const UINT_PTR busyTimer = 0xB5;
DWORD busyMs;
HANDLE busyStarted;

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam != busyTimer) break;
        KillTimer(window, busyTimer);
        SetEvent(busyStarted);
        Sleep(busyMs);
        return 0;
    case WM_ACTIVATE:
        OnActivate(window, wParam);
        return 0;
    case WM_SIZE:
        LayOutChildren(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(wParam) != mailList) break;
        OpenListContextMenu(window, lParam);
        return 0;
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

}  // namespace

void StandInBeBusy(DWORD afterMs, DWORD forMs, HANDLE started)
{
    busyMs = forMs;
    busyStarted = started;
    SetTimer(clientMainWindow, busyTimer, afterMs, NULL);
}

namespace {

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
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    return child;
}

void CreateFonts()
{
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    font = CreateFontIndirectA(&metrics.lfMessageFont);
    metrics.lfMessageFont.lfWeight = FW_BOLD;
    boldFont = CreateFontIndirectA(&metrics.lfMessageFont);
}

}  // namespace

void StandInUseListBox(bool listBox)
{
    useListBox = listBox;
}

bool StandInCreateWindows()
{
    HINSTANCE instance = GetModuleHandleA(NULL);
    InstallClientHooks();
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES};
    if (!InitCommonControlsEx(&controls) || !RegisterMainClass(instance)) return false;
    CreateFonts();
    // As wide as the folder tree and the list's columns, and as tall as about twenty lines of
    // the font: the size follows the font, and with it the display's DPI.
    TEXTMETRICA metrics = FontMetrics();
    int width = folderTreeChars * metrics.tmAveCharWidth;
    width += MailListColumnsWidth(metrics.tmAveCharWidth);
    width += GetSystemMetrics(SM_CXVSCROLL) + 4 * GetSystemMetrics(SM_CXFRAME);
    int height = 34 * (metrics.tmHeight + metrics.tmExternalLeading);
    clientMainWindow = CreateWindowExA(0, mainClassName, "bkPalvenor stand-in host",
                                       WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, width, height,
                                       NULL, CreateMainMenu(), instance, NULL);
    if (!clientMainWindow) return false;
    searchBox = CreateChild("EDIT", ES_AUTOHSCROLL, searchBoxId);
    listKind = &MailListKindFor(useListBox);
    mailList = CreateChild(listKind->className, listKind->style, mailListId);
    SetWindowSubclass(mailList, MailListSubclass, 0, 0);
    preview = CreateChild("EDIT", ES_MULTILINE | ES_READONLY | WS_VSCROLL, previewId);
    SetWindowSubclass(preview, PreviewSubclass, 0, 0);
    folderTree = CreateChild(WC_TREEVIEWA, TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                             folderTreeId);
    FillFolderTree();
    RECT client;
    GetClientRect(clientMainWindow, &client);
    LayOutChildren(client.right, client.bottom);
    MarkAllRead();
    listKind->fill(mailList, metrics.tmAveCharWidth);
    return searchBox && mailList && preview && folderTree;
}

void StandInDestroyWindows()
{
    if (clientMainWindow) DestroyWindow(clientMainWindow);
    RemoveClientHooks();
    if (font) DeleteObject(font);
    if (boldFont) DeleteObject(boldFont);
    clientMainWindow = mailList = searchBox = preview = folderTree = focusBeforeDeactivation = NULL;
    nullFolderTree = false;
    previewPages = 0;
    font = boldFont = NULL;
}

int StandInSelectedMessage()
{
    return listKind->focused(mailList);
}

int StandInSelectionCount()
{
    return listKind->selectionCount(mailList);
}

void StandInSelectMessage(int index)
{
    listKind->selectOnly(mailList, index);
    if (!listKind->tellsOfSelection) ShowMessage(index);
}

void StandInAddToSelection(int index)
{
    listKind->addToSelection(mailList, index);
}

int StandInMessageCount() { return MailboxCount(); }

void StandInMarkUnread(int index)
{
    SetUnread(index, true);
    listKind->redraw(mailList, index);
}

bool StandInIsUnread(int index) { return IsUnread(index); }

bool StandInGoToNextUnread()
{
    int next = NextUnreadAfter(StandInSelectedMessage());
    if (next < 0) return false;
    StandInSelectMessage(next);
    return true;
}

HWND StandInMainWindow() { return clientMainWindow; }
HWND StandInMailList() { return mailList; }
HWND StandInSearchBox() { return searchBox; }
HWND StandInPreview() { return preview; }
HWND StandInFolderTree() { return folderTree; }
HWND StandInGivenFolderTree() { return nullFolderTree ? NULL : folderTree; }
void StandInGiveNoFolderTree(bool none) { nullFolderTree = none; }
int StandInPreviewPages() { return previewPages; }

void StandInRemakePreview()
{
    DestroyWindow(preview);
    preview = CreateChild("EDIT", ES_MULTILINE | ES_READONLY | WS_VSCROLL, previewId);
    SetWindowSubclass(preview, PreviewSubclass, 0, 0);
    RECT client;
    GetClientRect(clientMainWindow, &client);
    LayOutChildren(client.right, client.bottom);
    ShowMessage(StandInSelectedMessage());
}
