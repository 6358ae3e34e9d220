// The mouse's native side buttons, XBUTTON1 (back) and XBUTTON2 (forward),
// step the mail list as Alt+Left and Alt+Right do, and a click that steps
// never reaches the client.
#include "NavigationFixture.h"

#include <memory>

namespace {

// Sends native side-button clicks and checks that each is either claimed whole, with at most one
// step of the selection, or passed on whole. Two hook observers stand on either side of the
// plug-in: the front one sees every event, the fixture's own sees only what is passed down. A test
// usually starts the plug-in with chosen settings, attaches message counters to windows, sends
// input, waits on the front observer and then compares. Presses share a repeat guard, so tests
// that need a second step or an independent press wait it out first.
class NativeSideButtonTest : public NavigationTest {
protected:
    void SetUp() override
    {
        NavigationTest::SetUp();
        // Installed after the plug-in's hooks, so it sees every event first.
        front.reset(new ChainObserver);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, so the extra hook is gone before the fixture
        // dismantles the rest.
        front.reset();
        NavigationTest::TearDown();
    }

    // The count is a total since SetUp, not since the last wait. The front observer is asked
    // because a claimed click never reaches the one behind the plug-in. A timeout ends only this
    // helper, and the test goes on after it.
    void WaitUntilSeen(UINT message, int count = 1)
    {
        ASSERT_TRUE(PumpUntil([&] { return front->MouseMessages(message) >= count; }))
            << "message 0x" << std::hex << message;
    }

    // Every side-button message a window got, and the command the default
    // window procedure makes of a release.
    static int SideButtonTraffic(const WindowMessageCounter& window)
    {
        // A quick second press arrives as a double click in place of a button-down, so both are
        // added up; counting only downs would miss a leaked one.
        return window.Count(WM_XBUTTONDOWN) + window.Count(WM_XBUTTONDBLCLK) +
               window.Count(WM_XBUTTONUP) + window.Count(WM_APPCOMMAND);
    }
    // Counts client-area messages only; the caption test looks at the non-client ones itself.
    int PassedDownTheChain() const
    {
        return chain.MouseMessages(WM_XBUTTONDOWN) + chain.MouseMessages(WM_XBUTTONDBLCLK) +
               chain.MouseMessages(WM_XBUTTONUP);
    }

