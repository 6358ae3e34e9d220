// Mouse input over a popup of the client (a menu, a drop-down list, a
// tooltip) is the popup's, even while the main window is in front.
#include "NavigationFixture.h"

namespace {

enum class Click { middle, backButton };

class ClickOverPopupTest : public NavigationTest, public testing::WithParamInterface<Click> {
protected:
    void SendTheClick()
    {
        if (GetParam() == Click::middle) {
            SendMiddleClicks(1);
        } else {
            SendSideClick(XBUTTON1);
        }
        SendSentinel();
    }
    UINT Release() const { return GetParam() == Click::middle ? WM_MBUTTONUP : WM_XBUTTONUP; }
};

TEST_P(ClickOverPopupTest, PassesUntouchedAndActsOnNothingUntilThePopupGoes)
{
    Start({true, 0, true, false});
    HWND popup = CreatePopupOver(MailList());
    MoveCursorOver(popup);
    ASSERT_EQ(GetForegroundWindow(), StandInMainWindow()) << "the popup took no activation";
    WindowMessageCounter popupMessages(popup);

    SendTheClick();

    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    EXPECT_EQ(SelectedIndex(MailList()), firstSelection);
    EXPECT_EQ(popupMessages.Count(Release()), 1) << "the popup got the click";
    EXPECT_EQ(chain.MouseMessages(Release()), 1) << "passed down the chain";

    DestroyWindow(popup);
    WaitOutRepeatGuard();
    MoveCursorOver(MailList());
    SendTheClick();

    if (GetParam() == Click::middle) {
        EXPECT_EQ(StandInNextUnreadCalls(), 1);
    } else {
        EXPECT_EQ(SelectedIndex(MailList()), firstSelection + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(MiddleAndSideButton, ClickOverPopupTest,
                         testing::Values(Click::middle, Click::backButton),
                         [](const testing::TestParamInfo<Click>& row) {
                             return row.param == Click::middle ? "Middle" : "BackButton";
                         });

}  // namespace
