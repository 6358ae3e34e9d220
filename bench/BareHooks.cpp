/*
 * Forwards mouse and keyboard events unchanged, using handles the benchmark sets.
 */
#include "BareHooks.h"

HHOOK bareMouseHook;
HHOOK bareKeyboardHook;

LRESULT CALLBACK BareMouseHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    // The next hook's result is returned, so its verdict stands.
    return CallNextHookEx(bareMouseHook, code, wParam, lParam);
}

LRESULT CALLBACK BareKeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(bareKeyboardHook, code, wParam, lParam);
}
