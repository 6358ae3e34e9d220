// The stand-in's mailbox: the messages behind its list, and which of them
// are unread. Plain data: the windows show it.
#pragma once

struct MailboxMessage {
    const char* from;
    const char* subject;
    const char* body;
};

int MailboxCount();
const MailboxMessage& MailboxMessageAt(int index);
// When the message came: a day of December, oldest first.
void ReceivedText(int index, char* text);

// Every message starts read.
void MarkAllRead();
void SetUnread(int index, bool unread);
bool IsUnread(int index);
// The next unread message after the given one (-1 for the top), wrapping
// around; -1 when none is unread.
int NextUnreadAfter(int index);
