// The box that tells the user, once while the client runs, that the
// settings file refused a dialog's choice: the choice holds until the
// client exits, and is written as soon as the file takes it.
#pragma once

#include <windows.h>

// The caption of the plug-in's warnings, in the user's display language.
const wchar_t* WarningCaption();

// Shows the box over the dialog whose OK met the refusal, the first time
// only.
void TellOfRefusedWrite(HWND dialog);
