// Hooks that only pass every event on: the least any hook can cost.
#pragma once

#include <windows.h>

extern HHOOK bareMouseHook;
extern HHOOK bareKeyboardHook;

LRESULT CALLBACK BareMouseHookProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK BareKeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
