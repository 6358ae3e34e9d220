#include "settings/DialogKeys.h"

namespace {

HHOOK getMessageHook;
HWND keyDialog;

bool IsKeyFor(const MSG& message, HWND dialog)
{
    return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST &&
           (message.hwnd == dialog || IsChild(dialog, message.hwnd));
}

// Sees every message the thread's loops take from the queue. A key for the
// dialog is handled as IsDialogMessage handles it, and the loop that took it
// gets WM_NULL instead, so that it is not handled a second time. Peeks that
// leave the message in the queue are passed over: it comes again when taken.
LRESULT CALLBACK HandDialogKey(int code, WPARAM removal, LPARAM lParam)
{
    MSG& message = *reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && removal == PM_REMOVE && keyDialog && IsKeyFor(message, keyDialog) &&
        IsDialogMessageW(keyDialog, &message)) {
        message.message = WM_NULL;
    }
    // The handle is not looked at by the platform, so this holds even when
    // the key closed the dialog and took the hook along.
    return CallNextHookEx(getMessageHook, code, removal, lParam);
}

}  // namespace

bool HandDialogKeysTo(HWND dialog)
{
    StopHandingDialogKeys();
    getMessageHook = SetWindowsHookExW(WH_GETMESSAGE, HandDialogKey, NULL, GetCurrentThreadId());
    keyDialog = getMessageHook ? dialog : NULL;
    return getMessageHook != NULL;
}

void StopHandingDialogKeys()
{
    keyDialog = NULL;
    if (!getMessageHook) return;
    UnhookWindowsHookEx(getMessageHook);
    getMessageHook = NULL;
}
