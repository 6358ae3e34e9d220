// What the stand-in's windows and its client code share.
#pragma once

#include "StandInHost.h"

#include <windows.h>

// Runs what waits at that place of the client's code, if anything.
void RunClientCodeAt(ClientCode place);
