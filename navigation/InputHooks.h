// Thread-local mouse and keyboard hooks on the client's user-interface thread,
// which turn a middle-button release, Backspace and Alt+Left/Alt+Right into
// navigation.
#pragma once

#include <windows.h>

// Null while not installed.
extern HHOOK mouseHook;
extern HHOOK keyboardHook;

// Hooks the calling thread's mouse and keyboard input. True when both hooks
// are in place; on false, whichever one was installed is still installed.
bool InstallInputHooks();

// Removes whichever hooks are installed. Safe to call again.
void RemoveInputHooks();

LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
