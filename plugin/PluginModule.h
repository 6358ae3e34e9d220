// The plug-in module itself: its instance and the texts it names itself by.
#pragma once

#include <windows.h>

// The plug-in's own instance, saved at load; its resources live here.
extern HINSTANCE pluginModule;

// Shown by the client in its plug-in list and in the setup dialog's title.
inline constexpr char pluginName[] = "Becky! Palvenor Plugin";
inline constexpr char pluginVendor[] = "Program Team SELVANTO";
inline constexpr char pluginVersion[] = "2.0";
inline constexpr wchar_t pluginVersionW[] = L"2.0";
inline constexpr char pluginDescription[] = "mail をマウスだけで読めるようになります。";
