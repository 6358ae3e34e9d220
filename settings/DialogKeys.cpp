#include "settings/DialogKeys.h"

#include "host/ModuleHold.h"

namespace {

HHOOK getMessageHook;
// The open dialogs, null in the slots that none fills.
HWND keyDialogs[2];

bool IsKeyFor(const MSG& message, HWND dialog)
{
    return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST &&
           (message.hwnd == dialog || IsChild(dialog, message.hwnd));
}

// The dialog the message is a key for, or null.
HWND KeyDialogOf(const MSG& message)
{
    for (HWND dialog : keyDialogs)
        if (dialog && IsKeyFor(message, dialog)) return dialog;
    return NULL;
}

// While a menu is open (the dialog's system menu after Alt+Space, say), its
// own loop takes the keys, and they are the menu's.
bool IsMenuOpen()
{
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE);
}

}  // namespace

// Sees every message the thread's loops take from the queue. A key for the
// dialog is handled as IsDialogMessage handles it, and the loop that took it
// gets WM_NULL instead, so that it is not handled a second time. Peeks that
// leave the message in the queue are passed over: it comes again when taken.
ENTRY_BODY LRESULT CALLBACK HandDialogKey(int code, WPARAM removal, LPARAM lParam)
{
    MSG& message = *reinterpret_cast<MSG*>(lParam);
    HWND dialog = code == HC_ACTION && removal == PM_REMOVE ? KeyDialogOf(message) : NULL;
    if (dialog && !IsMenuOpen() && IsDialogMessageW(dialog, &message)) message.message = WM_NULL;
    // The handle is not looked at by the platform, so this holds even when
    // the key closed the dialog and took the hook along.
    return CallNextHookEx(getMessageHook, code, removal, lParam);
}

// IsDialogMessage calls the dialog procedure, which may show a warning; the
// platform ignores what a WH_GETMESSAGE hook returns.
ENTRY_RELEASING_HELD_MODULE(DialogKeysHookProc, HandDialogKey, 12, ENTRY_RESULT_ZERO);
// Defined in assembly by the line above.
extern "C" LRESULT CALLBACK DialogKeysHookProc(int code, WPARAM removal, LPARAM lParam);

bool HandDialogKeysTo(HWND dialog)
{
    if (!getMessageHook) {
        getMessageHook =
            SetWindowsHookExW(WH_GETMESSAGE, DialogKeysHookProc, NULL, GetCurrentThreadId());
        if (!getMessageHook) return false;
    }
    for (HWND& slot : keyDialogs) {
        if (slot) continue;
        slot = dialog;
        return true;
    }
    return false;
}

void StopHandingDialogKeysTo(HWND dialog)
{
    bool anyLeft = false;
    for (HWND& slot : keyDialogs) {
        if (slot == dialog) slot = NULL;
        anyLeft = anyLeft || slot;
    }
    if (anyLeft || !getMessageHook) return;
    UnhookWindowsHookEx(getMessageHook);
    getMessageHook = NULL;
}
