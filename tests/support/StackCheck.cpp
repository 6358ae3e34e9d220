#include "StackCheck.h"

// CallWithMarker(proc, arguments, count, offset, marker): pushes a marker
// word, then the arguments, last first, and calls proc; then stores how far
// %esp is from the marker's slot, and the marker's slot as the callee left it.
extern "C" DWORD __cdecl CallWithMarker(FARPROC proc, const DWORD* arguments, DWORD count,
                                        int* offset, DWORD* marker);
asm(".text\n"
    ".globl _CallWithMarker\n"
    ".def _CallWithMarker; .scl 2; .type 32; .endef\n"
    "_CallWithMarker:\n"
    "    pushl %ebp\n"
    "    movl %esp, %ebp\n"
    "    pushl %ebx\n"
    "    pushl %esi\n"
    "    pushl %edi\n"
    "    pushl $0x5AFE5AFE\n"
    "    movl %esp, %ebx\n"  // the marker's slot, kept by the callee in %ebx
    "    movl 12(%ebp), %esi\n"
    "    movl 16(%ebp), %ecx\n"
    "1:  testl %ecx, %ecx\n"
    "    jz 2f\n"
    "    pushl -4(%esi,%ecx,4)\n"
    "    decl %ecx\n"
    "    jmp 1b\n"
    "2:  call *8(%ebp)\n"
    "    movl %esp, %edx\n"
    "    subl %ebx, %edx\n"
    "    movl 20(%ebp), %ecx\n"
    "    movl %edx, (%ecx)\n"
    "    movl (%ebx), %edx\n"
    "    movl 24(%ebp), %ecx\n"
    "    movl %edx, (%ecx)\n"
    "    leal -12(%ebp), %esp\n"
    "    popl %edi\n"
    "    popl %esi\n"
    "    popl %ebx\n"
    "    popl %ebp\n"
    "    ret\n");

StackAfterCall CallCheckingStack(FARPROC proc, const DWORD* arguments, DWORD count)
{
    int offset = 0;
    DWORD marker = 0;
    DWORD result = CallWithMarker(proc, arguments, count, &offset, &marker);
    return {result, offset, marker == 0x5AFE5AFE};
}
