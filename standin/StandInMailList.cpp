/*
 * Drives a mail list by window messages, in two forms that offer the same operations: a report
 * view and a plain list box. Each form is a constant table of function pointers; a caller picks
 * one table and calls through it. Filling takes the messages in mailbox order and neither control
 * sorts, so a row's position is also its message's index, which the other operations rely on.
 * Focus and selection are not kept here but asked of the control.
 */
#include "StandInMailList.h"

#include "StandInMailbox.h"

#include <commctrl.h>

namespace {

// The report view's columns, each as wide as this many average characters
// of the font, with room for its widest text in bold.
struct Column {
    const char* title;
    int characters;
};
const Column columns[] = {{"From", 22}, {"Subject", 32}, {"Received", 22}};
const int columnCount = sizeof columns / sizeof columns[0];

// The insert makes the row with the sender as its label, for which iSubItem has to be 0. The other
// columns can be set only once the row exists.
void AddRow(HWND list, int index)
{
    const MailboxMessage& message = MailboxMessageAt(index);
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<char*>(message.from);
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    char received[32];
    ReceivedText(index, received);
    // Column 0 is the row's label, so column 1 takes cells[0] and column 2 takes cells[1]. A
    // further entry in columns needs a further cell here.
    const char* cells[] = {message.subject, received};
    for (int column = 1; column < columnCount; ++column) {
        item.iSubItem = column;
        item.pszText = const_cast<char*>(cells[column - 1]);
        SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
    }
}

void FillReportView(HWND list, int averageCharWidth)
{
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (int index = 0; index < columnCount; ++index) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<char*>(columns[index].title);
        column.cx = columns[index].characters * averageCharWidth;
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&column));
    }
    for (int index = 0; index < MailboxCount(); ++index) AddRow(list, index);
}

int ReportViewFocused(HWND list)
{
    return static_cast<int>(
        SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

int ReportViewSelectionCount(HWND list)
{
    return static_cast<int>(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0));
}

void SetItemState(HWND list, int index, UINT mask, UINT state)
{
    LVITEMA item = {};
    item.stateMask = mask;
    item.state = state;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

// Only the one message, with the focus, as a click on it selects it.
void ReportViewSelectOnly(HWND list, int index)
{
    // An index of -1 addresses every row. This has to come first, as afterwards it would clear the
    // new selection too.
    SetItemState(list, -1, LVIS_SELECTED | LVIS_FOCUSED, 0);
    SetItemState(list, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
}

// As a Ctrl+click does.
void ReportViewAddToSelection(HWND list, int index)
{
    SetItemState(list, index, LVIS_SELECTED, LVIS_SELECTED);
}

void ReportViewRedraw(HWND list, int index)
{
    SendMessageA(list, LVM_REDRAWITEMS, static_cast<WPARAM>(index), index);
}

void FillListBox(HWND list, int)
{
    for (int index = 0; index < MailboxCount(); ++index) {
        const MailboxMessage& message = MailboxMessageAt(index);
        char line[128];
        wsprintfA(line, "%s - %s", message.from, message.subject);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
}

int ListBoxFocused(HWND list)
{
    return static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
}

int ListBoxSelectionCount(HWND list)
{
    // LB_GETCURSEL gives LB_ERR, which is -1, when no line is selected; 0 is the first line and
    // counts.
    return ListBoxFocused(list) >= 0 ? 1 : 0;
}

void ListBoxSelectOnly(HWND list, int index)
{
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// A list box has one selection only.
void ListBoxAddToSelection(HWND, int) {}

void ListBoxRedraw(HWND list, int)
{
    InvalidateRect(list, NULL, TRUE);
}

// The initializers go by position. focused and selectionCount share one signature, as do
// selectOnly, addToSelection and redraw, so two of them swapped would still compile.
const MailListKind reportView = {
    WC_LISTVIEWA,     LVS_REPORT | LVS_SHOWSELALWAYS, FillReportView,   ReportViewFocused,
    ReportViewSelectionCount, ReportViewSelectOnly,   ReportViewAddToSelection, ReportViewRedraw,
    true};
// LBS_NOTIFY makes the list box send its parent LBN_SELCHANGE when the user picks a line.
const MailListKind listBox = {
    "LISTBOX",       LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, FillListBox, ListBoxFocused,
    ListBoxSelectionCount, ListBoxSelectOnly, ListBoxAddToSelection, ListBoxRedraw,
    false};

}  // namespace

const MailListKind& MailListKindFor(bool plainListBox)
{
    return plainListBox ? listBox : reportView;
}

int MailListColumnsWidth(int averageCharWidth)
{
    int characters = 0;
    // The widths add up to 22 + 32 + 22 = 76 characters, so an average width of 7 pixels gives
    // 532.
    for (const Column& column : columns) characters += column.characters;
    return characters * averageCharWidth;
}
