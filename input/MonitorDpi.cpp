#include "input/MonitorDpi.h"

namespace {

typedef HRESULT(WINAPI* GetDpiForMonitorCall)(HMONITOR, int, UINT*, UINT*);
typedef UINT(WINAPI* GetDpiForSystemCall)();

const int effectiveDpi = 0;  // MDT_EFFECTIVE_DPI

// Looked up, not imported: the monitor's DPI is known to Windows 8.1 and
// later only (in shcore.dll, loaded from the system folder alone and kept),
// the system's to Windows 10; an older Windows runs the plug-in all the
// same. Each is looked up once.
GetDpiForMonitorCall MonitorDpiCall()
{
    static bool looked;
    static GetDpiForMonitorCall call;
    if (looked) return call;
    looked = true;
    HMODULE shcore = LoadLibraryExW(L"shcore.dll", NULL, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (shcore)
        call = reinterpret_cast<GetDpiForMonitorCall>(
            reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    return call;
}

GetDpiForSystemCall SystemDpiCall()
{
    static bool looked;
    static GetDpiForSystemCall call;
    if (looked) return call;
    looked = true;
    call = reinterpret_cast<GetDpiForSystemCall>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForSystem")));
    return call;
}

}  // namespace

UINT DpiAt(POINT point)
{
    UINT x = 0, y = 0;
    GetDpiForMonitorCall monitorDpi = MonitorDpiCall();
    if (monitorDpi &&
        SUCCEEDED(monitorDpi(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), effectiveDpi, &x, &y)) &&
        y > 0)
        return y;
    GetDpiForSystemCall systemDpi = SystemDpiCall();
    UINT dpi = systemDpi ? systemDpi() : 0;
    return dpi > 0 ? dpi : 96;
}
