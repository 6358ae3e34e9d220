// The client's services, bound by name once at load.
#pragma once

#include "host/HostInterface.h"

// Every service of the record in declaration order, each with the type its
// field has. The REQUIRED ones must all be exported or the client is refused.
// The two SEPARATE ones are bound apart, each by its own rule: BKA_SetStatus
// is required only from version 2.00.06 on, and BKA_NextUnread may be
// missing. (Not named OPTIONAL, which the platform's headers define.)
#define HOST_API_SERVICES(REQUIRED, SEPARATE)              \
    REQUIRED(BKA_GetVersionProc, BKA_GetVersion)           \
    REQUIRED(FARPROC, BKA_Command)                         \
    REQUIRED(BKA_GetWindowHandlesProc, BKA_GetWindowHandles) \
    REQUIRED(FARPROC, BKA_RegisterCommand)                 \
    REQUIRED(FARPROC, BKA_RegisterUICallback)              \
    REQUIRED(FARPROC, BKA_GetDataFolder)                   \
    REQUIRED(FARPROC, BKA_GetTempFolder)                   \
    REQUIRED(FARPROC, BKA_GetTempFileName)                 \
    REQUIRED(FARPROC, BKA_GetCurrentMailBox)               \
    REQUIRED(FARPROC, BKA_SetCurrentMailBox)               \
    REQUIRED(FARPROC, BKA_GetCurrentFolder)                \
    REQUIRED(FARPROC, BKA_SetCurrentFolder)                \
    REQUIRED(FARPROC, BKA_GetFolderDisplayName)            \
    REQUIRED(FARPROC, BKA_SetMessageText)                  \
    REQUIRED(FARPROC, BKA_GetCurrentMail)                  \
    REQUIRED(FARPROC, BKA_SetCurrentMail)                  \
    REQUIRED(FARPROC, BKA_GetNextMail)                     \
    REQUIRED(FARPROC, BKA_SetSel)                          \
    REQUIRED(FARPROC, BKA_AppendMessage)                   \
    REQUIRED(FARPROC, BKA_MoveSelectedMessages)            \
    REQUIRED(FARPROC, BKA_GetStatus)                       \
    SEPARATE(FARPROC, BKA_SetStatus)                       \
    REQUIRED(FARPROC, BKA_ComposeMail)                     \
    REQUIRED(FARPROC, BKA_GetCharSet)                      \
    REQUIRED(FARPROC, BKA_GetSource)                       \
    REQUIRED(FARPROC, BKA_SetSource)                       \
    REQUIRED(FARPROC, BKA_GetHeader)                       \
    REQUIRED(FARPROC, BKA_GetText)                         \
    REQUIRED(FARPROC, BKA_SetText)                         \
    REQUIRED(FARPROC, BKA_GetSpecifiedHeader)              \
    REQUIRED(FARPROC, BKA_SetSpecifiedHeader)              \
    REQUIRED(FARPROC, BKA_CompGetCharSet)                  \
    REQUIRED(FARPROC, BKA_CompGetSource)                   \
    REQUIRED(FARPROC, BKA_CompSetSource)                   \
    REQUIRED(FARPROC, BKA_CompGetHeader)                   \
    REQUIRED(FARPROC, BKA_CompGetSpecifiedHeader)          \
    REQUIRED(FARPROC, BKA_CompSetSpecifiedHeader)          \
    REQUIRED(FARPROC, BKA_CompGetText)                     \
    REQUIRED(FARPROC, BKA_CompSetText)                     \
    REQUIRED(FARPROC, BKA_CompAttachFile)                  \
    REQUIRED(FARPROC, BKA_Alloc)                           \
    REQUIRED(FARPROC, BKA_ReAlloc)                         \
    REQUIRED(FARPROC, BKA_Free)                            \
    REQUIRED(FARPROC, BKA_ISO_2022_JP)                     \
    REQUIRED(FARPROC, BKA_ISO_2022_KR)                     \
    REQUIRED(FARPROC, BKA_HZ_GB2312)                       \
    REQUIRED(FARPROC, BKA_ISO_8859_2)                      \
    REQUIRED(FARPROC, BKA_EUC_JP)                          \
    REQUIRED(FARPROC, BKA_UTF_7)                           \
    REQUIRED(FARPROC, BKA_UTF_8)                           \
    REQUIRED(FARPROC, BKA_B64Convert)                      \
    REQUIRED(FARPROC, BKA_QPConvert)                       \
    REQUIRED(FARPROC, BKA_MIMEHeader)                      \
    REQUIRED(FARPROC, BKA_SerializeRcpts)                  \
    REQUIRED(FARPROC, BKA_Connect)                         \
    SEPARATE(BKA_NextUnreadProc, BKA_NextUnread)

struct HostApi {
#define HOST_API_FIELD(type, name) type name;
    HOST_API_SERVICES(HOST_API_FIELD, HOST_API_FIELD)
#undef HOST_API_FIELD

    // The client's executable module, borrowed: looking it up takes no
    // reference, so nothing is released. Null while the record is unbound.
    HINSTANCE module;

    // Binds the record to the client's services. TRUE once bound; a bound
    // record is never looked up again. A failed call leaves module null, so
    // that the record counts as unbound, but the services it found before
    // the refusal keep their addresses.
    BOOL Init();

private:
    BOOL Unbind();
};

extern HostApi hostApi;
