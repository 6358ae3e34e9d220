// The module whose code calls it: the plug-in's DLL, or the program that
// links the code in (the tests). Its resources and its settings file are
// found from it.
#pragma once

#include <windows.h>

// Found from the address of this function's own code, taking no reference.
HINSTANCE ThisModule();
