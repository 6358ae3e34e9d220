// What the mail list makes of the mouse's buttons, as a mail client's list
// does: a context menu on a right click, a drag on a right drag that ends
// in a drop menu where the button is let go; and the records of it, and of
// the wheel, for the tests.
#include "StandInHost.h"

#include "StandInWindowsInternal.h"

#include <initializer_list>
#include <utility>

namespace {

std::vector<ListMouseMessage> listMouseMessages;
int listWheelDelta;
int contextMenusOpened;
POINT lastContextMenuPoint;
int rightDragsStarted;
int dropMenusOpened;
POINT lastDropMenuPoint;
// The list drags with the right button from LVN_BEGINRDRAG to the release.
HWND draggingList;

enum ContextCommand { replyCommand = 200, deleteCommand, moveHereCommand, copyHereCommand, cancelCommand };

void OpenMenuAt(HWND owner, POINT point, std::initializer_list<std::pair<UINT, const char*>> items)
{
    HMENU menu = CreatePopupMenu();
    for (const auto& [command, text] : items) AppendMenuA(menu, MF_STRING, command, text);
    TrackPopupMenuEx(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, owner, NULL);
    DestroyMenu(menu);
}

bool IsButtonMessage(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
        return true;
    default:
        return false;
    }
}

POINT PointOf(LPARAM lParam)
{
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

}  // namespace

bool RecordListMouseMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEWHEEL) listWheelDelta += GET_WHEEL_DELTA_WPARAM(wParam);
    if (IsButtonMessage(message) || message == WM_CONTEXTMENU)
        listMouseMessages.push_back({message, PointOf(lParam)});
    if (message == WM_CAPTURECHANGED && list == draggingList) draggingList = NULL;
    if (message != WM_RBUTTONUP || list != draggingList) return false;
    // The drop: where the button was let go, with no context menu after it.
    draggingList = NULL;
    ReleaseCapture();
    POINT point = PointOf(lParam);
    ClientToScreen(list, &point);
    ++dropMenusOpened;
    lastDropMenuPoint = point;
    OpenMenuAt(GetParent(list), point,
               {{moveHereCommand, "&Move here"}, {copyHereCommand, "&Copy here"}, {cancelCommand, "Cancel"}});
    return true;
}

void OpenListContextMenu(HWND owner, LPARAM screenPoint)
{
    POINT point = PointOf(screenPoint);
    ++contextMenusOpened;
    lastContextMenuPoint = point;
    OpenMenuAt(owner, point, {{replyCommand, "&Reply"}, {deleteCommand, "&Delete"}});
}

void StartRightDrag(HWND list)
{
    ++rightDragsStarted;
    draggingList = list;
    SetCapture(list);
}

void ResetListMouseRecords()
{
    listMouseMessages.clear();
    listWheelDelta = 0;
    contextMenusOpened = 0;
    lastContextMenuPoint = {};
    rightDragsStarted = 0;
    dropMenusOpened = 0;
    lastDropMenuPoint = {};
}

std::vector<ListMouseMessage> StandInListMouseMessages() { return listMouseMessages; }
int StandInListWheelDelta() { return listWheelDelta; }
int StandInContextMenusOpened() { return contextMenusOpened; }
POINT StandInLastContextMenuPoint() { return lastContextMenuPoint; }
int StandInRightDragsStarted() { return rightDragsStarted; }
int StandInDropMenusOpened() { return dropMenusOpened; }
POINT StandInLastDropMenuPoint() { return lastDropMenuPoint; }
