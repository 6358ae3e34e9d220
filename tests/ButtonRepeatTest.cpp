// A side button held down with repeat on: its action again half a second
// after the press, then every quarter second, until the button goes up or
// the repeat would no longer count.
#include "NavigationFixture.h"
#include "input/ButtonRepeat.h"
#include "settings/SettingDefaults.h"

namespace {

class ButtonRepeatTest : public NavigationTest {
protected:
    void SetUp() override
    {
        NavigationTest::SetUp();
        Start(SideButtonsOn());
        buttonRoles = defaultButtonRoles;
        buttonRoles.repeat = true;
    }
    void TearDown() override
    {
        StopRepeating();
        NavigationTest::TearDown();
    }

    // Holds the back button for about the time given; how long it was held.
    DWORD HoldBackButton(DWORD ms)
    {
        DWORD start = GetTickCount();
        SendSideButtonDown(XBUTTON1);
        PumpMessagesFor(ms);
        SendSideButtonUp(XBUTTON1);
        DWORD held = GetTickCount() - start;
        SendSentinel();
        return held;
    }

    int Steps() const { return StandInSelectedMessage() - firstSelection; }

    // Holds the back button down until its first repeat has stepped.
    void HoldTheBackButtonUntilItRepeats()
    {
        SendSideButtonDown(XBUTTON1);
        ASSERT_TRUE(PumpUntil([&] { return Steps() == 2; })) << "it repeats while held";
    }

