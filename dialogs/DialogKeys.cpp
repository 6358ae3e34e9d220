#include "dialogs/DialogKeys.h"

#include "host/ModuleHold.h"

// Named in C for the hook's ending, which passes every message on.
extern "C" HHOOK getMessageHook;
HHOOK getMessageHook;

namespace {

// How many dialogs get their keys; the hook is in place while any does.
int keyDialogs;
// Marks each such dialog, so that the hook knows its keys from any other
// window's, however many dialogs are open; the mark holds the dialog's key
// taker, or TakesNoKey.
const wchar_t keysProperty[] = L"bkPalvenor.DialogKeys";

bool TakesNoKey(HWND, const MSG&)
{
    return false;
}

DialogKeyTaker TakerOf(HWND dialog)
{
    return reinterpret_cast<DialogKeyTaker>(GetPropW(dialog, keysProperty));
}

// The dialog the message is a key for (it is for the dialog or one of its
// controls), or null.
HWND KeyDialogOf(const MSG& message)
{
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST || !message.hwnd)
        return NULL;
    HWND dialog = GetAncestor(message.hwnd, GA_ROOT);
    return dialog && GetPropW(dialog, keysProperty) ? dialog : NULL;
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
    if (!dialog) return passToNextHook;
    HoldModuleWhileHandling();
    // A disabled dialog, waiting for one of its own, takes no keys: Enter
    // or Space there would press its buttons behind the other's back.
    if (!IsWindowEnabled(dialog) ||
        (!IsMenuOpen() && (TakerOf(dialog)(dialog, message) || IsDialogMessageW(dialog, &message))))
        message.message = WM_NULL;
    return passToNextHook;
}

// IsDialogMessage calls the dialog procedure, which may show a warning. The
// handle that the ending passes on is not looked at by the platform, so the
// passing holds even when the key closed the dialog and took the hook along.
HOOK_ENTRY_RELEASING_HELD_MODULE(DialogKeysHookProc, HandDialogKey, getMessageHook);
// Defined in assembly by the line above.
extern "C" LRESULT CALLBACK DialogKeysHookProc(int code, WPARAM removal, LPARAM lParam);

bool HandDialogKeysTo(HWND dialog, DialogKeyTaker taker)
{
    if (!taker) taker = TakesNoKey;
    if (!getMessageHook)
        getMessageHook =
            SetWindowsHookExW(WH_GETMESSAGE, DialogKeysHookProc, NULL, GetCurrentThreadId());
    if (getMessageHook && SetPropW(dialog, keysProperty, reinterpret_cast<HANDLE>(taker))) {
        ++keyDialogs;
        return true;
    }
    if (keyDialogs == 0 && getMessageHook) {
        UnhookWindowsHookEx(getMessageHook);
        getMessageHook = NULL;
    }
    return false;
}

void StopHandingDialogKeysTo(HWND dialog)
{
    if (!RemovePropW(dialog, keysProperty) || --keyDialogs > 0) return;
    UnhookWindowsHookEx(getMessageHook);
    getMessageHook = NULL;
}
