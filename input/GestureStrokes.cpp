#include "input/GestureStrokes.h"

#include <stdlib.h>

namespace {

// The most strokes that a gesture of the rows has: a longer path is none.
constexpr int MostStrokesOfTheRows()
{
    int most = 0;
    for (const GestureRow& row : gestureRows) {
        int strokes = 0;
        while (row.strokes[strokes]) ++strokes;
        most = strokes > most ? strokes : most;
    }
    return most;
}
constexpr int mostStrokes = MostStrokesOfTheRows();
static_assert(mostStrokes <= maxStrokes, "every gesture's strokes are followed");

// Lengths at 96 DPI.
const int startPixels = 8;
const int strokePixels = 24;

// One of the four directions of a move: the axis of the larger movement, the
// horizontal one when both are as large.
wchar_t DirectionOf(int dx, int dy)
{
    if (abs(dx) >= abs(dy)) return dx < 0 ? L'L' : L'R';
    return dy < 0 ? L'U' : L'D';
}

wchar_t ArrowOf(wchar_t stroke)
{
    switch (stroke) {
    case L'L': return L'←';
    case L'R': return L'→';
    case L'U': return L'↑';
    default: return L'↓';
    }
}

wchar_t LastStroke(const GestureStrokes& path)
{
    if (path.count == 0) return L'\0';
    return path.count > maxStrokes ? L'\0' : path.strokes[path.count - 1];
}

}  // namespace

void BeginStrokes(GestureStrokes& path, POINT press)
{
    path = {};
    path.press = press;
    path.lastTurn = press;
    ScaleStrokes(path, 96);
}

void ScaleStrokes(GestureStrokes& path, UINT dpi)
{
    path.startDistance = MulDiv(startPixels, static_cast<int>(dpi), 96);
    path.strokeLength = MulDiv(strokePixels, static_cast<int>(dpi), 96);
}

// A stroke in the direction of the last one is no new stroke; the place of
// the turn moves on all the same, so that a turn counts from where the path
// last went its full length.
bool FollowCursor(GestureStrokes& path, POINT at)
{
    bool changed = false;
    if (!path.started &&
        (abs(at.x - path.press.x) > path.startDistance || abs(at.y - path.press.y) > path.startDistance)) {
        path.started = true;
        changed = true;
    }
    int dx = at.x - path.lastTurn.x;
    int dy = at.y - path.lastTurn.y;
    if (abs(dx) < path.strokeLength && abs(dy) < path.strokeLength) return changed;
    path.lastTurn = at;
    wchar_t direction = DirectionOf(dx, dy);
    if (direction == LastStroke(path)) return changed;
    if (path.count < maxStrokes) path.strokes[path.count] = direction;
    ++path.count;
    return true;
}

Gesture DrawnGesture(const GestureStrokes& path)
{
    if (!path.started || path.count == 0 || path.count > mostStrokes) return noGesture;
    for (const GestureRow& row : gestureRows)
        if (lstrcmpW(row.strokes, path.strokes) == 0) return row.gesture;
    return noGesture;
}

void StrokeArrows(const GestureStrokes& path, wchar_t (&arrows)[maxStrokes + 1])
{
    int shown = path.count < maxStrokes ? path.count : maxStrokes;
    for (int stroke = 0; stroke < shown; ++stroke) arrows[stroke] = ArrowOf(path.strokes[stroke]);
    arrows[shown] = L'\0';
}