    // The presses the repeat makes in a hold of that length: one at 500 ms,
    // then one each 250 ms.
    static int RepeatsIn(DWORD heldMs) { return heldMs < 500 ? 0 : 1 + static_cast<int>((heldMs - 500) / 250); }
};

struct HoldCase {
    const char* name;
    DWORD holdMs;
    bool repeatOn;
};

class HoldTest : public ButtonRepeatTest, public testing::WithParamInterface<HoldCase> {};

// A repeat comes late on a busy machine, never early: the count is the
// hold's, or one or two fewer.
TEST_P(HoldTest, StepsOnceAndThenAsOftenAsTheRepeatAllows)
{
    buttonRoles.repeat = GetParam().repeatOn;

    DWORD held = HoldBackButton(GetParam().holdMs);

    int expected = 1 + (GetParam().repeatOn ? RepeatsIn(held) : 0);
    EXPECT_LE(Steps(), expected) << "held " << held << " ms";
    EXPECT_GE(Steps(), GetParam().repeatOn && expected > 2 ? expected - 2 : expected) << "held " << held << " ms";
    EXPECT_EQ(chain.MouseMessages(WM_XBUTTONUP), 0) << "the release is the plug-in's";
}

INSTANTIATE_TEST_SUITE_P(
    HoldTimes, HoldTest,
    testing::Values(HoldCase{"AClickNeverRepeats", 0, true},
                    HoldCase{"ShorterThanTheFirstRepeat", 300, true},
                    HoldCase{"ASecondAndAHalf", 1500, true},
                    HoldCase{"ASecondAndAHalfWithRepeatOff", 1500, false}),
    [](const testing::TestParamInfo<HoldCase>& row) { return std::string(row.param.name); });

TEST_F(ButtonRepeatTest, TheRepeatStopsAtTheRelease)
{
    HoldBackButton(800);
    int steps = Steps();
    ASSERT_GE(steps, 2) << "it repeated while held";

    PumpMessagesFor(800);

    EXPECT_EQ(Steps(), steps);
}

// A hook in front of the plug-in's that takes the side buttons' releases,
// as another program that gets the release does: the plug-in never sees it.
HHOOK releaseThief;

LRESULT CALLBACK StealReleases(int code, WPARAM message, LPARAM lParam)
{
    if (code == HC_ACTION && message == WM_XBUTTONUP) return 1;
    return CallNextHookEx(releaseThief, code, message, lParam);
}

TEST_F(ButtonRepeatTest, AButtonThatIsUpStopsTheRepeatWithoutItsRelease)
{
    releaseThief = SetWindowsHookExW(WH_MOUSE, StealReleases, NULL, GetCurrentThreadId());
    ASSERT_NE(releaseThief, nullptr);
    ASSERT_NO_FATAL_FAILURE(HoldTheBackButtonUntilItRepeats());
    SendSideButtonUp(XBUTTON1);
    SendSentinel();
    int steps = Steps();

    PumpMessagesFor(800);

    EXPECT_LE(Steps(), steps + 1) << "the repeat went on with the button up";
    UnhookWindowsHookEx(releaseThief);
}

// Once the main window has left the front, the repeat is over for this
// press, even when the window comes back while the button is still held.
TEST_F(ButtonRepeatTest, TheRepeatEndsForGoodWhenTheMainWindowLeavesTheFront)
{
    ASSERT_NO_FATAL_FAILURE(HoldTheBackButtonUntilItRepeats());
    HWND other = CreateOtherTopLevelWindow();
    BringToFront(other);
    PumpMessagesFor(600);
    int steps = Steps();
    BringToFront(StandInMainWindow());
    MoveCursorOver(MailList());

    PumpMessagesFor(800);
    EXPECT_EQ(Steps(), steps) << "repeated again";
    SendSideButtonUp(XBUTTON1);
    SendSentinel();
    EXPECT_LE(steps, 3) << "repeated behind the other window";
    DestroyWindow(other);
}

TEST_F(ButtonRepeatTest, PressingTheOtherSideButtonEndsTheRepeat)
{
    ASSERT_NO_FATAL_FAILURE(HoldTheBackButtonUntilItRepeats());
    WaitOutRepeatGuard();
    SendSideClick(XBUTTON2);  // forward: one step up
    SendSentinel();
    int steps = Steps();

    PumpMessagesFor(800);

    EXPECT_EQ(Steps(), steps);
    SendSideButtonUp(XBUTTON1);
    SendSentinel();
}

// Any press of the other side button ends the repeat, also one that does
// nothing itself.
TEST_F(ButtonRepeatTest, PressingTheOtherSideButtonInTheRoleNothingEndsTheRepeatToo)
{
    buttonRoles.of[forwardButton] = roleNothing;
    ASSERT_NO_FATAL_FAILURE(HoldTheBackButtonUntilItRepeats());
    SendSideClick(XBUTTON2);
    SendSentinel();
    int steps = Steps();

    PumpMessagesFor(800);

    EXPECT_EQ(Steps(), steps) << "the back button went on repeating";
    SendSideButtonUp(XBUTTON1);
    SendSentinel();
}

// The cursor over another window of the client (a menu, a drop-down list),
// the main window still in front: the repeat is over for this press, even
// when the cursor comes back while the button is still held.
TEST_F(ButtonRepeatTest, TheRepeatEndsForGoodWhenTheCursorLeavesTheMainWindow)
{
    ASSERT_NO_FATAL_FAILURE(HoldTheBackButtonUntilItRepeats());
    HWND popup = CreatePopupOver(StandInMainWindow());
    MoveCursorOver(popup);
    PumpMessagesFor(600);
    ASSERT_EQ(GetForegroundWindow(), StandInMainWindow()) << "the main window left the front";
    int steps = Steps();
    DestroyWindow(popup);
    MoveCursorOver(MailList());

    PumpMessagesFor(800);
    EXPECT_EQ(Steps(), steps) << "repeated again";
    SendSideButtonUp(XBUTTON1);
    SendSentinel();
    EXPECT_LE(steps, 3) << "repeated over the other window";
}

// The forward button pressed at once after the back button's last step
// falls in the list's guard: the press is the plug-in's all the same, and
// repeats while it is held.
TEST_F(ButtonRepeatTest, TheOtherButtonPressedRightAfterAStepRepeatsWhileHeld)
{
    ASSERT_NO_FATAL_FAILURE(HoldTheBackButtonUntilItRepeats());
    SendSideButtonUp(XBUTTON1);
    SendSideButtonDown(XBUTTON2);
    SendSentinel();
    int handedOver = Steps();

    PumpMessagesFor(1300);  // repeats at 500, 750, 1000 and 1250 ms
    SendSideButtonUp(XBUTTON2);
    SendSentinel();

    EXPECT_LE(Steps(), handedOver - 2) << "the held forward button did not repeat";
    EXPECT_EQ(chain.MouseMessages(WM_XBUTTONUP), 0) << "the releases are the plug-in's";
}

// Back repeating, forward pressed, back released: forward, still held,
// goes on repeating.
TEST_F(ButtonRepeatTest, TheReleaseOfOneButtonLeavesTheOthersRepeat)
{
    ASSERT_NO_FATAL_FAILURE(HoldTheBackButtonUntilItRepeats());
    WaitOutRepeatGuard();
    SendSideButtonDown(XBUTTON2);
    SendSentinel();
    SendSideButtonUp(XBUTTON1);
    SendSentinel();
    int released = Steps();

    PumpMessagesFor(1300);
    SendSideButtonUp(XBUTTON2);
    SendSentinel();

    EXPECT_LE(Steps(), released - 2) << "the back button's release ended the forward button's repeat";
}

// Each repeat is decided as a press: in the role "Press keys", it types.
TEST_F(ButtonRepeatTest, AHeldButtonThatPressesKeysTypesThemAgain)
{
    buttonRoles.of[backButton] = rolePressKeys;
    buttonRoles.keys[backButton] = {VK_F7, false, false, false};

    HoldBackButton(1100);

    EXPECT_GE(chain.KeyPresses(VK_F7), 2);
    EXPECT_LE(chain.KeyPresses(VK_F7), 4);
}

}  // namespace
