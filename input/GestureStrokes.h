// A gesture's path, cut into strokes as it is drawn: the press point, how far
// the cursor has gone from it, and each turn into a new direction.
#pragma once

#include "settings/GestureRoles.h"

#include <windows.h>

// More strokes than any gesture has: a longer path is unknown all the same.
const int maxStrokes = 8;

struct GestureStrokes {
    POINT press;
    POINT lastTurn;     // where the last stroke was taken, at first the press
    int startDistance;  // how far from the press the gesture starts, in pixels
    int strokeLength;   // how far a new stroke goes before it counts
    bool started;
    int count;                         // strokes drawn, beyond maxStrokes too
    wchar_t strokes[maxStrokes + 1];   // L, R, U or D each; the first maxStrokes
};

// Starts a path at the press.
void BeginStrokes(GestureStrokes& path, POINT press);

// Scales the path's lengths from 96 DPI to the DPI given, before it follows
// the cursor anywhere.
void ScaleStrokes(GestureStrokes& path, UINT dpi);

// Follows the cursor to the point, in screen coordinates. True when the
// path changed: the gesture started, or a stroke was added.
bool FollowCursor(GestureStrokes& path, POINT at);

// The gesture the strokes make, or noGesture.
Gesture DrawnGesture(const GestureStrokes& path);

// The strokes as arrows, one per stroke (at most maxStrokes).
void StrokeArrows(const GestureStrokes& path, wchar_t (&arrows)[maxStrokes + 1]);
