// The services a mail client of version 2 exports, by their undecorated names.
// Only the three the plug-in calls do anything; the rest only have to exist.
#include "StandInHost.h"

#include "StandInWindowsInternal.h"
#include "host/HostApi.h"

namespace {

const char* versionText = "2.05.00";
bool failWindowHandles;
int getVersionCalls;
int nextUnreadCalls;
NextUnreadCall lastNextUnreadCall;

}  // namespace

void StandInSetVersion(const char* text) { versionText = text; }
void StandInFailWindowHandles(bool fail) { failWindowHandles = fail; }
int StandInGetVersionCalls() { return getVersionCalls; }
int StandInNextUnreadCalls() { return nextUnreadCalls; }
NextUnreadCall StandInLastNextUnreadCall() { return lastNextUnreadCall; }

void StandInResetRecords()
{
    getVersionCalls = 0;
    nextUnreadCalls = 0;
    lastNextUnreadCall = NextUnreadCall{};
    ResetListMouseRecords();
}

#define SERVICE extern "C" __declspec(dllexport)

SERVICE const char* WINAPI BKA_GetVersion()
{
    ++getVersionCalls;
    return versionText;
}

SERVICE BOOL WINAPI BKA_GetWindowHandles(HWND* main, HWND* tree, HWND* list, HWND* view)
{
    if (failWindowHandles) return FALSE;
    *main = StandInMainWindow();
    *tree = StandInGivenFolderTree();
    *list = StandInMailList();
    *view = StandInPreview();
    return TRUE;
}

#ifndef STANDIN_WITHOUT_NEXTUNREAD
SERVICE int WINAPI BKA_NextUnread(int first, int second)
{
    ++nextUnreadCalls;
    lastNextUnreadCall = NextUnreadCall{first, second};
    RunClientCodeAt(ClientCode::nextUnread);
    return StandInGoToNextUnread() ? 1 : 0;
}
#endif

// Every other service of the client, from the plug-in's own list of them:
// bound but never called. The three played above are left out by their
// types. A build that plays a client without a service exports it under
// another name, which no plug-in looks for.
#define UNUSED_SERVICE(name) \
    SERVICE int WINAPI name() { return 0; }
#define EXPORTED_AS_UNUSED(type, name) UNUSED_SERVICE_OF_TYPE_##type(name)
#define UNUSED_SERVICE_OF_TYPE_FARPROC(name) UNUSED_SERVICE(name)
#define UNUSED_SERVICE_OF_TYPE_BKA_GetVersionProc(name)
#define UNUSED_SERVICE_OF_TYPE_BKA_GetWindowHandlesProc(name)
#define UNUSED_SERVICE_OF_TYPE_BKA_NextUnreadProc(name)
#ifdef STANDIN_WITHOUT_CONNECT
#define BKA_Connect BKA_Connect_absent
#endif
#ifdef STANDIN_WITHOUT_SETSTATUS
#define BKA_SetStatus BKA_SetStatus_absent
#endif
HOST_API_SERVICES(EXPORTED_AS_UNUSED, EXPORTED_AS_UNUSED)
