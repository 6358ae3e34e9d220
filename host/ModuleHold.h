// Message boxes that the client may unload the plug-in from under.
//
// While a box of the plug-in is open the client's windows stay usable, and a
// client that exits from inside the box's modal loop calls BKC_OnExit and
// unloads the plug-in there and then. When the box closed, MessageBoxW would
// return into a module that is no longer mapped. So each box holds a
// reference to the module while it is open. The reference cannot simply be
// dropped with FreeLibrary when the box returns: if the client has let go
// meanwhile, that call unmaps the module under the code that made it. It is
// dropped instead by the entry point that the platform or the client called,
// on its way out, by handing its return over to FreeLibrary: the module goes,
// if it is to go, only once no frame of its own is left on the stack. The
// unload notification then runs on this thread as for any unload.
//
// Entry points nest: the dialog-keys hook calls the dialog procedure through
// IsDialogMessage, and a client's service called from an input hook may run
// a modal loop that calls the dialog procedure. So every entry point below
// which a held box may be shown counts how deep the module is entered, and
// only the outermost one, on its way out, releases what the boxes held; an
// inner one returns normally, into the frame of the module that called it.
#pragma once

#include <windows.h>

// MessageBoxW with the module held until the outermost entry point made with
// ENTRY_RELEASING_HELD_MODULE returns. Only code called from such an entry
// point may show it.
int MessageBoxHoldingModule(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

// Called by every entry point made with ENTRY_RELEASING_HELD_MODULE: on its
// way in, and on its way out. The way out gives the module to release, once
// for all the boxes that held it, when this was the outermost entry and a box
// held the module; otherwise null.
extern "C" void WINAPI EnterModule();
extern "C" HMODULE WINAPI LeaveModule();

// Defines the WINAPI function ENTRY, taking ARGUMENT_BYTES bytes of
// arguments, which calls BODY (a WINAPI function of the same arguments,
// declared extern "C") and returns its result. When a box shown during the
// call held the module and this is the outermost entry, ENTRY returns
// through FreeLibrary instead: RESULT is ENTRY_RESULT_ZERO for an entry that
// then returns 0, ENTRY_RESULT_TRUE for one that then returns TRUE. Written
// in assembly because only a jump, not a call, leaves no frame of the module
// behind.
#define ENTRY_RELEASING_HELD_MODULE(ENTRY, BODY, ARGUMENT_BYTES, RESULT)      \
    asm(".text\n"                                                          \
        ".globl _" #ENTRY "@" #ARGUMENT_BYTES "\n"                        \
        "_" #ENTRY "@" #ARGUMENT_BYTES ":\n"                              \
        "    call _EnterModule@0\n"                                        \
        /* The caller's arguments again, for the body. */                   \
        ".rept " #ARGUMENT_BYTES " / 4\n"                                  \
        "    pushl " #ARGUMENT_BYTES "(%esp)\n"                            \
        ".endr\n"                                                          \
        "    call _" #BODY "@" #ARGUMENT_BYTES "\n"                        \
        "    pushl %eax\n"                                                 \
        "    call _LeaveModule@0\n"                                        \
        "    testl %eax, %eax\n"                                           \
        "    jnz 1f\n"                                                     \
        "    popl %eax\n"                                                  \
        "    ret $" #ARGUMENT_BYTES "\n"                                   \
        "1:  popl %edx\n"                                                  \
        /* %eax: the module; (%esp): the caller's return address. */        \
        "    movl (%esp), %ecx\n" RESULT(ARGUMENT_BYTES))

// FreeLibrary(module) returns straight to the caller, popping the arguments
// the caller pushed: its own result, TRUE, is the entry's.
#define ENTRY_RESULT_TRUE(ARGUMENT_BYTES)                                   \
    "    leal " #ARGUMENT_BYTES "-4(%esp), %esp\n"                          \
    "    movl %ecx, (%esp)\n"                                               \
    "    movl %eax, 4(%esp)\n"                                              \
    "    jmp *__imp__FreeLibrary@4\n"

// FreeLibrary(module) returns into IsWindow(NULL), which returns 0 to the
// caller, popping the arguments the caller pushed.
#define ENTRY_RESULT_ZERO(ARGUMENT_BYTES)                                   \
    "    leal " #ARGUMENT_BYTES "-12(%esp), %esp\n"                         \
    "    movl __imp__IsWindow@4, %edx\n"                                    \
    "    movl %edx, (%esp)\n"                                               \
    "    movl %eax, 4(%esp)\n"                                              \
    "    movl %ecx, 8(%esp)\n"                                              \
    "    movl $0, 12(%esp)\n"                                               \
    "    jmp *__imp__FreeLibrary@4\n"
