// Calls a WINAPI function the way compiled code does, and tells how it left
// the caller's stack: entry points whose endings are written by hand in
// assembly must leave it exactly as a compiled function would.
#pragma once

#include <windows.h>

struct StackAfterCall {
    DWORD result;
    // How far the stack pointer ended up from where it was before the
    // arguments were pushed: 0 when the callee popped exactly its arguments.
    int offset;
    // Whether the word of the caller's frame just above the arguments (and
    // above the return address, when there are none) kept its value.
    bool frameIntact;
};

// Calls proc, a WINAPI function of count 32-bit arguments.
StackAfterCall CallCheckingStack(FARPROC proc, const DWORD* arguments, DWORD count);
