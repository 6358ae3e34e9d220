// Thread-local mouse and keyboard hooks on the client's user-interface thread,
// which turn a middle-button release, Backspace, Alt+Left/Alt+Right and the
// mouse's native side buttons into navigation.
#pragma once

#include <windows.h>

// Hooks the calling thread's mouse and keyboard input. True when both hooks
// are in place; on false, whichever one was installed is still installed.
bool InstallInputHooks();

// Removes whichever hooks are installed. Safe to call again.
void RemoveInputHooks();

// The hook procedures themselves, which the benchmark also calls directly.
LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
