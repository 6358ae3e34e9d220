// The client's exit, and its unload of the plug-in, while a gesture is being
// drawn: no capture, timer or window of the plug-in is left, and no code of
// the module runs after the unload.
#include "GestureFixture.h"

namespace {

enum class TheEnd { exit, exitThenUnload, unloadAlone };

class GestureAtTheEndTest : public GestureTest, public testing::WithParamInterface<TheEnd> {};

TEST_P(GestureAtTheEndTest, LeavesNothingBehind)
{
    AccessViolationCounter violations;
    Start();
    PressAndDraw({{0, 40}});
    HWND label = Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(GetCapture(), label) << "the label holds the capture while drawing";

    if (GetParam() != TheEnd::unloadAlone) {
        EXPECT_EQ(plugin.OnExit(), 0);
    }
    if (GetParam() != TheEnd::exit) plugin.Unload();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(IsWindow(label));
    // Past the time a gesture may take, when its timer would have fired.
    PumpMessagesFor(5500);
    Release();
    Play();
    SendSentinel();

    EXPECT_EQ(violations.Count(), 0);
    if (GetParam() != TheEnd::exit) {
        EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll"), nullptr);
    }
    EXPECT_EQ(StandInSelectedMessage(), firstSelection) << "the gesture did nothing";
    EXPECT_EQ(chain.MouseMessages(WM_RBUTTONDOWN), 0) << "the client never had the press";
    if (GetParam() == TheEnd::exit) {
        EXPECT_EQ(chain.MouseMessages(WM_RBUTTONUP), 0) << "nor its release, while the hooks are there";
        EXPECT_EQ(StandInContextMenusOpened(), 0);
    }
}

std::string NameOfTheEnd(const testing::TestParamInfo<TheEnd>& row)
{
    const char* const names[] = {"Exit", "ExitThenUnload", "UnloadAlone"};
    return names[static_cast<int>(row.param)];
}

INSTANTIATE_TEST_SUITE_P(ExitAndUnload, GestureAtTheEndTest,
                         testing::Values(TheEnd::exit, TheEnd::exitThenUnload, TheEnd::unloadAlone),
                         NameOfTheEnd);

}  // namespace

namespace {

// The client ends the plug-in, BKC_OnExit and FreeLibrary, from inside a
// call that drawing makes into it: its next-unread service at the release
// of a gesture, and its own mouse hook after the plug-in's, which a move
// while drawing is passed on to. The call returns into the plug-in, which
// must leave without running more of its code, and leave nothing behind.
struct InsideCase {
    const char* name;
    ClientCode place;
    Step stroke;
};

class UnloadInsideAGestureTest : public GestureTest, public testing::WithParamInterface<InsideCase> {};

TEST_P(UnloadInsideAGestureTest, LeavesNothingBehind)
{
    AccessViolationCounter violations;
    Start();
    bool ended = false;
    StandInRunOnce(GetParam().place, [&] {
        ended = true;
        EXPECT_EQ(plugin.OnExit(), 0);
        plugin.Unload();
    });
    Draw({GetParam().stroke});
    PumpMessagesFor(5500);  // past the time a gesture may take

    EXPECT_TRUE(ended) << "the client's code did not run";
    EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll"), nullptr) << "the module went once the call was over";
    EXPECT_EQ(violations.Count(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Label(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    ClientCode, UnloadInsideAGestureTest,
    testing::Values(InsideCase{"NextUnreadAtTheRelease", ClientCode::nextUnread, {40, 0}},
                    InsideCase{"LaterMouseHookOfAMove", ClientCode::laterMouseHook, {0, 40}}),
    [](const testing::TestParamInfo<InsideCase>& row) { return std::string(row.param.name); });

}  // namespace
