// Real input into the stand-in client (SendInput, under the display), with
// the plug-in loaded from the path given and without it, round by round: a
// right click's time to its release with gestures on, and a move's time
// while a gesture is drawn against a plain move.
#pragma once

#include <string>

// Prints the figures; false, having said why, when the input did not come
// or a figure is over its bar.
bool BenchmarkRealInput(const std::string& plugin);
