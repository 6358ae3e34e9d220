// The client's exit, and its unload of the plug-in, while a gesture is being
// drawn: no capture, timer or window of the plug-in is left, and no code of
// the module runs after the unload.
#include "GestureFixture.h"

namespace {

class GestureAtTheEndTest : public GestureTest, public testing::WithParamInterface<TheEnd> {};

TEST_P(GestureAtTheEndTest, LeavesNothingBehind)
{
    AccessViolationCounter violations;
    Start();
    PressAndDraw({{0, 40}});
    HWND label = Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(GetCapture(), label) << "the label holds the capture while drawing";

    End(GetParam());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(IsWindow(label));
    // Past the time a gesture may take, when its timer would have fired.
    PumpMessagesFor(5500);
    Release();
    Play();
    SendSentinel();

    EXPECT_EQ(violations.Count(), 0);
    ExpectUnloadedAfter(GetParam());
    EXPECT_EQ(StandInSelectedMessage(), firstSelection) << "the gesture did nothing";
    EXPECT_EQ(chain.MouseMessages(WM_RBUTTONDOWN), 0) << "the client never had the press";
    if (GetParam() == TheEnd::exit) {
        EXPECT_EQ(chain.MouseMessages(WM_RBUTTONUP), 0) << "nor its release, while the hooks are there";
        EXPECT_EQ(StandInContextMenusOpened(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ExitAndUnload, GestureAtTheEndTest,
                         testing::Values(TheEnd::exit, TheEnd::exitThenUnload, TheEnd::unloadAlone),
                         NameOfTheEnd);

}  // namespace

namespace {

// The client ends the plug-in from inside a call that drawing makes into it:
// its next-unread service at the release of a gesture, its own mouse hook
// after the plug-in's, which a move while drawing is passed on to, its
// watch on WM_CAPTURECHANGED as the capture goes at the release and on
// WM_SHOWWINDOW as the label hides after it or as a gesture held too long
// is given up, and its low-level mouse hook inside the SendInput of a press
// held still and given back as a drag. It ends it both ways: the exit then the unload, and the
// unload alone, where only the hold of the entry that made the call keeps
// the module. The call returns into the plug-in, which must leave without
// running more of its code, act on nothing after the end, and leave nothing
// behind.
enum class Drawing { releasedAfterAStroke, heldStill, heldTooLong };

struct InsideCase {
    const char* name;
    ClientCode place;
    Drawing drawing;
    Step stroke = {};
};

enum class TheWay { exitThenUnload, unloadAlone };

class UnloadInsideAGestureTest : public GestureTest,
                                 public testing::WithParamInterface<std::tuple<InsideCase, TheWay>> {};

TEST_P(UnloadInsideAGestureTest, LeavesNothingBehind)
{
    const auto& [inside, way] = GetParam();
    AccessViolationCounter violations;
    Start();
    bool ended = false;
    int nextUnreadAtTheEnd = 0;
    auto endThePlugIn = [&, way = way] {
        ended = true;
        nextUnreadAtTheEnd = StandInNextUnreadCalls();
        if (way == TheWay::exitThenUnload) {
            EXPECT_EQ(plugin.OnExit(), 0);
        }
        plugin.Unload();
    };
    PressAt(RowPoint(pressedRow));
    if (inside.drawing != Drawing::heldStill) MoveAlong({inside.stroke});
    Play();
    // The label, shown or not, holds the capture from the press on.
    ASSERT_TRUE(PumpUntil([] { return GetCapture() != NULL; })) << "the press was not taken";
    StandInRunOnce(inside.place, endThePlugIn);
    switch (inside.drawing) {
    case Drawing::releasedAfterAStroke:
        MoveAlong({{inside.stroke.dx / 4, inside.stroke.dy / 4}});
        Release();
        Play();
        SendSentinel();
        break;
    case Drawing::heldStill:
        // The drag given back starts the list's own wait for the drag's end.
        Pause(600);
        Release();
        Play();
        SendSentinel();
        break;
    case Drawing::heldTooLong:
        ASSERT_TRUE(PumpUntil([&] { return ended; }, 8000)) << "the client's code did not run";
        Release();
        Play();
        SendSentinel();
        break;
    }
    PumpMessagesFor(500);

    EXPECT_TRUE(ended) << "the client's code did not run";
    EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll"), nullptr) << "the module went once the call was over";
    EXPECT_EQ(violations.Count(), 0);
    EXPECT_EQ(StandInNextUnreadCalls(), nextUnreadAtTheEnd) << "the gesture acted after the end";
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Label(), nullptr);
}

const InsideCase insideCases[] = {
    {"NextUnreadAtTheRelease", ClientCode::nextUnread, Drawing::releasedAfterAStroke, {40, 0}},
    {"LaterMouseHookOfAMove", ClientCode::laterMouseHook, Drawing::releasedAfterAStroke, {0, 40}},
    {"LabelHiddenAfterTheRelease", ClientCode::windowHidden, Drawing::releasedAfterAStroke, {40, 0}},
    {"CaptureChangedAtTheRelease", ClientCode::captureChanged, Drawing::releasedAfterAStroke, {40, 0}},
    {"LowLevelMouseHookOfTheDragGivenBack", ClientCode::lowLevelMouse, Drawing::heldStill},
    {"LabelHiddenAtTheGiveUp", ClientCode::windowHidden, Drawing::heldTooLong, {0, 40}},
};

INSTANTIATE_TEST_SUITE_P(
    ClientCode, UnloadInsideAGestureTest,
    testing::Combine(testing::ValuesIn(insideCases), testing::Values(TheWay::exitThenUnload, TheWay::unloadAlone)),
    [](const testing::TestParamInfo<std::tuple<InsideCase, TheWay>>& row) {
        return std::string(std::get<0>(row.param).name) +
               (std::get<1>(row.param) == TheWay::unloadAlone ? "_UnloadAlone" : "_ExitThenUnload");
    });

}  // namespace
