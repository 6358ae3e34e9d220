// The services a mail client of version 2 exports, by their undecorated names.
// Only the three the plug-in calls do anything; the rest only have to exist.
#include "StandInHost.h"

#include "StandInWindowsInternal.h"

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
    *tree = NULL;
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

// Services that are bound but never called.
#define UNUSED_SERVICE(name) \
    SERVICE int WINAPI name() { return 0; }

UNUSED_SERVICE(BKA_Command)
UNUSED_SERVICE(BKA_RegisterCommand)
UNUSED_SERVICE(BKA_RegisterUICallback)
UNUSED_SERVICE(BKA_GetDataFolder)
UNUSED_SERVICE(BKA_GetTempFolder)
UNUSED_SERVICE(BKA_GetTempFileName)
UNUSED_SERVICE(BKA_GetCurrentMailBox)
UNUSED_SERVICE(BKA_SetCurrentMailBox)
UNUSED_SERVICE(BKA_GetCurrentFolder)
UNUSED_SERVICE(BKA_SetCurrentFolder)
UNUSED_SERVICE(BKA_GetFolderDisplayName)
UNUSED_SERVICE(BKA_SetMessageText)
UNUSED_SERVICE(BKA_GetCurrentMail)
UNUSED_SERVICE(BKA_SetCurrentMail)
UNUSED_SERVICE(BKA_GetNextMail)
UNUSED_SERVICE(BKA_SetSel)
UNUSED_SERVICE(BKA_AppendMessage)
UNUSED_SERVICE(BKA_MoveSelectedMessages)
UNUSED_SERVICE(BKA_GetStatus)
#ifndef STANDIN_WITHOUT_SETSTATUS
UNUSED_SERVICE(BKA_SetStatus)
#endif
UNUSED_SERVICE(BKA_ComposeMail)
UNUSED_SERVICE(BKA_GetCharSet)
UNUSED_SERVICE(BKA_GetSource)
UNUSED_SERVICE(BKA_SetSource)
UNUSED_SERVICE(BKA_GetHeader)
UNUSED_SERVICE(BKA_GetText)
UNUSED_SERVICE(BKA_SetText)
UNUSED_SERVICE(BKA_GetSpecifiedHeader)
UNUSED_SERVICE(BKA_SetSpecifiedHeader)
UNUSED_SERVICE(BKA_CompGetCharSet)
UNUSED_SERVICE(BKA_CompGetSource)
UNUSED_SERVICE(BKA_CompSetSource)
UNUSED_SERVICE(BKA_CompGetHeader)
UNUSED_SERVICE(BKA_CompGetSpecifiedHeader)
UNUSED_SERVICE(BKA_CompSetSpecifiedHeader)
UNUSED_SERVICE(BKA_CompGetText)
UNUSED_SERVICE(BKA_CompSetText)
UNUSED_SERVICE(BKA_CompAttachFile)
UNUSED_SERVICE(BKA_Alloc)
UNUSED_SERVICE(BKA_ReAlloc)
UNUSED_SERVICE(BKA_Free)
UNUSED_SERVICE(BKA_ISO_2022_JP)
UNUSED_SERVICE(BKA_ISO_2022_KR)
UNUSED_SERVICE(BKA_HZ_GB2312)
UNUSED_SERVICE(BKA_ISO_8859_2)
UNUSED_SERVICE(BKA_EUC_JP)
UNUSED_SERVICE(BKA_UTF_7)
UNUSED_SERVICE(BKA_UTF_8)
UNUSED_SERVICE(BKA_B64Convert)
UNUSED_SERVICE(BKA_QPConvert)
UNUSED_SERVICE(BKA_MIMEHeader)
UNUSED_SERVICE(BKA_SerializeRcpts)
#ifndef STANDIN_WITHOUT_CONNECT
UNUSED_SERVICE(BKA_Connect)
#endif
