// The DPI at a point of the screen, in the client's own coordinates.
#pragma once

#include <windows.h>

// The DPI of the monitor at the point as the client's process sees it: 96
// for a process that Windows scales, the system's DPI for one aware of it,
// the monitor's own for one aware of each monitor. 96 where the platform
// cannot tell.
UINT DpiAt(POINT point);
