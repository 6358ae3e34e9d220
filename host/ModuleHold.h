// Handling that the client may unload the plug-in from under.
//
// Almost any platform call the plug-in makes while handling a message may
// run the client's code (its services, a message to its windows, a focus
// change, a box, SendInput, WindowFromPoint, EnableWindow, CallNextHookEx),
// and the client may end and unload the plug-in there. So each entry point
// holds the module for its whole handling, from the moment it knows the
// message is one it handles, and drops the hold on its way out by handing
// its return to FreeLibrary: the module goes only once no frame of its own
// is left on the stack. A hook that passes input on jumps into
// CallNextHookEx for the same reason.
//
// Entry points nest (a dialog procedure called from a hook, a modal loop of
// the client's inside an action), so only the outermost one releases; one
// that an exception took off the stack is known by its stack pointer and no
// longer counted. The module runs on the thread that loaded it; an entry
// point on another thread breaks a rule of the hold.
#pragma once

#include <windows.h>

// The entry points below are written in GNU-style assembly for 32-bit x86,
// as GCC and clang (MinGW-w64's or LLVM's) compile it.
#if !defined(__GNUC__) || !defined(__i386__)
#error "bkPalvenor's entry points need GNU-style i386 assembly: build with GCC or clang for 32-bit Windows"
#endif

// Records the calling thread as the module's own, at the load. A program
// that holds itself (the tests) has its first entry point's thread recorded.
void RecordModuleThread();

// Holds the module until the outermost entry point made with
// ENTRY_RELEASING_HELD_MODULE or HOOK_ENTRY_RELEASING_HELD_MODULE returns:
// called by the handling of each message that the module handles, before
// its first platform call. Only code called from such an entry point may
// hold it.
void HoldModuleWhileHandling();

// Called by every entry point made with ENTRY_RELEASING_HELD_MODULE, with
// the entry point's stack pointer as it was called: on its way in, and on
// its way out. The way out gives the module to release, once for all the
// calls that held it, when this was the outermost entry and a call held the
// module; otherwise null.
extern "C" void WINAPI EnterModule(ULONG_PTR stackPointer);
extern "C" HMODULE WINAPI LeaveModule(ULONG_PTR stackPointer);

// A broken rule of the hold (a hold outside every entry point, a way out
// without a way in, an entry point on another thread) is raised as this
// exception, for a debugger and the tests; if nothing else takes it, the
// module goes on, and keeps itself mapped rather than drop a reference left
// in doubt.
const DWORD holdRuleBroken = 0xE0B0DE01;

// Declares the body that an entry point calls: only the assembly below calls
// it, so it is marked used, lest the linker's dead-code stripping or
// link-time optimisation drop it.
#define ENTRY_BODY extern "C" __attribute__((used))

// The name that a WINAPI (stdcall) function of that many argument bytes has
// in the object files: _NAME@BYTES.
#define STDCALL_NAME(NAME, ARGUMENT_BYTES) "_" #NAME "@" #ARGUMENT_BYTES

