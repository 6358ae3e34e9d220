// Code of the client's own that runs inside the calls a plug-in makes into
// it, for a test to run there what a client may do, such as ending the
// plug-in.
#include "StandInHost.h"

#include "StandInWindowsInternal.h"

#include <utility>

namespace {

const int placeCount = 4;
std::function<void()> waiting[placeCount];

}  // namespace

void StandInRunOnce(ClientCode place, std::function<void()> action)
{
    waiting[static_cast<int>(place)] = std::move(action);
}

void RunClientCodeAt(ClientCode place)
{
    std::function<void()> action = std::move(waiting[static_cast<int>(place)]);
    waiting[static_cast<int>(place)] = nullptr;
    if (action) action();
}
