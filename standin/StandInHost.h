// A stand-in for the mail client: it exports the client's services from its
// own executable, owns a main window with a mail list, and records what the
// plug-in asks of it. Tests link it into their executable, so that the test
// process is the client the plug-in binds to.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

// Builds leave out services with STANDIN_WITHOUT_CONNECT,
// STANDIN_WITHOUT_SETSTATUS or STANDIN_WITHOUT_NEXTUNREAD to play older or
// broken clients.

// What BKA_GetVersion answers; "2.05.00" until told otherwise.
void StandInSetVersion(const char* text);
// Whether BKA_GetWindowHandles reports failure.
void StandInFailWindowHandles(bool fail);

struct NextUnreadCall {
    int first;
    int second;
};

// What the plug-in has asked of the stand-in since the last reset.
int StandInGetVersionCalls();
int StandInNextUnreadCalls();
NextUnreadCall StandInLastNextUnreadCall();
void StandInResetRecords();

// The client's windows: a main window with a menu, a search box to type
// into, a folder tree, the mail list, whose selection moves on Up and Down, and a preview of
// the selected message. The mail list is a report-view list with the
// columns From, Subject and Received, in which many messages may be
// selected, as a mail client's is; or, after StandInUseListBox(true), a
// plain list box, as an older client's might be.
void StandInUseListBox(bool listBox);
bool StandInCreateWindows();
void StandInDestroyWindows();
HWND StandInMainWindow();
HWND StandInMailList();
HWND StandInSearchBox();
HWND StandInPreview();
// The folder tree, left of the list and the preview: a few folders, the
// inbox selected.
HWND StandInFolderTree();
// The tree as BKA_GetWindowHandles gives it: none after
// StandInGiveNoFolderTree(true), until the windows go.
HWND StandInGivenFolderTree();
void StandInGiveNoFolderTree(bool none);
// The pages the preview went down, on Page Down or Space, as a preview
// does, since the windows were made.
int StandInPreviewPages();
// Destroys the preview and makes a new one in its place, as a client that
// changes its layout does.
void StandInRemakePreview();

// The message in the list that has the focus (the one the keys move), or -1.
int StandInSelectedMessage();
// How many messages are selected.
int StandInSelectionCount();
// Selects only that message, with the focus, as a click on it does.
void StandInSelectMessage(int index);
// Adds the message to a report-view list's selection, as a Ctrl+click does.
void StandInAddToSelection(int index);

// What the mail list got of the mouse's buttons since the last reset, in
// order: its presses, double clicks and releases of the left and right
// buttons, at the point in the list's client area, and WM_CONTEXTMENU, at
// the point on the screen that came with it.
struct ListMouseMessage {
    UINT message;
    POINT point;
};
std::vector<ListMouseMessage> StandInListMouseMessages();
// The wheel's deltas that reached the mail list since the last reset, summed:
// not 0 when the list was scrolled.
int StandInListWheelDelta();
// The context menus that the main window opened for the list (one for each
// WM_CONTEXTMENU the list passed on, as a mail client opens one) and the
// drags with the right button that the list told of (LVN_BEGINRDRAG), since
// the last reset. The menu is a real one, open until it is closed.
int StandInContextMenusOpened();
POINT StandInLastContextMenuPoint();
int StandInRightDragsStarted();
// A right drag over the list ends, as a mail client's does, with a drop menu
// at the release ("Move here", "Copy here", "Cancel"); these count the menus
// since the last reset, and give the last one's point on the screen.
int StandInDropMenusOpened();
POINT StandInLastDropMenuPoint();

// Makes the client's thread busy for a while, as a client that opens a
// folder is: a timer of the main window fires after the first time, and its
// handling sleeps for the second, while the input given meanwhile waits in
// the queue. The event is set as the sleep starts.
void StandInBeBusy(DWORD afterMs, DWORD forMs, HANDLE started);

// The mailbox behind the list: every message starts read. Selecting a message
// shows it in the preview and marks it read.
int StandInMessageCount();
void StandInMarkUnread(int index);
bool StandInIsUnread(int index);
// What BKA_NextUnread does: selects the next unread message after the
// selected one, wrapping around, and marks it read. False when none is unread.
bool StandInGoToNextUnread();

// Places of the client's own code that a plug-in's calls reach: its
// next-unread service, a key that reaches the mail list, the mail list
// losing the keyboard focus, the main window's activation and its
// deactivation (when a plug-in's dialog takes the activation), a low-level
// keyboard hook of the client's thread (which runs inside SendInput), the
// mail list's hit test (which WindowFromPoint sends), the client's watch on
// its thread's messages when a window is enabled (EnableWindow sends
// WM_ENABLE), loses the capture (WM_CAPTURECHANGED) or is hidden
// (WM_SHOWWINDOW), a low-level mouse hook of the client's thread (which
// runs inside SendInput), and the client's own mouse, keyboard and message
// hooks
// (this one for keys for a dialog), installed with its windows and so
// before a plug-in's, which run after the plug-in's as the hooks it passes
// input on to.
enum class ClientCode {
    nextUnread,
    listKey,
    listFocusLost,
    mainWindowActivated,
    mainWindowDeactivated,
    lowLevelKey,
    listHitTest,
    windowEnabled,
    captureChanged,
    lowLevelMouse,
    windowHidden,
    laterMouseHook,
    laterKeyboardHook,
    laterMessageHook,
};
// Runs the action the next time the client's code at that place runs, once,
// before the client's own work there, as a client that exits there would.
// The low-level hooks and the watch are in place only while
// an action waits for them.
void StandInRunOnce(ClientCode place, std::function<void()> action);

// The plug-in as the client loads it: load, info, start; exit, unload.
bool StandInLoadPlugin(const char* path);
void StandInUnloadPlugin();
// The plug-in's name as its BKC_OnPlugInInfo gave it; empty when none is loaded.
const char* StandInPluginName();
// What the client's "Plug-in setup" menu item does.
void StandInOpenPluginSetup();
