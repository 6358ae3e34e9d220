// Thread-local mouse and keyboard hooks on the client's user-interface thread,
// which turn Backspace, Alt+Left/Alt+Right, the mouse's native inputs (the
// middle button's release, the side buttons, the tilt wheel) and gestures
// drawn with the right button, each in the role its user chose, into
// navigation.
#pragma once

#include <windows.h>

// Hooks the calling thread's mouse and keyboard input. True when both hooks
// are in place; on false, whichever one was installed is still installed.
bool InstallInputHooks();

// Removes whichever hooks are installed. Safe to call again.
void RemoveInputHooks();

// The hook procedures themselves, which the benchmark also calls directly.
// Entry points that may release the module held by a box (host/ModuleHold.h).
extern "C" LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam);
extern "C" LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
