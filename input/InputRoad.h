// The one road every input the hooks look at takes: an event in, what
// becomes of it out. The held press, the recognisers and the lookup of
// roles lie along it.
#pragma once

#include "input/InputEvent.h"

// What becomes of an input.
enum class InputFate {
    passedOn,   // the later hooks' and the client's
    handled,    // a key the plug-in acted on: it skips the later hooks, but reaches its window
    swallowed,  // the plug-in's: the client gets nothing of it
};

// Whether the hooks look at the event at all, before taking anything: quick,
// for every input of the thread.
bool IsWatched(const InputEvent& event);

// Takes a watched event: acts on it as its role says, and tells its fate.
InputFate TakeInput(InputEvent& event);

// Forgets what was decided for presses whose release is still to come, and
// stops their repeat: at the exit and the unload.
void StopTakingInput();
