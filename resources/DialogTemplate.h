// The plug-in's dialog templates, in the user's display language.
#pragma once

#include <windows.h>

// The template of the dialog resource in the module, in the language the
// user gets; null when the module has none. Named explicitly: the
// platform's own pick among a resource's languages follows rules of its own
// (thread language, then neutral, then whatever comes first), which need
// not be the language of the rest of the plug-in's texts.
const DLGTEMPLATE* DialogTemplate(HINSTANCE module, int dialog);
