// The texts the plug-in module names itself by.
#pragma once

#include "resources/PluginVersion.h"

#include <windows.h>

// Shown by the client in its plug-in list and in the setup dialog's title.
inline constexpr char pluginName[] = "Becky! Palvenor Plugin";
inline constexpr char pluginVendor[] = "Program Team SELVANTO";
inline constexpr char pluginVersion[] = BKPALVENOR_VERSION_TEXT;
inline constexpr wchar_t pluginVersionW[] = L"" BKPALVENOR_VERSION_TEXT;
// The description in the client's plug-in list, in the user's display
// language. The client's record holds 8-bit text: the Japanese one is code
// page 932, written as bytes, so that no compiler's source or execution
// character set can change them; the English one is plain ASCII, which reads
// the same in every code page.
inline constexpr char pluginDescriptionJapanese[] =
    "mail "
    "\x82\xF0\x83\x7D\x83\x45\x83\x58"          // をマウス
    "\x82\xBE\x82\xAF\x82\xC5"                  // だけで
    "\x93\xC7\x82\xDF\x82\xE9"                  // 読める
    "\x82\xE6\x82\xA4\x82\xC9"                  // ように
    "\x82\xC8\x82\xE8\x82\xDC\x82\xB7\x81\x42";  // なります。
inline constexpr char pluginDescriptionEnglish[] = "Lets you read mail with the mouse alone.";
