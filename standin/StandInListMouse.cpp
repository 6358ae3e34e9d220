// What the mail list makes of the mouse's buttons, as a mail client's list
// does: a context menu on a right click, a drag on a right drag; and the
// records of it for the tests.
#include "StandInHost.h"

#include "StandInWindowsInternal.h"

namespace {

std::vector<ListMouseMessage> listMouseMessages;
int contextMenusOpened;
POINT lastContextMenuPoint;
int rightDragsStarted;

enum ContextCommand { replyCommand = 200, deleteCommand };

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

void RecordListMouseMessage(HWND, UINT message, LPARAM lParam)
{
    if (IsButtonMessage(message) || message == WM_CONTEXTMENU)
        listMouseMessages.push_back({message, PointOf(lParam)});
}

void OpenListContextMenu(HWND owner, LPARAM screenPoint)
{
    POINT point = PointOf(screenPoint);
    ++contextMenusOpened;
    lastContextMenuPoint = point;
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, replyCommand, "&Reply");
    AppendMenuA(menu, MF_STRING, deleteCommand, "&Delete");
    TrackPopupMenuEx(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, owner, NULL);
    DestroyMenu(menu);
}

void RecordRightDrag()
{
    ++rightDragsStarted;
}

void ResetListMouseRecords()
{
    listMouseMessages.clear();
    contextMenusOpened = 0;
    lastContextMenuPoint = {};
    rightDragsStarted = 0;
}

std::vector<ListMouseMessage> StandInListMouseMessages() { return listMouseMessages; }
int StandInContextMenusOpened() { return contextMenusOpened; }
POINT StandInLastContextMenuPoint() { return lastContextMenuPoint; }
int StandInRightDragsStarted() { return rightDragsStarted; }
