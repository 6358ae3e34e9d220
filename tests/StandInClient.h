// The stand-in client as most tests want it: fresh records, its windows in
// front with a message selected, the focus in the search box and the cursor
// over the mail list.
#pragma once

#include "StandInHost.h"
#include "WinTest.h"

inline bool ShowStandInClient(int selection)
{
    StandInResetRecords();
    StandInFailWindowHandles(false);
    if (!StandInCreateWindows()) return false;
    SendMessageA(StandInMailList(), LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
    BringToFront(StandInMainWindow());
    SetFocus(StandInSearchBox());
    MoveCursorOver(StandInMailList());
    return GetForegroundWindow() == StandInMainWindow();
}
