// Windows keeps an owned window above its owner: however often the client's
// main window comes to the front, the setup dialog that it owns stays over
// it, and a real click at one of the dialog's controls is the dialog's.
#include "SetupDialogFixture.h"

namespace {

POINT CentreOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace

TEST_F(SetupDialogTest, AClickAtTheDialogLandsOnItAfterEachTimeItsOwnerComesToTheFront)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    HWND box = Control(IDC_NEXT_UNREAD);
    WindowMessageCounter onTheBox(box);
    const int rounds = 200;
    for (int round = 1; round <= rounds; ++round) {
        BringToFront(StandInMainWindow());
        ASSERT_EQ(GetForegroundWindow(), StandInMainWindow()) << "round " << round;
        ClickAt(CentreOf(box));
        // The release has been taken by whichever window was under the
        // cursor once the chain has seen it.
        ASSERT_TRUE(PumpUntil([&] { return chain.MouseMessages(WM_LBUTTONUP) >= round; }, 10000))
            << "round " << round << ": the click never came";
        ASSERT_EQ(onTheBox.Count(WM_LBUTTONUP), round)
            << "round " << round << ": the click landed on another window than the dialog's";
    }
    EXPECT_TRUE(Checked(IDC_NEXT_UNREAD)) << "an even number of clicks leaves the box as it was";
}
