#include "host/HostApi.h"

HostApi hostApi;

namespace {

// Casting through void(*)() tells the compiler that the service's real type
// is known to the caller; GetProcAddress only ever gives a FARPROC.
template <typename Proc>
Proc AsProc(FARPROC address)
{
    return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(address));
}

// Clients older than 2.00.06 have no BKA_SetStatus and are bound without it.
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
    if (!(name = AsProc<type>(GetProcAddress(module, #name)))) return Unbind();
#define SKIP_OPTIONAL(type, name)
    HOST_API_SERVICES(LOOKUP_REQUIRED, SKIP_OPTIONAL)
#undef SKIP_OPTIONAL
#undef LOOKUP_REQUIRED

    BKA_SetStatus = GetProcAddress(module, "BKA_SetStatus");
    BKA_NextUnread = AsProc<BKA_NextUnreadProc>(GetProcAddress(module, "BKA_NextUnread"));

    if (PredatesSetStatus(BKA_GetVersion()) || BKA_SetStatus) return TRUE;
    return Unbind();
}
