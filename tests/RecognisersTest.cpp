// The recognisers that turn input into triggers, fed paths and deltas
// directly: the strokes of a gesture, and the notches of a wheel.
#include "input/GestureStrokes.h"
#include "input/WheelNotches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Points are cursor positions measured from the press, not steps from one another: {0, 40} then
// {-40, 40} is down, then 40 to the left. The gesture and the arrows are expected separately,
// since three strokes give noGesture yet still show "↓→↑".
struct PathCase {
    const char* name;
    UINT dpi;
    std::vector<POINT> points;  // from the press, at (0, 0)
    Gesture gesture;
    std::wstring arrows;
};

// Distances count relative to the dpi: 40 down is a stroke at 96 but none at 192, where 80 makes
// one. On an exact diagonal, {30, 30}, across wins.
const PathCase pathCases[] = {
    {"Down", 96, {{0, 10}, {0, 40}}, gestureD, L"↓"},
    {"Up", 96, {{0, -40}}, gestureU, L"↑"},
    {"Left", 96, {{-40, 0}}, gestureL, L"←"},
    {"Right", 96, {{40, 0}}, gestureR, L"→"},
    {"AsFarAcrossAsDownIsAcross", 96, {{30, 30}}, gestureR, L"→"},
    {"DownThenLeft", 96, {{0, 40}, {-40, 40}}, gestureDL, L"↓←"},
    {"UpThenRight", 96, {{0, -40}, {40, -40}}, gestureUR, L"↑→"},
    {"OneStrokeDrawnOnIsStillOne", 96, {{0, 30}, {0, 60}, {0, 90}}, gestureD, L"↓"},
    {"WithinTheStartIsNoGesture", 96, {{5, 5}, {8, -8}}, noGesture, L""},
    {"StartedButShortOfAStrokeIsNoGesture", 96, {{0, 12}}, noGesture, L""},
    {"ThreeStrokesAreNoGesture", 96, {{0, 40}, {40, 40}, {40, 0}}, noGesture, L"↓→↑"},
    {"TwiceTheDpiTwiceTheStart", 192, {{0, 12}}, noGesture, L""},
    {"TwiceTheDpiTwiceTheStroke", 192, {{0, 40}}, noGesture, L""},
    {"TwiceTheDpiDown", 192, {{0, 80}}, gestureD, L"↓"},
};

class PathTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathTest, MakesItsGesture)
{
    const PathCase& row = GetParam();
    GestureStrokes path;
    // The press is away from the origin, so a path measured from (0, 0) instead of from the press
    // would fail. The dpi is set before the first move, so every point is judged by it.
    BeginStrokes(path, {100, 100});
    ScaleStrokes(path, row.dpi);
    for (POINT point : row.points) FollowCursor(path, {100 + point.x, 100 + point.y});
    EXPECT_EQ(DrawnGesture(path), row.gesture);
    // One more than maxStrokes leaves room for the terminator that the std::wstring below relies
    // on.
    wchar_t arrows[maxStrokes + 1];
    StrokeArrows(path, arrows);
    EXPECT_EQ(std::wstring(arrows), row.arrows);
}

// The row's name becomes part of the test's name, so it must be unique here and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Strokes, PathTest, testing::ValuesIn(pathCases),
                         [](const testing::TestParamInfo<PathCase>& row) { return row.param.name; });

struct WheelCase {
    const char* name;
    std::vector<int> deltas;
    // Each entry is what that one delta yields, not a running total: 100, 100, 100 gives 0, then 1
    // with 80 left, then 1 with 60 left.
    std::vector<int> notches;  // after each delta
};

// A change of direction drops the remainder: after 90, four deltas of -30 make a whole notch back,
// where a plain sum would stand at -30.
const WheelCase wheelCases[] = {
    {"ANotch", {120}, {1}},
    {"TwoNotchesInOneMessage", {240}, {2}},
    {"ANotchTheOtherWay", {-120}, {-1}},
    {"FourQuartersAreOneNotch", {30, 30, 30, 30}, {0, 0, 0, 1}},
    {"TheRemainderIsKept", {100, 100, 100}, {0, 1, 1}},
    {"HalfAndHalfBackIsNone", {60, -60}, {0, 0}},
    {"ATurnStartsAgain", {90, -30, -30, -30, -30}, {0, 0, 0, 0, -1}},
    {"ANotchAfterATurnIsWhole", {60, -120}, {0, -1}},
};

class WheelTest : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelTest, SumsToFullNotches)
{
    const WheelCase& row = GetParam();
    // One wheel serves the whole row, starting with no remainder, so what is left of a delta
    // carries into the next.
    WheelNotches wheel = {};
    std::vector<int> notches;
    for (int delta : row.deltas) notches.push_back(AddWheelDelta(wheel, delta));
    EXPECT_EQ(notches, row.notches);
}

INSTANTIATE_TEST_SUITE_P(Notches, WheelTest, testing::ValuesIn(wheelCases),
                         [](const testing::TestParamInfo<WheelCase>& row) { return row.param.name; });

}  // namespace
