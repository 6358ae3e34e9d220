#include "StandInHost.h"

#include "StandInWindowsInternal.h"

#include <commctrl.h>

namespace {

struct Message {
    const char* from;
    const char* subject;
    const char* body;
};

const Message messages[] = {
    {"Aiko Tanaka", "Welcome to the team", "Hello,\r\n\r\nWelcome aboard! Lunch is on Friday."},
    {"Build robot", "Nightly build passed", "Every test passed."},
    {"Kenji Sato", "Meeting moved to 3 pm", "The design review moves to 3 pm in room B."},
    {"Yuki Ito", "Photos from the trip", "Here are the photos from Hakone."},
    {"Support desk", "Your ticket #4711", "We have received your request."},
    {"Haruto Kobayashi", "Re: budget for Q1", "The numbers look fine to me."},
    {"Mei Watanabe", "Coffee?", "Coffee at the usual place at 10?"},
    {"Newsletter", "This week in mail clients", "Ten tips for reading mail faster."},
    {"Sora Yamamoto", "Draft of the manual", "Please have a look at chapter 2."},
    {"Build robot", "Nightly build failed", "One test failed: the guard took 210 ms."},
    {"Ren Nakamura", "Re: Draft of the manual", "Chapter 2 reads well now."},
    {"Hina Kato", "Holiday schedule", "The office is closed from Dec 29 to Jan 3."},
    {"Riku Yoshida", "Train tickets", "Your tickets for the 7:12 Nozomi are booked."},
    {"Aoi Yamada", "Recipe", "Here is the curry recipe I promised."},
    {"Support desk", "Ticket #4711 closed", "Your request has been solved."},
    {"Takumi Sasaki", "Slides for Monday", "Slides attached, 14 pages."},
    {"Mio Yamaguchi", "Re: Coffee?", "Make it 10:30."},
    {"Newsletter", "Mouse tips", "Set a side button of your mouse to send Backspace."},
    {"Kaito Matsumoto", "Year-end party", "Party on the 27th, please reply by the 20th."},
    {"Aiko Tanaka", "Thank you", "Thanks for your help this year!"},
};

const int messageCount = sizeof messages / sizeof messages[0];
bool unread[messageCount];

// When each message came: a day of December, oldest first.
void ReceivedText(int index, char* text)
{
    wsprintfA(text, "2026-12-%02d %02d:%02d", 1 + index, 8 + index % 10, (index * 17) % 60);
}

void AddRow(HWND list, int index)
{
    const Message& message = messages[index];
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<char*>(message.from);
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    char received[32];
    ReceivedText(index, received);
    const char* cells[] = {message.subject, received};
    for (int column = 1; column <= 2; ++column) {
        item.iSubItem = column;
        item.pszText = const_cast<char*>(cells[column - 1]);
        SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
    }
}

}  // namespace

int StandInMessageCount() { return messageCount; }

void StandInMarkUnread(int index)
{
    unread[index] = true;
    RedrawMessage(index);
}

bool StandInIsUnread(int index)
{
    return index >= 0 && index < messageCount && unread[index];
}

void FillMailList(HWND list, bool listBox)
{
    for (int i = 0; i < messageCount; ++i) {
        unread[i] = false;
        if (!listBox) {
            AddRow(list, i);
            continue;
        }
        char line[128];
        wsprintfA(line, "%s - %s", messages[i].from, messages[i].subject);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
}

void ShowSelectedMessage()
{
    ShowMessage(StandInSelectedMessage());
}

void ShowMessage(int index)
{
    if (index < 0 || index >= messageCount) {
        SetWindowTextA(StandInPreview(), "");
        return;
    }
    char text[512];
    wsprintfA(text, "From: %s\r\nSubject: %s\r\n\r\n%s", messages[index].from,
              messages[index].subject, messages[index].body);
    SetWindowTextA(StandInPreview(), text);
    if (unread[index]) {
        unread[index] = false;
        RedrawMessage(index);
    }
}

bool StandInGoToNextUnread()
{
    int selected = StandInSelectedMessage();
    for (int step = 1; step <= messageCount; ++step) {
        int index = (selected + step) % messageCount;  // from the top when none is selected
        if (!unread[index]) continue;
        StandInSelectMessage(index);
        return true;
    }
    return false;
}
