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
