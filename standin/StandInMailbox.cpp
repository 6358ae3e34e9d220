/*
 * Holds a fixed table of messages and, beside it, an unread flag for each, both addressed by the
 * same index from 0. The texts are constant; the flags are the only state that changes, shared by
 * the functions that set, ask and search them. Received times are not stored but computed from the
 * index.
 */
#include "StandInMailbox.h"

#include <windows.h>

namespace {

const MailboxMessage messages[] = {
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

}  // namespace

int MailboxCount() { return messageCount; }

const MailboxMessage& MailboxMessageAt(int index) { return messages[index]; }

// The buffer needs 17 bytes, for 16 characters and the terminator. Index 9 gives day 10 at 17:33,
// from 8 + 9 and 153 % 60.
void ReceivedText(int index, char* text)
{
    wsprintfA(text, "2026-12-%02d %02d:%02d", 1 + index, 8 + index % 10, (index * 17) % 60);
}

void MarkAllRead()
{
    for (bool& flag : unread) flag = false;
}

void SetUnread(int index, bool isUnread) { unread[index] = isUnread; }

// An index out of range, such as -1 for no message, counts as read. SetUnread does no such check
// and needs an index below messageCount.
bool IsUnread(int index)
{
    return index >= 0 && index < messageCount && unread[index];
}

int NextUnreadAfter(int index)
{
    // Going up to messageCount tries the starting message itself last, so it is found when it
    // alone is unread. With 20 messages, index 19 goes on to 40 % 20 = 0.
    for (int step = 1; step <= messageCount; ++step) {
        int next = (index + step + messageCount) % messageCount;  // from the top after -1
        if (unread[next]) return next;
    }
    return -1;
}
