// Mouse input over a popup of the client (a menu, a drop-down list, a
// tooltip) is the popup's, even while the main window is in front.
#include "NavigationFixture.h"
#include "settings/SettingDefaults.h"

namespace {

// Each value selects both the input to send and the message that proves its arrival, so the two
// switches below must stay in step.
enum class Click { middle, backButton, tilt };

class ClickOverPopupTest : public NavigationTest, public testing::WithParamInterface<Click> {
protected:
    void SendTheClick()
    {
        switch (GetParam()) {
        case Click::middle: SendMiddleClicks(1); break;
        case Click::backButton: SendSideClick(XBUTTON1); break;
        case Click::tilt: SendTilt(-WHEEL_DELTA); break;
        }
        SendSentinel();
    }
    // A button click is counted by its release; a tilt has none, so its single WM_MOUSEHWHEEL is
    // counted. Either way one click gives a count of 1.
    UINT Release() const
    {
        switch (GetParam()) {
        case Click::middle: return WM_MBUTTONUP;
        case Click::backButton: return WM_XBUTTONUP;
        case Click::tilt: return WM_MOUSEHWHEEL;
        }
        return 0;
    }
};

TEST_P(ClickOverPopupTest, PassesUntouchedAndActsOnNothingUntilThePopupGoes)
{
    Start({.nextUnreadOn = true, .backspaceTrigger = 0,
           .sideButtonsMoveList = true, .sideButtonsSwapped = false});
    buttonRoles = defaultButtonRoles;
    // The default roles leave the tilts doing nothing, so without this line the tilt case would
    // fail its last check.
    buttonRoles.of[tiltLeft] = roleBackButton;  // tilting left moves as the back button
    HWND popup = CreatePopupOver(MailList());
    MoveCursorOver(popup);
    // With another window in front the input would pass for that reason alone, and the popup would
    // not be tested.
    ASSERT_EQ(GetForegroundWindow(), StandInMainWindow()) << "the popup took no activation";
    WindowMessageCounter popupMessages(popup);

    SendTheClick();

    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    EXPECT_EQ(popupMessages.Count(Release()), 1) << "the popup got the click";
    EXPECT_EQ(chain.MouseMessages(Release()), 1) << "passed down the chain";

    // The same input must act once the popup is gone, which shows that the popup alone held it
    // back.
    DestroyWindow(popup);
    // Without the wait, the second input could count as a repeat of the first.
    WaitOutRepeatGuard();
    MoveCursorOver(MailList());
    SendTheClick();

    // The other two both have the back button's role, unswapped, so each moves the selection down
    // one.
    if (GetParam() == Click::middle) {
        EXPECT_EQ(StandInNextUnreadCalls(), 1);
    } else {
        EXPECT_EQ(StandInSelectedMessage(), firstSelection + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(MiddleSideButtonAndTilt, ClickOverPopupTest,
                         testing::Values(Click::middle, Click::backButton, Click::tilt),
                         [](const testing::TestParamInfo<Click>& row) {
                             return row.param == Click::middle       ? "Middle"
                                    : row.param == Click::backButton ? "BackButton"
                                                                     : "TiltLeft";
                         });

// A tilt message without a delta tilts nowhere: it is the client's.
TEST_F(NavigationTest, ATiltWithoutADeltaPassesUntouched)
{
    Start(SideButtonsOn());
    buttonRoles = defaultButtonRoles;
    // With opposite roles, a zero delta mistaken for either direction would show as a step of +1
    // or -1.
    buttonRoles.of[tiltLeft] = roleBackButton;
    buttonRoles.of[tiltRight] = roleForwardButton;

    SendTilt(0);
    SendSentinel();

    EXPECT_EQ(chain.MouseMessages(WM_MOUSEHWHEEL), 1) << "passed on";
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
}

}  // namespace