// Defines the WINAPI function ENTRY, taking ARGUMENT_BYTES bytes of
// arguments, which calls BODY (declared with ENTRY_BODY, WINAPI, with the
// same arguments) and returns its result. When the body held the module
// and this is the outermost entry, ENTRY returns through
// FreeLibrary instead: RESULT is ENTRY_RESULT_ZERO for an entry that then
// returns 0, ENTRY_RESULT_TRUE for one that then returns TRUE, and
// ENTRY_RESULT_OF_BODY for one that returns what the body returned. Written in
// assembly because only a jump, not a call, leaves no frame of the module
// behind.
//
// On entry, the stack holds the caller's return address at (%esp) and the
// arguments above it. EnterModule gets that %esp (pushl %esp pushes the
// value from before the push). The body's result waits on the stack while
// LeaveModule runs, and LeaveModule gets the entry's %esp again, 4 above the
// result. The unwind information (the .cfi lines, each after the
// instruction that moves %esp) lets a debugger walk from the body through
// the entry to its caller; the endings, which move the return address, are
// left out of it.
#define ENTRY_TAKING_ITS_WAY_OUT(ENTRY, BODY, ARGUMENT_BYTES)                               \
        ".text\n"                                                                            \
        ".globl " STDCALL_NAME(ENTRY, ARGUMENT_BYTES) "\n"                                   \
        ".def " STDCALL_NAME(ENTRY, ARGUMENT_BYTES) "; .scl 2; .type 32; .endef\n" /* a function */ \
        ".p2align 4, 0x90\n"                                                                 \
        STDCALL_NAME(ENTRY, ARGUMENT_BYTES) ":\n"                                            \
        ".cfi_startproc\n"                                                                  \
        "    pushl %esp\n"                                                                   \
        ".cfi_adjust_cfa_offset 4\n"                                                         \
        "    call _EnterModule@4\n"                                                          \
        ".cfi_adjust_cfa_offset -4\n"                                                        \
        /* Each push lowers %esp by 4, so the same N(%esp) names the argument */             \
        /* before the one just pushed: the last is pushed first, as a call's. */             \
        ".rept " #ARGUMENT_BYTES " / 4\n"                                                    \
        "    pushl " #ARGUMENT_BYTES "(%esp)\n"                                              \
        ".cfi_adjust_cfa_offset 4\n"                                                         \
        ".endr\n"                                                                            \
        /* The decorated name holds the body's argument bytes: a body that */                \
        /* takes other arguments than the entry is not found by the linker. */               \
        "    call " STDCALL_NAME(BODY, ARGUMENT_BYTES) "\n"                                   \
        ".cfi_adjust_cfa_offset -" #ARGUMENT_BYTES "\n"                                      \
        "    pushl %eax\n"                                                                   \
        ".cfi_adjust_cfa_offset 4\n"                                                         \
        "    leal 4(%esp), %ecx\n"                                                           \
        "    pushl %ecx\n"                                                                   \
        ".cfi_adjust_cfa_offset 4\n"                                                         \
        "    call _LeaveModule@4\n"                                                          \
        ".cfi_adjust_cfa_offset -4\n"                                                        \
        "    testl %eax, %eax\n"                                                             \
        "    jnz 1f\n"

// The endings. On the way out without a release the body's result is on
// the stack; with one, label 1 pops it into %edx, with the module in %eax
// and the caller's return address in %ecx, at (%esp).
#define ENTRY_RELEASING_HELD_MODULE(ENTRY, BODY, ARGUMENT_BYTES, RESULT)   \
    asm(ENTRY_TAKING_ITS_WAY_OUT(ENTRY, BODY, ARGUMENT_BYTES)             \
        "    popl %eax\n"                                                  \
        ".cfi_adjust_cfa_offset -4\n"                                      \
        "    ret $" #ARGUMENT_BYTES "\n"                                   \
        ".cfi_endproc\n"                                                   \
        "1:  popl %edx\n"                                                  \
        "    movl (%esp), %ecx\n" RESULT(ARGUMENT_BYTES))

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

// FreeLibrary(module) returns into SetLastError(result), which returns into
// GetLastError(), which returns the body's result to the caller: the last
// error is the one value that a function outside the module both takes and
// gives back. (The caller of an entry point reads no error code of it: a
// hook's or a dialog procedure's result is its only answer.) Five words are
// laid from N-16(%esp) up, ending where the last argument was:
//
//   N(%esp)    the caller's return address, GetLastError's
//   N-4(%esp)  the result, SetLastError's argument
//   N-8(%esp)  GetLastError, SetLastError's return address
//   N-12(%esp) the module, FreeLibrary's argument
//   N-16(%esp) SetLastError, FreeLibrary's return address  <- %esp
//
// The two ret $4 and GetLastError's ret leave %esp N+4 above where it was,
// as the entry's own ret $N would. %edx holds the result.
#define ENTRY_RESULT_OF_BODY(ARGUMENT_BYTES)                                \
    "    leal " #ARGUMENT_BYTES "-16(%esp), %esp\n"                         \
    "    movl %eax, 4(%esp)\n"                                              \
    "    movl %edx, 12(%esp)\n"                                             \
    "    movl %ecx, 16(%esp)\n"                                             \
    "    movl __imp__SetLastError@4, %eax\n"                                \
    "    movl %eax, (%esp)\n"                                               \
    "    movl __imp__GetLastError@0, %eax\n"                                \
    "    movl %eax, 8(%esp)\n"                                              \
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

