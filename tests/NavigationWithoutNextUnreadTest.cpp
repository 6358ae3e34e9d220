// A client without BKA_NextUnread: the next-unread triggers call nothing, and
// the input still reaches its windows.
#include "NavigationFixture.h"

namespace {

TEST_F(NavigationTest, NextUnreadTriggersCallNothingAndInputStillArrives)
{
    ASSERT_EQ(hostApi.BKA_NextUnread, nullptr);
    AccessViolationCounter violations;
    Start(NextUnreadOn(1));
    WindowMessageCounter list(MailList());
    WindowMessageCounter searchBox(SearchBox());

    SendMiddleClicks(1);
    WaitForMiddleReleases(1);
    WaitOutRepeatGuard();
    SendKeyChord({VK_BACK});
    WaitForRelease(VK_BACK);

    EXPECT_TRUE(PumpUntil([&] { return list.Count(WM_MBUTTONUP) == 1; }));
    EXPECT_TRUE(PumpUntil([&] { return searchBox.Count(WM_KEYDOWN, VK_BACK) == 1; }));
    EXPECT_EQ(violations.Count(), 0);
}

}  // namespace
