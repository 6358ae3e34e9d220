// Thread-local mouse and keyboard hooks on the client's user-interface
// thread: each message they look at becomes an event on the input road.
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