    std::unique_ptr<ChainObserver> front;
};

struct StepCase {
    WORD button;
    bool reverse;
    // The signed change of the selected index: back gives +1 and forward -1, and reverse swaps the
    // two.
    int step;
};

class NativeSideButtonStepTest : public NativeSideButtonTest,
                                 public testing::WithParamInterface<StepCase> {};

TEST_P(NativeSideButtonStepTest, StepsTheListByOneAndTheClickNeverReachesTheClient)
{
    Start(SideButtonsOn(GetParam().reverse));
    WindowMessageCounter list(MailList());
    // The default window procedure passes an unhandled WM_APPCOMMAND from a child to its parent,
    // so a leaked click could also show up here.
    WindowMessageCounter main(StandInMainWindow());

    SendSideClick(GetParam().button);
    WaitUntilSeen(WM_XBUTTONUP);

    EXPECT_EQ(StandInSelectedMessage(), firstSelection + GetParam().step);
    EXPECT_EQ(StandInSelectionCount(), 1) << "the selection collapsed to the one message";
    EXPECT_EQ(GetFocus(), SearchBox()) << "the focus is handed back";
    EXPECT_EQ(SideButtonTraffic(list), 0);
    EXPECT_EQ(main.Count(WM_APPCOMMAND), 0);
    EXPECT_EQ(PassedDownTheChain(), 0);
}

INSTANTIATE_TEST_SUITE_P(BackAndForwardBothWays, NativeSideButtonStepTest,
                         testing::Values(StepCase{XBUTTON1, false, +1},
                                         StepCase{XBUTTON2, false, -1},
                                         StepCase{XBUTTON1, true, -1},
                                         StepCase{XBUTTON2, true, +1}));

TEST_F(NativeSideButtonTest, TheStepIsMadeOnThePress)
{
    Start(SideButtonsOn());
    WindowMessageCounter list(MailList());

    SendSideButtonDown(XBUTTON2);
    // The button is still down at this point, so the step can only have come from the press.
    EXPECT_TRUE(PumpUntil([] { return StandInSelectedMessage() == firstSelection - 1; }));
    EXPECT_EQ(front->MouseMessages(WM_XBUTTONUP), 0);

    SendSideButtonUp(XBUTTON2);
    WaitUntilSeen(WM_XBUTTONUP);
    // Still one step: the release must not add a second.
    EXPECT_EQ(StandInSelectedMessage(), firstSelection - 1);
    EXPECT_EQ(SideButtonTraffic(list), 0);
}

TEST_F(NativeSideButtonTest, ASecondPressWithinTheGuardIsSwallowedWithoutAStep)
{
    Start(SideButtonsOn());
    WindowMessageCounter list(MailList());

    SendSideClick(XBUTTON1);
    SendSideClick(XBUTTON1);
    WaitUntilSeen(WM_XBUTTONUP, 2);

    EXPECT_EQ(front->MouseMessages(WM_XBUTTONDBLCLK), 1) << "a quick second press is a double click";
    // One step for two presses; without the guard this would be firstSelection + 2.
    EXPECT_EQ(StandInSelectedMessage(), firstSelection + 1);
    EXPECT_EQ(SideButtonTraffic(list), 0);
    EXPECT_EQ(PassedDownTheChain(), 0);
}

TEST_F(NativeSideButtonTest, ADoubleClickPressAfterTheGuardSteps)
{
    Start(SideButtonsOn());
    WindowMessageCounter list(MailList());
    int before = StandInSelectedMessage();
    int releases = front->MouseMessages(WM_XBUTTONUP);
    int doubleClicks = front->MouseMessages(WM_XBUTTONDBLCLK);
    DWORD first = GetTickCount();
    SendSideClick(XBUTTON1, first);
    WaitUntilSeen(WM_XBUTTONUP, releases + 1);
    WaitOutRepeatGuard(300);
    // The platform takes the double click from the input's own times, the
    // guard from the clock: the second click carries the time of a hand that
    // clicks again 300 ms later, however late a busy machine sends it.
    SendSideClick(XBUTTON1, first + 300);
    WaitUntilSeen(WM_XBUTTONUP, releases + 2);
    ASSERT_EQ(front->MouseMessages(WM_XBUTTONDBLCLK), doubleClicks + 1) << "the second press is a double click";
    EXPECT_EQ(StandInSelectedMessage(), before + 2);
    EXPECT_EQ(SideButtonTraffic(list), 0);
}

TEST_F(NativeSideButtonTest, AltLeftAndTheBackButtonShareOneGuard)
{
    Start(SideButtonsOn());
    WindowMessageCounter list(MailList());

    SendKeyChord({VK_MENU, VK_LEFT});
    SendSideClick(XBUTTON1);
    WaitUntilSeen(WM_XBUTTONUP);
    WaitForRelease(VK_MENU);

    // Alt+Left makes the step and the back button falls inside the guard it started; separate
    // guards would give +2.
    EXPECT_EQ(StandInSelectedMessage(), firstSelection + 1);
    EXPECT_EQ(SideButtonTraffic(list), 0) << "the repeat is the plug-in's too";
}

// Passing on ------------------------------------------------------------------

enum class PassCase { settingOff, anotherWindowInFront, beforeStart };

class NativeSideButtonPassTest : public NativeSideButtonTest,
                                 public testing::WithParamInterface<PassCase> {};

TEST_P(NativeSideButtonPassTest, PressAndReleaseReachTheWindowAndBecomeACommand)
{
    HWND target = MailList();
    HWND other = NULL;
    switch (GetParam()) {
    case PassCase::settingOff:
        // The plug-in is started, but with settings under which the side buttons are expected to
        // pass through.
        Start(NextUnreadOn());
        break;
    case PassCase::anotherWindowInFront:
        Start(SideButtonsOn());
        other = CreateOtherTopLevelWindow();
        BringToFront(other);
        ASSERT_EQ(GetForegroundWindow(), other);
        MoveCursorOver(other);
        target = other;
        break;
    // No start at all: the list is the target and the click must come through untouched.
    case PassCase::beforeStart:
        break;
    }
    WindowMessageCounter window(target);

    SendSideClick(XBUTTON1);
    WaitUntilSeen(WM_XBUTTONUP);

    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    EXPECT_EQ(window.Count(WM_XBUTTONDOWN), 1);
    EXPECT_EQ(window.Count(WM_XBUTTONUP), 1);
    // The command is made by the default window procedure from the release, so it shows that the
    // click kept its ordinary meaning in the window.
    EXPECT_TRUE(PumpUntil([&] { return window.Count(WM_APPCOMMAND) == 1; })) << "back";
    EXPECT_EQ(chain.MouseMessages(WM_XBUTTONDOWN), 1);
    EXPECT_EQ(chain.MouseMessages(WM_XBUTTONUP), 1);
    if (other) DestroyWindow(other);
}

INSTANTIATE_TEST_SUITE_P(WhenThePlugInDoesNotStep, NativeSideButtonPassTest,
                         testing::Values(PassCase::settingOff, PassCase::anotherWindowInFront,
                                         PassCase::beforeStart));

// Over the client's other windows the buttons keep their meaning, even for a
// click inside the guard that the click before it started.
TEST_F(NativeSideButtonTest, QuickClicksOverAnotherWindowOfTheClientAllArrive)
{
    Start(SideButtonsOn());
    HWND other = CreateOtherTopLevelWindow();
    BringToFront(other);
    ASSERT_EQ(GetForegroundWindow(), other);
    MoveCursorOver(other);
    WindowMessageCounter window(other);

    SendSideClick(XBUTTON1);
    SendSideClick(XBUTTON1);
    WaitUntilSeen(WM_XBUTTONUP, 2);

    // Two plain downs, although the clicks are quick: the system sends a double click only to
    // windows whose class asks for it. Giving this window's class CS_DBLCLKS would change the
    // count.
    EXPECT_EQ(window.Count(WM_XBUTTONDOWN), 2);
    EXPECT_EQ(window.Count(WM_XBUTTONUP), 2);
    EXPECT_EQ(chain.MouseMessages(WM_XBUTTONDOWN), 2) << "passed down the chain too";
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    DestroyWindow(other);
}

// The press decides for its release, whatever the settings do in between.
TEST_F(NativeSideButtonTest, AClickIsNeverSplitBetweenPlugInAndClient)
{
    Start(SideButtonsOn());
    WindowMessageCounter list(MailList());

    SendSideButtonDown(XBUTTON2);
    WaitUntilSeen(WM_XBUTTONDOWN);
    // Switched off while the button is held. If the release consulted the setting again, the list
    // would get a button-up without its press.
    pluginSettings.sideButtonsMoveList = false;
    SendSideButtonUp(XBUTTON2);
    WaitUntilSeen(WM_XBUTTONUP);
    EXPECT_EQ(SideButtonTraffic(list), 0) << "a claimed press takes its release along";

    // With the guard over, the next press is passed on because of the setting alone.
    WaitOutRepeatGuard();
    SendSideButtonDown(XBUTTON2);
    ASSERT_TRUE(PumpUntil([&] {
        // The total includes the first press. Depending on timing the second is a down or a double
        // click, so the two counts are summed.
        return front->MouseMessages(WM_XBUTTONDOWN) + front->MouseMessages(WM_XBUTTONDBLCLK) == 2;
    }));
    // The opposite change: switched on while a passed-on press is held, where claiming the release
    // would leave the list with a button that never came up.
    pluginSettings.sideButtonsMoveList = true;
    SendSideButtonUp(XBUTTON2);
    WaitUntilSeen(WM_XBUTTONUP, 2);
    EXPECT_EQ(list.Count(WM_XBUTTONDOWN) + list.Count(WM_XBUTTONDBLCLK), 1);
    EXPECT_EQ(list.Count(WM_XBUTTONUP), 1) << "a press passed on passes its release on";
    // Only the first of the two presses stepped.
    EXPECT_EQ(StandInSelectedMessage(), firstSelection - 1);
}

TEST_F(NativeSideButtonTest, SideButtonsOverTheCaptionArePassedOn)
{
    Start(SideButtonsOn());
    RECT frame;
    GetWindowRect(StandInMainWindow(), &frame);
    // Halfway across the window and halfway down its caption: with a frame of 4 and a caption of
    // 20 pixels, 14 below the top edge.
    POINT caption = {(frame.left + frame.right) / 2,
                     frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    // Confirms the computed point by the window's own hit test, so a different frame layout fails
    // here and not as a puzzling count later.
    ASSERT_EQ(SendMessageA(StandInMainWindow(), WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)),
              HTCAPTION);
    MoveCursorTo(caption);

    SendSideClick(XBUTTON1);
    // Over the caption the system sends the non-client forms of the messages, so waiting for
    // WM_XBUTTONUP would time out.
    WaitUntilSeen(WM_NCXBUTTONUP);

    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    EXPECT_EQ(chain.MouseMessages(WM_NCXBUTTONDOWN), 1);
    EXPECT_EQ(chain.MouseMessages(WM_NCXBUTTONUP), 1);
}

}  // namespace
