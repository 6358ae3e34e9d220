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

// The entry points below are written in GNU-style assembly for 32-bit x86,
// as GCC and clang (MinGW-w64's or LLVM's) compile it.
#if !defined(__GNUC__) || !defined(__i386__)
#error "bkPalvenor's entry points need GNU-style i386 assembly: build with GCC or clang for 32-bit Windows"
#endif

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

// A broken rule of the hold (a held box outside every entry point, a way out
// without a way in) raises this exception: the module would otherwise be
// released with its own frames still on the stack, or never.
const DWORD holdRuleBroken = 0xE0B0DE01;

// Declares the body that an entry point calls: only the assembly below calls
// it, so it is marked used, lest the linker's dead-code stripping or
// link-time optimisation drop it.
#define ENTRY_BODY extern "C" __attribute__((used))

// The symbol of a WINAPI (stdcall) function, as the compiler decorates it.
#define STDCALL_SYMBOL(NAME, ARGUMENT_BYTES) "_" #NAME "@" #ARGUMENT_BYTES

// Defines the WINAPI function ENTRY, taking ARGUMENT_BYTES bytes of
// arguments, which calls BODY (declared with ENTRY_BODY, WINAPI, with the
// same arguments) and returns its result. When a box shown during the call
// held the module and this is the outermost entry, ENTRY returns through
// FreeLibrary instead: RESULT is ENTRY_RESULT_ZERO for an entry that then
// returns 0, ENTRY_RESULT_TRUE for one that then returns TRUE. Written in
// assembly because only a jump, not a call, leaves no frame of the module
// behind.
#define ENTRY_RELEASING_HELD_MODULE(ENTRY, BODY, ARGUMENT_BYTES, RESULT)                  \
    ENTRY_THUNK(STDCALL_SYMBOL(ENTRY, ARGUMENT_BYTES), STDCALL_SYMBOL(BODY, ARGUMENT_BYTES), \
                #ARGUMENT_BYTES, RESULT(ARGUMENT_BYTES))

// On entry, the stack holds the caller's return address at (%esp) and the
// arguments above it. The arguments are pushed again for the body; the
// body's result waits on the stack while LeaveModule runs.
#define ENTRY_THUNK(ENTRY, BODY, ARGUMENT_BYTES, ENDING)                         \
    asm(".text\n"                                                              \
        ".globl " ENTRY "\n"                                                   \
        ".def " ENTRY "; .scl 2; .type 32; .endef\n" /* a function symbol */   \
        ENTRY ":\n"                                                            \
        "    call _EnterModule@0\n"                                            \
        ".rept " ARGUMENT_BYTES " / 4\n"                                       \
        "    pushl " ARGUMENT_BYTES "(%esp)\n"                                 \
        ".endr\n"                                                              \
        "    call " BODY "\n"                                                  \
        "    pushl %eax\n"                                                     \
        "    call _LeaveModule@0\n"                                            \
        "    testl %eax, %eax\n"                                               \
        "    jnz 1f\n"                                                         \
        "    popl %eax\n"                                                      \
        "    ret $" ARGUMENT_BYTES "\n"                                        \
        "1:  popl %edx\n"                                                      \
        /* %eax: the module; %ecx: the caller's return address, at (%esp). */   \
        "    movl (%esp), %ecx\n" ENDING)

// FreeLibrary(module) returns straight to the caller, popping the arguments
// the caller pushed: its own result, TRUE, is the entry's. With N argument
// bytes, the caller's frame as it was (left) and as FreeLibrary gets it:
//
//   N(%esp)    last argument       <- 4(%esp) after: the module
//   N-4(%esp)  an argument or the  <- (%esp) after: the caller's return
//              return address         address
//   ...
//   (%esp)     return address
//
// FreeLibrary is stdcall with one argument: its ret $4 leaves %esp N+4
// above where it was, as the entry's own ret $N would.
#define ENTRY_RESULT_TRUE(ARGUMENT_BYTES)                                   \
    "    leal " #ARGUMENT_BYTES "-4(%esp), %esp\n"                          \
    "    movl %ecx, (%esp)\n"                                               \
    "    movl %eax, 4(%esp)\n"                                              \
    "    jmp *__imp__FreeLibrary@4\n"

// FreeLibrary(module) returns into IsWindow(NULL), which returns 0 to the
// caller, popping the arguments the caller pushed. IsWindow serves as the
// trampoline because it is a stdcall function of one argument that the
// module imports anyway, that returns 0 for a null window, and that has no
// effect: the result 0 is made outside the module. Four words are laid
// from N-12(%esp) up, ending where the last argument was:
//
//   N(%esp)    0, IsWindow's argument
//   N-4(%esp)  the caller's return address, IsWindow's
//   N-8(%esp)  the module, FreeLibrary's argument
//   N-12(%esp) IsWindow, FreeLibrary's return address   <- %esp
//
// FreeLibrary's ret $4 and IsWindow's leave %esp N+4 above where it was, as
// the entry's own ret $N would.
#define ENTRY_RESULT_ZERO(ARGUMENT_BYTES)                                   \
    "    leal " #ARGUMENT_BYTES "-12(%esp), %esp\n"                         \
    "    movl __imp__IsWindow@4, %edx\n"                                    \
    "    movl %edx, (%esp)\n"                                               \
    "    movl %eax, 4(%esp)\n"                                              \
    "    movl %ecx, 8(%esp)\n"                                              \
    "    movl $0, 12(%esp)\n"                                               \
    "    jmp *__imp__FreeLibrary@4\n"
