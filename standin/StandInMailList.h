// The two kinds of mail list the stand-in can have: a report-view list with
// the columns From, Subject and Received, in which many messages may be
// selected, as a mail client's is; or a plain list box, as an older
// client's might be. The kind is chosen once, when the list is made, and
// everything the stand-in does with its list goes through it.
#pragma once

#include <windows.h>

struct MailListKind {
    const char* className;
    DWORD style;
    // Adds the columns, if any, and a row or line for every message.
    void (*fill)(HWND list, int averageCharWidth);
    // The message that has the focus (the one the keys move), or -1.
    int (*focused)(HWND list);
    int (*selectionCount)(HWND list);
    void (*selectOnly)(HWND list, int index);
    void (*addToSelection)(HWND list, int index);
    // Draws the message's row again, after it was read or marked unread.
    void (*redraw)(HWND list, int index);
    // Whether the list tells its parent of a selection that a program made
    // (a report view does, with LVN_ITEMCHANGED; a list box does not).
    bool tellsOfSelection;
};

const MailListKind& MailListKindFor(bool listBox);

// How wide the report view's columns are together, in the font's average
// characters.
int MailListColumnsWidth(int averageCharWidth);
