#include "host/HostVersion.h"

#include <windows.h>

#include <stdlib.h>

// The text has the shape "M.mm.pp". Only the major digit and the two minor
// characters count; atoi reads them the way the client's own check always
// has (leading blanks, an optional sign, digits up to the first non-digit,
// nothing read as 0), so "2.5x.00" counts as minor 5.
bool IsSupportedHostVersion(const char* text)
{
    if (!text || lstrlenA(text) != 7) return false;

    const char majorText[] = {text[0], '\0'};
    const char minorText[] = {text[2], text[3], '\0'};
    return atoi(majorText) == 2 && atoi(minorText) >= 5;
}
