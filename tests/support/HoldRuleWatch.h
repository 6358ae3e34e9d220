// Every test program fails the test in which the module's code breaks a
// rule of its hold, whether the code is the plug-in's DLL or linked in.
#pragma once

// On from the start. A test that lets a broken rule pass, to see what the
// field sees, turns it off for its own run.
extern bool failTestsOnBrokenHoldRules;
