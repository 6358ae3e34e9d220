// Code of the client's own that runs inside the calls a plug-in makes into
// it, for a test to run there what a client may do, such as ending the
// plug-in.
#include "StandInHost.h"

#include "StandInWindowsInternal.h"

#include <utility>

namespace {

const int placeCount = static_cast<int>(ClientCode::laterMessageHook) + 1;
std::function<void()> waiting[placeCount];

bool IsWaiting(ClientCode place)
{
    return static_cast<bool>(waiting[static_cast<int>(place)]);
}

// The client's hooks: the low-level ones and the watch only
// while an action waits for them, the others while the client's windows
// exist.
HHOOK lowLevelKeyboardHook;
HHOOK lowLevelMouseHook;
HHOOK windowWatch;
HHOOK mouseHook;
HHOOK keyboardHook;
HHOOK messageHook;

void Unhook(HHOOK& hook)
{
    if (hook) UnhookWindowsHookEx(hook);
    hook = NULL;
}

LRESULT CALLBACK LowLevelKeyboardHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        Unhook(lowLevelKeyboardHook);
        RunClientCodeAt(ClientCode::lowLevelKey);
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

LRESULT CALLBACK LowLevelMouseHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        Unhook(lowLevelMouseHook);
        RunClientCodeAt(ClientCode::lowLevelMouse);
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

// Watches for the messages of its places, while any of them waits.
LRESULT CALLBACK WindowWatch(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION) {
        if (sent.message == WM_ENABLE && sent.wParam) RunClientCodeAt(ClientCode::windowEnabled);
        if (sent.message == WM_CAPTURECHANGED) RunClientCodeAt(ClientCode::captureChanged);
        if (sent.message == WM_SHOWWINDOW && !sent.wParam) RunClientCodeAt(ClientCode::windowHidden);
        if (!IsWaiting(ClientCode::windowEnabled) && !IsWaiting(ClientCode::captureChanged) &&
            !IsWaiting(ClientCode::windowHidden))
            Unhook(windowWatch);
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

LRESULT CALLBACK ClientMouseHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) RunClientCodeAt(ClientCode::laterMouseHook);
    return CallNextHookEx(NULL, code, wParam, lParam);
}

LRESULT CALLBACK ClientKeyboardHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) RunClientCodeAt(ClientCode::laterKeyboardHook);
    return CallNextHookEx(NULL, code, wParam, lParam);
}

// Whether the message is a key for a dialog, or a control of one, or what
// a hook before this one made of such a key when it handled it: WM_NULL.
bool IsKeyForADialog(const MSG& message)
{
    bool key = message.message == WM_NULL ||
               (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST);
    if (!key) return false;
    char className[16] = "";
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : NULL;
    return root && GetClassNameA(root, className, sizeof className) &&
           lstrcmpA(className, "#32770") == 0;
}

LRESULT CALLBACK ClientMessageHook(int code, WPARAM removal, LPARAM lParam)
{
    const MSG& message = *reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && removal == PM_REMOVE && IsKeyForADialog(message))
        RunClientCodeAt(ClientCode::laterMessageHook);
    return CallNextHookEx(NULL, code, removal, lParam);
}

}  // namespace

void StandInRunOnce(ClientCode place, std::function<void()> action)
{
    waiting[static_cast<int>(place)] = std::move(action);
    DWORD thread = GetCurrentThreadId();
    if (place == ClientCode::lowLevelKey && !lowLevelKeyboardHook)
        lowLevelKeyboardHook =
            SetWindowsHookExA(WH_KEYBOARD_LL, LowLevelKeyboardHook, GetModuleHandleA(NULL), 0);
    if (place == ClientCode::lowLevelMouse && !lowLevelMouseHook)
        lowLevelMouseHook =
            SetWindowsHookExA(WH_MOUSE_LL, LowLevelMouseHook, GetModuleHandleA(NULL), 0);
    bool watched = place == ClientCode::windowEnabled || place == ClientCode::captureChanged ||
                   place == ClientCode::windowHidden;
    if (watched && !windowWatch) windowWatch = SetWindowsHookExA(WH_CALLWNDPROC, WindowWatch, NULL, thread);
}

void RunClientCodeAt(ClientCode place)
{
    std::function<void()> action = std::move(waiting[static_cast<int>(place)]);
    waiting[static_cast<int>(place)] = nullptr;
    if (action) action();
}

void InstallClientHooks()
{
    DWORD thread = GetCurrentThreadId();
    mouseHook = SetWindowsHookExA(WH_MOUSE, ClientMouseHook, NULL, thread);
    keyboardHook = SetWindowsHookExA(WH_KEYBOARD, ClientKeyboardHook, NULL, thread);
    messageHook = SetWindowsHookExA(WH_GETMESSAGE, ClientMessageHook, NULL, thread);
}

void RemoveClientHooks()
{
    for (HHOOK* hook : {&lowLevelKeyboardHook, &lowLevelMouseHook, &windowWatch, &mouseHook,
                        &keyboardHook, &messageHook})
        Unhook(*hook);
    for (std::function<void()>& action : waiting) action = nullptr;
}