// What a hook's body returns to pass the input on to the later hooks: its
// entry then answers what CallNextHookEx answers. One value, for the code
// and for the endings below.
#define PASS_TO_NEXT_HOOK -1
const LRESULT passToNextHook = PASS_TO_NEXT_HOOK;
#define ENTRY_TEXT(VALUE) #VALUE
#define ENTRY_TEXT_OF(VALUE) ENTRY_TEXT(VALUE)

// Defines the hook procedure ENTRY (code, wParam, lParam) which calls BODY,
// as ENTRY_RELEASING_HELD_MODULE does with ENTRY_RESULT_OF_BODY. When the
// body returns passToNextHook, ENTRY jumps into CallNextHookEx with the
// caller's arguments and the hook's handle, the variable HOOK (an
// extern "C" HHOOK, read before the module may go), pushed in front: the
// later hooks run, and CallNextHookEx returns straight to the caller, with
// no frame of the module left below them; with a release due, through
// FreeLibrary first.
#define HOOK_ENTRY_RELEASING_HELD_MODULE(ENTRY, BODY, HOOK)                         \
    asm(ENTRY_TAKING_ITS_WAY_OUT(ENTRY, BODY, 12)                                 \
        "    popl %eax\n"                                                          \
        ".cfi_adjust_cfa_offset -4\n"                                              \
        "    cmpl $" ENTRY_TEXT_OF(PASS_TO_NEXT_HOOK) ", %eax\n"                   \
        "    je 2f\n"                                                              \
        "    ret $12\n"                                                            \
        ".cfi_endproc\n"                                                           \
        "1:  popl %edx\n"                                                          \
        "    movl (%esp), %ecx\n"                                                  \
        "    cmpl $" ENTRY_TEXT_OF(PASS_TO_NEXT_HOOK) ", %edx\n"                   \
        "    je 3f\n" ENTRY_RESULT_OF_BODY(12)                                     \
        "2:  movl (%esp), %ecx\n"                                                  \
        ENTRY_PASSING_ON(HOOK)                                                    \
        "3:  " ENTRY_RELEASING_INTO_NEXT_HOOK(HOOK))

// CallNextHookEx(HOOK, code, wParam, lParam), with the caller's return
// address in %ecx: one word more below the caller's frame.
//
//   12(%esp)  lParam               <- 16(%esp) after
//   ...
//   4(%esp)   code                 <- 8(%esp) after
//   (%esp)    return address       <- 4(%esp) after: HOOK
//                                  <- (%esp) after: the return address
//
// CallNextHookEx's ret $16 leaves %esp 16 above where it was, as the
// entry's own ret $12 would.
#define ENTRY_PASSING_ON(HOOK)                                              \
    "    leal -4(%esp), %esp\n"                                             \
    "    movl %ecx, (%esp)\n"                                               \
    "    movl _" #HOOK ", %ecx\n"                                           \
    "    movl %ecx, 4(%esp)\n"                                              \
    "    jmp *__imp__CallNextHookEx@16\n"

// FreeLibrary(module) returns into CallNextHookEx(HOOK, code, wParam,
// lParam), which returns to the caller. Three words are laid below the
// caller's frame, and the return address's place takes HOOK:
//
//   4(%esp)    code, CallNextHookEx's second argument
//   (%esp)     HOOK, its first                       (12(%esp) after)
//   -4(%esp)   the caller's return address, its own  (8(%esp) after)
//   -8(%esp)   the module, FreeLibrary's argument    (4(%esp) after)
//   -12(%esp)  CallNextHookEx, FreeLibrary's return address  <- %esp
//
// FreeLibrary's ret $4 and CallNextHookEx's ret $16 leave %esp 16 above
// where it was, as the entry's own ret $12 would.
#define ENTRY_RELEASING_INTO_NEXT_HOOK(HOOK)                                \
    "    leal -12(%esp), %esp\n"                                            \
    "    movl %eax, 4(%esp)\n"                                              \
    "    movl %ecx, 8(%esp)\n"                                              \
    "    movl _" #HOOK ", %edx\n"                                           \
    "    movl %edx, 12(%esp)\n"                                             \
    "    movl __imp__CallNextHookEx@16, %eax\n"                             \
    "    movl %eax, (%esp)\n"                                               \
    "    jmp *__imp__FreeLibrary@4\n"
