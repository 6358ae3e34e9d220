#pragma once

// Whether the client's version text, as BKA_GetVersion gives it, names a
// release the plug-in runs with: 2.05.00 or later within version 2.
bool IsSupportedHostVersion(const char* text);
