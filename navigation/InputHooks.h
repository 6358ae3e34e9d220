// Thread-local mouse and keyboard hooks on the client's user-interface thread,
// which turn a middle-button release, Backspace, Alt+Left/Alt+Right and the
// mouse's native side buttons into navigation.
#pragma once

#include <windows.h>

// Null while not installed.
extern HHOOK mouseHook;
extern HHOOK keyboardHook;

// Whether the last press of each side button (XBUTTON1, XBUTTON2) made or
// was refused a mail-list step, so that its release is swallowed too.
extern bool sideButtonClaimed[2];

// Hooks the calling thread's mouse and keyboard input. True when both hooks
// are in place; on false, whichever one was installed is still installed.
bool InstallInputHooks();

// Removes whichever hooks are installed. Safe to call again.
void RemoveInputHooks();

LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
