#include "host/HostApi.h"

HostApi hostApi;

namespace {

// Clients older than 2.00.06 have no BKA_SetStatus and are bound without it.
// lstrcmpA compares by the user's locale; that is on purpose, the rule as the
// client has always had it, and on digits and dots it orders as bytes do.
bool PredatesSetStatus(const char* version)
{
    return lstrlenA(version) <= 7 && lstrcmpA(version, "2.00.06") < 0;
}

}  // namespace

BOOL HostApi::Unbind()
{
    module = NULL;
    return FALSE;
}

BOOL HostApi::Init()
{
    if (module) return TRUE;

    module = GetModuleHandleA(NULL);
    if (!module) return FALSE;

    // The first missing required service refuses the client; the names after
    // it are not looked up.
#define LOOKUP_REQUIRED(type, name) \
    if (!(name = ProcAs<type>(GetProcAddress(module, #name)))) return Unbind();
#define SKIP_SEPARATE(type, name)
    HOST_API_SERVICES(LOOKUP_REQUIRED, SKIP_SEPARATE)
#undef SKIP_SEPARATE
#undef LOOKUP_REQUIRED

    BKA_SetStatus = GetProcAddress(module, "BKA_SetStatus");
    BKA_NextUnread = ProcAs<BKA_NextUnreadProc>(GetProcAddress(module, "BKA_NextUnread"));

    if (PredatesSetStatus(BKA_GetVersion()) || BKA_SetStatus) return TRUE;
    return Unbind();
}
