// The setup dialog the client opens on the user's request.
#include "host/HostInterface.h"

extern "C" int WINAPI BKC_OnPlugInSetup(HWND)
{
    return 1;
}
