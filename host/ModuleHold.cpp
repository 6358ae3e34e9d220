#include "host/ModuleHold.h"

namespace {

// The stack pointers of the entry points on the stack now, the outermost
// first. The stack grows down: an entry point still on it lies above every
// later one.
const int maxEntryDepth = 64;
ULONG_PTR entryStackPointers[maxEntryDepth];
int entryDepth;

// The references that the handling took and that wait for the outermost
// entry point's return. Entry points nest (a warning of the setup dialog
// opened from inside the start's box), and each adds one.
HMODULE heldModule;
int pendingReleases;

// The module's own thread; 0 until it is recorded.
DWORD moduleThread;

// Whether the code runs on the module's own thread: the first entry point
// records it if the load did not.
bool IsModuleThread()
{
    DWORD thread = GetCurrentThreadId();
    if (!moduleThread) moduleThread = thread;
    return thread == moduleThread;
}

// Takes a broken rule's exception that nobody before it took: vectored
// handlers added last run last, after any that a test added.
LONG CALLBACK GoOnAfterABrokenRule(EXCEPTION_POINTERS* exception)
{
    if (exception->ExceptionRecord->ExceptionCode != holdRuleBroken) return EXCEPTION_CONTINUE_SEARCH;
    return EXCEPTION_CONTINUE_EXECUTION;
}

// Says loudly, to a debugger and to the tests, that the code broke a rule
// of the hold, and goes on: in the field, the client must not be taken
// down for it.
void BreakRule()
{
    OutputDebugStringW(L"bkPalvenor: a rule of the module's hold was broken\n");
    PVOID goOn = AddVectoredExceptionHandler(0, GoOnAfterABrokenRule);
    RaiseException(holdRuleBroken, 0, 0, NULL);
    if (goOn) RemoveVectoredExceptionHandler(goOn);
}

// Forgets the entry points that lie below the stack pointer, or at it: an
// exception took them off the stack without their way out.
void ForgetEntriesLeftAtOrBelow(ULONG_PTR stackPointer)
{
    while (entryDepth > 0 && entryStackPointers[entryDepth - 1] <= stackPointer) --entryDepth;
}

}  // namespace

void RecordModuleThread()
{
    moduleThread = GetCurrentThreadId();
}

void HoldModuleWhileHandling()
{
    // Another thread's entry point was reported on its way in.
    if (!IsModuleThread()) return;
    ForgetEntriesLeftAtOrBelow(reinterpret_cast<ULONG_PTR>(__builtin_frame_address(0)));
    HMODULE self = NULL;
    // Takes a reference, as LoadLibrary would.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            reinterpret_cast<LPCWSTR>(&HoldModuleWhileHandling), &self))
        return;
    // Outside every entry point nobody would release the reference: it is
    // kept for good.
    if (entryDepth <= 0) {
        BreakRule();
        return;
    }
    heldModule = self;
    ++pendingReleases;
}

extern "C" __attribute__((used)) void WINAPI EnterModule(ULONG_PTR stackPointer)
{
    if (!IsModuleThread()) {
        BreakRule();
        return;
    }
    ForgetEntriesLeftAtOrBelow(stackPointer);
    if (entryDepth == maxEntryDepth) {
        BreakRule();
        return;
    }
    entryStackPointers[entryDepth++] = stackPointer;
}

extern "C" __attribute__((used)) HMODULE WINAPI LeaveModule(ULONG_PTR stackPointer)
{
    if (!IsModuleThread()) return NULL;
    ForgetEntriesLeftAtOrBelow(stackPointer - 1);
    if (entryDepth > 0 && entryStackPointers[entryDepth - 1] == stackPointer) {
        --entryDepth;
    } else {
        // Frames of the module may lie below this one: what the handling
        // held is kept for good.
        BreakRule();
        entryDepth = 0;
        pendingReleases = 0;
        return NULL;
    }
    // Only the outermost entry point, with no frame of the module below it,
    // may release.
    if (entryDepth > 0 || pendingReleases == 0) return NULL;
    // All but the last reference go here: the last one keeps the module
    // mapped until the entry point has left it.
    for (; pendingReleases > 1; --pendingReleases) FreeLibrary(heldModule);
    pendingReleases = 0;
    return heldModule;
}
