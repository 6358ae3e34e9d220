// The stand-in client as most tests want it: fresh records, its windows in
// front with a message selected (in a report-view list, as one of several,
// the one with the focus), the focus in the search box and the cursor over
// the mail list.
#pragma once

#include "StandInHost.h"
#include "WinTest.h"

inline bool ShowStandInClient(int selection)
{
    StandInResetRecords();
    StandInFailWindowHandles(false);
    if (!StandInCreateWindows()) return false;
    StandInSelectMessage(selection);
    StandInAddToSelection(selection + 2);
    StandInAddToSelection(selection + 3);
    BringToFront(StandInMainWindow());
    SetFocus(StandInSearchBox());
    MoveCursorOver(StandInMailList());
    return GetForegroundWindow() == StandInMainWindow();
}
