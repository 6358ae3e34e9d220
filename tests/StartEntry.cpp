#include "NavigationFixture.h"

#include "host/ModuleHold.h"

// The client's start asks for the windows from inside an entry point of the
// module, which may show the box that tells of missing windows.
ENTRY_BODY int WINAPI AcquireHostWindowsAsTheStart()
{
    HoldModuleWhileHandling();
    AcquireHostWindows();
    return 0;
}
ENTRY_RELEASING_HELD_MODULE(AcquireHostWindowsInAnEntry, AcquireHostWindowsAsTheStart, 0,
                            ENTRY_RESULT_ZERO);
