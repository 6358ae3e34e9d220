// What the mail client and the plug-in know of each other: the four callbacks
// the client calls in the plug-in, the client services the plug-in calls, and
// the record through which the plug-in tells the client who it is.
#pragma once

#include <windows.h>

#include <stddef.h>

// Filled by BKC_OnPlugInInfo. The client owns it; the first three fields are
// 80 bytes each and the client decides how long the description may be.
struct PluginInfoRecord {
    char name[80];
    char vendor[80];
    char version[80];
    char description[80];
};
static_assert(offsetof(PluginInfoRecord, vendor) == 80, "vendor at byte 80");
static_assert(offsetof(PluginInfoRecord, version) == 160, "version at byte 160");
static_assert(offsetof(PluginInfoRecord, description) == 240, "description at byte 240");

// A function that GetProcAddress found, as the type the caller knows it to
// have. GetProcAddress only ever gives a FARPROC; casting through void(*)(),
// the plain function type, says that the real type is known, where a direct
// cast between unrelated function types would draw a warning.
template <typename Proc>
Proc ProcAs(FARPROC address)
{
    return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(address));
}

// Callbacks exported by the plug-in, undecorated, with WINAPI.
typedef int(WINAPI* BKC_OnStartProc)();
typedef int(WINAPI* BKC_OnExitProc)();
typedef int(WINAPI* BKC_OnPlugInSetupProc)(HWND parent);
typedef int(WINAPI* BKC_OnPlugInInfoProc)(PluginInfoRecord* info);

// The three client services the plug-in calls. The client exports every
// service by name from its main executable.
typedef const char*(WINAPI* BKA_GetVersionProc)();
typedef BOOL(WINAPI* BKA_GetWindowHandlesProc)(HWND* mainWindow, HWND* treeWindow,
                                                 HWND* listWindow, HWND* viewWindow);
typedef int(WINAPI* BKA_NextUnreadProc)(int, int);
