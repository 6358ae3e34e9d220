// Keeps the Wine desktop window of a test session open from the session's
// start to its end. Wine closes a desktop a second after its last program
// ends and starts it anew for the next one, from inside that program, so
// that the desktop's process would hold each test's output open and CTest
// would wait for it. This program stays on the desktop until the session's
// Wine server is stopped.
// Says "ready" once the desktop is there.
#include <windows.h>

#include <stdio.h>

int main()
{
    // Asking for the desktop window starts the desktop's process from here,
    // with this program's descriptors.
    if (!GetDesktopWindow()) return 1;
    puts("ready");
    fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
