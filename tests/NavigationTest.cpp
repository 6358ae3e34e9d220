#include "NavigationFixture.h"

#include <vector>

namespace {

// Middle button -----------------------------------------------------------

TEST_F(NavigationTest, MiddleReleaseGoesToTheNextUnreadAndStillReachesTheList)
{
    Start(NextUnreadOn());
    WindowMessageCounter list(MailList());

    SendMiddleClicks(1);
    WaitForMiddleReleases(1);

    EXPECT_EQ(StandInNextUnreadCalls(), 1);
    EXPECT_EQ(StandInLastNextUnreadCall().first, 0);
    EXPECT_EQ(StandInLastNextUnreadCall().second, 1);
    // The observer sees the release while it is still in the hook chain, before the list gets it,
    // so the list's count needs pumping of its own.
    EXPECT_TRUE(PumpUntil([&] { return list.Count(WM_MBUTTONUP) == 1; }));
}

// The first two releases follow each other at once and give one call; the third comes after the
// guard has lapsed and makes it two. The observer's count runs on from the start of the test,
// hence the wait for 3 releases rather than 1.
TEST_F(NavigationTest, MiddleReleaseWithinTheGuardIsIgnoredAndOneAfterItCounts)
{
    Start(NextUnreadOn());

    SendMiddleClicks(2);
    WaitForMiddleReleases(2);
    EXPECT_EQ(StandInNextUnreadCalls(), 1);

    WaitOutRepeatGuard();
    SendMiddleClicks(1);
    WaitForMiddleReleases(3);
    EXPECT_EQ(StandInNextUnreadCalls(), 2);
}

TEST_F(NavigationTest, MiddlePressAloneDoesNothing)
{
    Start(NextUnreadOn());

    // No release follows that could be waited for, so the sentinel marks the point where the press
    // has been handled. Without it a count of zero calls would prove nothing.
    SendMiddleButtonDown();
    SendSentinel();

    EXPECT_EQ(chain.MouseMessages(WM_MBUTTONDOWN), 1);
    EXPECT_EQ(StandInNextUnreadCalls(), 0);
}

// Backspace -----------------------------------------------------------------

class BackspaceTriggerTest : public NavigationTest, public testing::WithParamInterface<int> {};

TEST_P(BackspaceTriggerTest, BackspaceGoesToTheNextUnreadAndStillEditsTheFocusedBox)
{
    Start(NextUnreadOn(GetParam()));
    TypeText("abc");
    // C is the last letter typed, so once its release is seen the box has been sent all of "abc"
    // and the Backspace has something to delete.
    WaitForRelease('C');

    SendKeyChord({VK_BACK});
    WaitForRelease(VK_BACK);

    EXPECT_EQ(StandInNextUnreadCalls(), 1);
    // This and the next check belong together: the press is withheld from the hooks behind the
    // plug-in, and yet it must still delete the last letter in the box.
    EXPECT_EQ(chain.KeyPresses(VK_BACK), 0) << "a handled key skips the later hooks";
    EXPECT_EQ(WindowText(SearchBox()), "ab");
}

// Each pass adds one call and one Backspace release, so both totals stand at 3 after Alt, the last
// modifier. The guard is waited out at the end of each pass; otherwise the next Backspace would be
// a repeat and the count would lag behind.
TEST_P(BackspaceTriggerTest, BackspaceCountsWithAnyModifierHeld)
{
    Start(NextUnreadOn(GetParam()));
    int expectedCalls = 0;
    for (WORD modifier : {WORD{VK_SHIFT}, WORD{VK_CONTROL}, WORD{VK_MENU}}) {
        SendKeyChord({modifier, VK_BACK});
        SendSentinel();
        // The increment happens here, and the next line relies on the raised value, so the two
        // checks must keep this order.
        EXPECT_EQ(StandInNextUnreadCalls(), ++expectedCalls) << "modifier " << modifier;
        EXPECT_EQ(chain.KeyReleases(VK_BACK), expectedCalls) << "the release is passed on";
        WaitOutRepeatGuard();
    }
}

// Any value but zero turns the key on. The 7 would catch a comparison with 1, and the -1 a test
// for greater than zero.
INSTANTIATE_TEST_SUITE_P(AnyNonzeroKeySetting, BackspaceTriggerTest, testing::Values(1, 7, -1));

TEST_F(NavigationTest, BackspaceIsAnOrdinaryKeyWhenOnlyTheMiddleButtonTriggers)
{
    Start(NextUnreadOn(0));
    TypeText("abc");

    SendKeyChord({VK_BACK});
    WaitForRelease(VK_BACK);

    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    EXPECT_EQ(chain.KeyPresses(VK_BACK), 1);
    EXPECT_EQ(WindowText(SearchBox()), "ab");
}

// Whether Backspace is taken depends on backspaceTrigger alone, and whether a call follows depends
// on nextUnreadOn. With the first on and the second off, the key is still kept from the later
// hooks and still edits the box, but no call is made.
TEST_F(NavigationTest, BackspaceWithTheActionOffIsHandledWithoutNavigating)
{
    Start(PluginSettings{.nextUnreadOn = false, .backspaceTrigger = 1,
                         .sideButtonsMoveList = false, .sideButtonsSwapped = false});
    TypeText("abc");

    SendKeyChord({VK_BACK});
    WaitForRelease(VK_BACK);

    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    EXPECT_EQ(chain.KeyPresses(VK_BACK), 0);
    EXPECT_EQ(WindowText(SearchBox()), "ab");
}

// Side buttons ----------------------------------------------------------------

struct SideButtonCase {
    // Goes into the sideButtonsSwapped setting and turns round which way each arrow moves.
    bool reverse;
    WORD arrow;
    // Signed change of the selected index: from 10, +1 must lead to 11 and -1 to 9.
    int step;
    bool listBox;  // the client's list is a plain list box, not a report-view list
};

// Runs each test once for every combination of arrow, direction and kind of list given below. The
// side buttons are played here as Alt with an arrow key, not as native button messages.
class SideButtonTest : public NavigationTest, public testing::WithParamInterface<SideButtonCase> {
protected:
    void SetUp() override
    {
        // The kind of list has to be chosen before the base set-up, because that is where the
        // client is shown.
        StandInUseListBox(GetParam().listBox);
        NavigationTest::SetUp();
    }
};

// The keys step whatever list the client has, as they do for a person: the
// selection moves, and several selected messages give way to the one.
TEST_P(SideButtonTest, MovesTheSelectionByOneAndGivesTheFocusBack)
{
    Start(SideButtonsOn(GetParam().reverse));
    // The report-view list starts with three messages selected and the list box with one, so only
    // the former really proves that a selection of several collapses.
    ASSERT_EQ(StandInSelectionCount(), GetParam().listBox ? 1 : 3);

    SendKeyChord({VK_MENU, GetParam().arrow});
    WaitForRelease(VK_MENU);

    EXPECT_EQ(StandInSelectedMessage(), firstSelection + GetParam().step);
    EXPECT_EQ(StandInSelectionCount(), 1) << "the selection collapsed to the one message";
    EXPECT_EQ(GetFocus(), SearchBox());
    EXPECT_EQ(chain.KeyPresses(GetParam().arrow), 0) << "a handled key skips the later hooks";
}

// The moves add up: with a step of +1 the selection is 11 after the Shift pass and 12 after the
// Control pass. Alt is released once per pass and the observer's count is cumulative, so the
// second pass has to wait for 2; waiting for 1 would return at once.
TEST_P(SideButtonTest, CountsWithShiftOrControlHeldAsWell)
{
    Start(SideButtonsOn(GetParam().reverse));
    int expected = firstSelection;
    for (WORD modifier : {WORD{VK_SHIFT}, WORD{VK_CONTROL}}) {
        SendKeyChord({VK_MENU, modifier, GetParam().arrow});
        WaitForRelease(VK_MENU, modifier == VK_SHIFT ? 1 : 2);
        expected += GetParam().step;
        EXPECT_EQ(StandInSelectedMessage(), expected) << "modifier " << modifier;
        // Both passes trigger the same action, so without this pause the Control pass would fall
        // inside the guard and move nothing.
        WaitOutRepeatGuard();
    }
}

// The first four cases cross both arrows with both directions. The fifth repeats the first on a
// plain list box.
INSTANTIATE_TEST_SUITE_P(BothButtonsBothWays, SideButtonTest,
                         testing::Values(SideButtonCase{false, VK_LEFT, +1, false},
                                         SideButtonCase{false, VK_RIGHT, -1, false},
                                         SideButtonCase{true, VK_LEFT, -1, false},
                                         SideButtonCase{true, VK_RIGHT, +1, false},
                                         SideButtonCase{false, VK_LEFT, +1, true}));

TEST_F(NavigationTest, ASecondSideButtonPressWithinTheGuardMovesNothingAndIsHandled)
{
    Start(SideButtonsOn());

    // The keys are spelled out because the arrow goes down twice under a single hold of Alt. Only
    // the first press moves, to 11 and not 12, but the second is kept from the later hooks as
    // well.
    SendKeys({Press(VK_MENU), Press(VK_LEFT), Release(VK_LEFT), Press(VK_LEFT), Release(VK_LEFT),
              Release(VK_MENU)});
    WaitForRelease(VK_MENU);

    EXPECT_EQ(StandInSelectedMessage(), firstSelection + 1);
    EXPECT_EQ(chain.KeyPresses(VK_LEFT), 0);
}

TEST_F(NavigationTest, TheTwoGuardsAreIndependent)
{
    Start(PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 0,
                         .sideButtonsMoveList = true, .sideButtonsSwapped = false});

    // One trigger of each action, with no pause between them. If the actions shared a guard, the
    // middle release would start it and Alt+Left would be dropped, leaving the selection at 10.
    SendMiddleClicks(1);
    SendKeyChord({VK_MENU, VK_LEFT});
    WaitForRelease(VK_MENU);

    EXPECT_EQ(StandInNextUnreadCalls(), 1);
    EXPECT_EQ(StandInSelectedMessage(), firstSelection + 1);
}

TEST_F(NavigationTest, SideButtonsWithTheActionOffArePassedOn)
{
    // These settings leave sideButtonsMoveList off, so Alt+Left is no trigger here and the later
    // hooks must see its press.
    Start(NextUnreadOn());

    SendKeyChord({VK_MENU, VK_LEFT});
    WaitForRelease(VK_MENU);

    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    EXPECT_EQ(chain.KeyPresses(VK_LEFT), 1);
}

TEST_F(NavigationTest, ArrowsWithoutAltAndArrowReleasesArePassedOnUntouched)
{
    Start(SideButtonsOn());

    SendKeyChord({VK_LEFT});
    SendKeyChord({VK_RIGHT});
    // Releases without presses, under Alt. Together with the two plain keystrokes above they give
    // each arrow one press and two releases, which are the totals checked below.
    SendKeys({Press(VK_MENU), Release(VK_LEFT), Release(VK_RIGHT), Release(VK_MENU)});
    WaitForRelease(VK_MENU);

    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    EXPECT_EQ(chain.KeyPresses(VK_LEFT), 1);
    EXPECT_EQ(chain.KeyPresses(VK_RIGHT), 1);
    EXPECT_EQ(chain.KeyReleases(VK_LEFT), 2);
    EXPECT_EQ(chain.KeyReleases(VK_RIGHT), 2);
}

// Foreground rule and start -------------------------------------------------

TEST_F(NavigationTest, NothingHappensWhileAnotherWindowIsInFront)
{
    // Every trigger is switched on, so that only the foreground rule can be what holds them back.
    Start(PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 1,
                         .sideButtonsMoveList = true, .sideButtonsSwapped = false});
    HWND other = CreateOtherTopLevelWindow();
    BringToFront(other);
    ASSERT_EQ(GetForegroundWindow(), other);
    // Keys go to the window in front but mouse messages to the one under the cursor, so both must
    // be the other window.
    MoveCursorOver(other);
    WindowMessageCounter otherWindow(other);

    SendMiddleClicks(1);
    WaitForMiddleReleases(1);
    SendKeyChord({VK_MENU, VK_LEFT});
    WaitForRelease(VK_MENU);

    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    EXPECT_EQ(chain.KeyPresses(VK_LEFT), 1) << "not handled, so passed on";
    EXPECT_TRUE(PumpUntil([&] { return otherWindow.Count(WM_MBUTTONUP) == 1; }));
    DestroyWindow(other);
}

// A trigger over another window does nothing, but it still starts its
// action's guard: a quick second one over the client is a repeat.
enum class GuardTrigger { MiddleRelease, AltLeft, BackButton };

// The parameter picks one trigger, and a test sends that same one twice: first over another
// window, then over the client.
class GuardOverAnotherWindowTest : public NavigationTest,
                                   public testing::WithParamInterface<GuardTrigger> {
protected:
    // GetWindowRect gives screen coordinates, the kind that WindowFromPoint takes, so the point
    // needs no conversion.
    static POINT CentreOfMailList()
    {
        RECT list;
        GetWindowRect(MailList(), &list);
        return {(list.left + list.right) / 2, (list.top + list.bottom) / 2};
    }

    void Trigger()
    {
        switch (GetParam()) {
        case GuardTrigger::MiddleRelease: SendMiddleClicks(1); break;
        case GuardTrigger::AltLeft: SendKeyChord({VK_MENU, VK_LEFT}); break;
        case GuardTrigger::BackButton: SendSideClick(XBUTTON1); break;
        }
        // The three triggers end in different messages, so the sentinel serves as a common sign
        // that whichever was sent has been handled.
        SendSentinel();
    }
};

TEST_P(GuardOverAnotherWindowTest, StillStartsTheGuard)
{
    // Only the action under test is on, so the guard in question can only be that action's.
    Start(GetParam() == GuardTrigger::MiddleRelease ? NextUnreadOn() : SideButtonsOn());
    HWND other = CreateOtherTopLevelWindow();
    // On a loaded machine the client may come to the front too late for the
    // second trigger to fall inside the guard: then the second is not sent,
    // and the set-up is made again from a clean state.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // An earlier attempt may have left a guard running. The first trigger would then be a
        // repeat itself, and the guard would have begun before the time noted below.
        WaitOutRepeatGuard();
        StandInSelectMessage(firstSelection);
        StandInResetRecords();
        BringToFront(other);
        MoveCursorOver(other);
        // Read before the trigger is sent, so the measured span can only be longer than the true
        // age of the guard.
        DWORD otherSent = GetTickCount();
        Trigger();
        ASSERT_EQ(StandInSelectedMessage(), firstSelection) << "nothing over another window";
        ASSERT_EQ(StandInNextUnreadCalls(), 0) << "nothing over another window";

        // With these two flags the zeros for position and size are ignored, and only the window's
        // place in the stacking order changes.
        SetWindowPos(StandInMainWindow(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(StandInMainWindow());
        MoveCursorTo(CentreOfMailList());
        // Leaves 50 ms of the 200 ms guard for the second trigger to be sent and handled. The
        // difference is unsigned, so it stays right even when the tick count wraps round to zero
        // between the two readings.
        bool inTime = GetTickCount() - otherSent < 150;
        // If the client were not in front, or its list were covered, the second trigger would do
        // nothing for that reason alone and the checks would pass without having tested the guard.
        if (!inTime || GetForegroundWindow() != StandInMainWindow() ||
            WindowFromPoint(CentreOfMailList()) != MailList())
            continue;
        Trigger();

        EXPECT_EQ(StandInSelectedMessage(), firstSelection)
            << "within 200 ms of the trigger over the other window";
        EXPECT_EQ(StandInNextUnreadCalls(), 0) << "within 200 ms of the trigger over the other window";
        DestroyWindow(other);
        return;
    }
    DestroyWindow(other);
    // After five attempts that came too late the test fails rather than passing with nothing
    // checked.
    FAIL() << "the client never came to the front within 150 ms";
}

// Alt+Left twice within the guard, while another window of the client is in
// front: the first is that window's, the second a repeat, held by the guard
// whatever window of the client the keys were for, and kept from the hooks
// after the plug-in's.
TEST_F(NavigationTest, ASecondAltLeftWithinTheGuardOverAnotherWindowOfTheClientIsConsumed)
{
    Start(SideButtonsOn());
    HWND other = CreateOtherTopLevelWindow();
    BringToFront(other);
    int lefts = chain.KeyPresses(VK_LEFT);
    // Both in the queue at once, so that the second is taken right after
    // the first, however busy the machine.
    SendKeyChord({VK_MENU, VK_LEFT});
    SendKeyChord({VK_MENU, VK_LEFT});
    SendSentinel();
    EXPECT_EQ(chain.KeyPresses(VK_LEFT), lefts + 1) << "the repeat was passed on";
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    DestroyWindow(other);
}

// The returned text becomes the end of the test's name, so it has to be unique and made of
// letters, digits or underscores.
std::string GuardTriggerName(const testing::TestParamInfo<GuardTrigger>& trigger)
{
    switch (trigger.param) {
    case GuardTrigger::MiddleRelease: return "MiddleRelease";
    case GuardTrigger::AltLeft: return "AltLeft";
    case GuardTrigger::BackButton: return "BackButton";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(EachTrigger, GuardOverAnotherWindowTest,
                         testing::Values(GuardTrigger::MiddleRelease, GuardTrigger::AltLeft,
                                         GuardTrigger::BackButton),
                         GuardTriggerName);

// The list's own view of the keys the side buttons send it: each must come
// with the focus on the list, and while the keystroke that made it is still
// in the hook chain.
struct ListKey {
    UINT message;
    WPARAM key;
    // Read when the message arrives, because the focus is back in the search box by the time the
    // test looks.
    bool focused;
    bool insideTheHook;
};
HHOOK frontHook;
// True only while the call down the hook chain is under way. The hook sets it and the list's
// observer reads it; both run on the test's own thread, so it needs no lock.
bool insideTheHook;

// Installed after the plug-in's hook, so that the plug-in runs inside it.
LRESULT CALLBACK AroundThePlugInsHook(int code, WPARAM wParam, LPARAM lParam)
{
    // A key sent to the list from within the chain arrives while this is true. A posted one would
    // wait for the message loop and arrive after it had gone back to false.
    insideTheHook = true;
    LRESULT result = CallNextHookEx(frontHook, code, wParam, lParam);
    insideTheHook = false;
    return result;
}

TEST_F(NavigationTest, TheListTakesTheKeysFocusedAndBeforeTheHookReturns)
{
    Start(SideButtonsOn());
    std::vector<ListKey> listKeys;
    WindowObserver list(MailList(), [&](HWND window, UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_KEYDOWN || message == WM_KEYUP)
            listKeys.push_back({message, wParam, GetFocus() == window, insideTheHook});
    });
    frontHook = SetWindowsHookExA(WH_KEYBOARD, AroundThePlugInsHook, NULL, GetCurrentThreadId());

    SendKeyChord({VK_MENU, VK_LEFT});
    WaitForRelease(VK_MENU);
    // Unhooked before the checks, since a failed ASSERT leaves the test at once and the hook would
    // stay on the thread.
    UnhookWindowsHookEx(frontHook);

    // Alt+Left with a step of +1 reaches the list as one Down keystroke, a press and a release.
    // The size is asserted because the next lines index both entries.
    ASSERT_EQ(listKeys.size(), 2u);
    // A plain key message, although Alt is held and the keystroke that caused it is itself a
    // system key.
    EXPECT_EQ(listKeys[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(listKeys[1].message, static_cast<UINT>(WM_KEYUP));
    for (const ListKey& key : listKeys) {
        EXPECT_EQ(key.key, static_cast<WPARAM>(VK_DOWN));
        EXPECT_TRUE(key.focused) << "the list has the focus when the key arrives";
        EXPECT_TRUE(key.insideTheHook) << "sent, not posted";
    }
    EXPECT_EQ(GetFocus(), SearchBox());
}

// SetUp has installed the hooks, but Start is left out, so the plug-in has neither its windows nor
// this test's settings. The two Alt chords give two Alt releases, and the second marks the end of
// the input.
TEST_F(NavigationTest, BeforeStartEveryEventIsPassedOnUnchanged)
{
    TypeText("abc");
    SendMiddleClicks(1);
    SendKeyChord({VK_BACK});
    SendKeyChord({VK_MENU, VK_LEFT});
    SendKeyChord({VK_MENU, VK_RIGHT});
    WaitForRelease(VK_MENU, 2);

    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    EXPECT_EQ(chain.MouseMessages(WM_MBUTTONUP), 1);
    EXPECT_EQ(chain.KeyPresses(VK_BACK), 1);
    EXPECT_EQ(chain.KeyPresses(VK_LEFT), 1);
    EXPECT_EQ(chain.KeyPresses(VK_RIGHT), 1);
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    EXPECT_EQ(WindowText(SearchBox()), "ab");
}

TEST_F(NavigationTest, AClientThatCannotGiveItsWindowsIsToldOnceAndSideButtonsStayInert)
{
    // Has to come before Start, which is where the windows are asked for.
    StandInFailWindowHandles(true);
    {
        // Must exist before Start shows its box and live on through the later input, so that a
        // second box would be counted too.
        MessageBoxCatcher boxes;
        Start(PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 0,
                             .sideButtonsMoveList = true, .sideButtonsSwapped = false});
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].caption, missingWindowsCaption);
        EXPECT_EQ(boxes.Boxes()[0].text, errorBoxText);
        EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
        EXPECT_EQ(mailListWindow, nullptr);

        // Puts the client in front and the focus in its search box again, so that the lack of any
        // reaction below cannot be blamed on another window being in front.
        BringToFront(StandInMainWindow());
        SetFocus(SearchBox());
        SendKeyChord({VK_MENU, VK_LEFT});
        WaitForRelease(VK_MENU);
        SendMiddleClicks(1);
        WaitForMiddleReleases(1);
        EXPECT_EQ(boxes.Boxes().size(), 1u);
    }
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    EXPECT_EQ(chain.KeyPresses(VK_LEFT), 1);
    EXPECT_EQ(StandInNextUnreadCalls(), 0);
}

}  // namespace

namespace {

// Other hooks on the thread ----------------------------------------------------

// A hook of a plug-in loaded before this one: installed before the plug-in's
// hooks, it runs after them, and swallows F5 and the middle button's release.
class SwallowingHook {
public:
    // Windows calls the hook procedures without an object, so they and their count are static. The
    // count outlives each object and is therefore set back to zero here.
    SwallowingHook()
    {
        mouse_ = SetWindowsHookExA(WH_MOUSE, SwallowMiddleRelease, NULL, GetCurrentThreadId());
        keyboard_ = SetWindowsHookExA(WH_KEYBOARD, SwallowF5, NULL, GetCurrentThreadId());
        swallowed = 0;
    }
    ~SwallowingHook()
    {
        UnhookWindowsHookEx(mouse_);
        UnhookWindowsHookEx(keyboard_);
    }
    static int swallowed;

private:
    static LRESULT CALLBACK SwallowMiddleRelease(int code, WPARAM wParam, LPARAM lParam)
    {
        // A nonzero result makes Windows drop the message. The count is raised before it is
        // returned, so even the first result is 1; returning the old value would let the first
        // release through.
        if (code == HC_ACTION && wParam == WM_MBUTTONUP) return ++swallowed;
        return CallNextHookEx(NULL, code, wParam, lParam);
    }
    static LRESULT CALLBACK SwallowF5(int code, WPARAM wParam, LPARAM lParam)
    {
        // For a keyboard hook wParam is the key on the way down and on the way up alike, so one F5
        // keystroke adds two to the count.
        if (code == HC_ACTION && wParam == VK_F5) return ++swallowed;
        return CallNextHookEx(NULL, code, wParam, lParam);
    }
    HHOOK mouse_;
    HHOOK keyboard_;
};
int SwallowingHook::swallowed;

TEST_F(NavigationTest, ALaterHookThatSwallowsInputHasItsWay)
{
    // The hook installed last runs first. Taking the plug-in's hooks off and setting them again
    // after the swallowing ones puts the plug-in ahead of them, so it sees the release before it
    // is swallowed.
    RemoveInputHooks();
    SwallowingHook later;
    ASSERT_TRUE(InstallInputHooks());
    Start(NextUnreadOn());
    WindowMessageCounter list(MailList());
    WindowMessageCounter searchBox(SearchBox());

    SendMiddleClicks(1);
    SendKeyChord({VK_F5});
    SendKeyChord({VK_F6});  // passed by every hook: once it arrives, the rest has been handled
    // Waits at the window and not at the observer, because the checks below are about what the
    // windows received.
    ASSERT_TRUE(PumpUntil([&] { return searchBox.Count(WM_KEYUP, VK_F6) == 1; }));

    EXPECT_EQ(StandInNextUnreadCalls(), 1) << "the middle release still counts";
    EXPECT_EQ(SwallowingHook::swallowed, 3) << "the release, and F5 down and up";
    EXPECT_EQ(list.Count(WM_MBUTTONUP), 0);
    EXPECT_EQ(searchBox.Count(WM_KEYDOWN, VK_F5) + searchBox.Count(WM_KEYUP, VK_F5), 0);
    EXPECT_EQ(searchBox.Count(WM_KEYDOWN, VK_F6), 1);
}

// Loops that peek ---------------------------------------------------------------

// Takes the thread's input as a loop that checks for idle time does: each
// message is peeked at with PM_NOREMOVE before it is taken. The message
// `late` (with the key `lateKey`, where one is given) is taken only 300 ms
// after its peek, past the 200 ms guards.
void PeekEachThenTake(UINT late, WPARAM lateKey, const std::function<bool()>& done)
{
    PumpPeekingFirstUntil(done, [&](const MSG& message) {
        // A key of 0 matches on the message alone, as the mouse cases need. Were the peek counted
        // as well as the taking, the 300 ms would put the second past the guard, and one input
        // would act twice.
        if (message.message == late && (!lateKey || message.wParam == lateKey)) Sleep(300);
    });
}

struct PeekCase {
    const char* input;
    PluginSettings settings;
    // A plain function pointer, which takes only lambdas without captures, so a case cannot depend
    // on the running test.
    void (*send)();
    UINT late;
    WPARAM lateKey;
    // The expected outcome: how many next-unread calls, and how far the selection moves from 10. A
    // double count would show as 2 in either.
    int nextUnreadCalls;
    int step;
};

class PeekedInputTest : public NavigationTest, public testing::WithParamInterface<PeekCase> {};

TEST_P(PeekedInputTest, CountsOnceWhenItIsTaken)
{
    Start(GetParam().settings);

    GetParam().send();
    SendKeyChord({VK_F6});  // the sentinel: once it is taken, so is the rest
    // Used in place of the fixture's waits, so that all the input, including the sentinel, is
    // peeked at before it is taken.
    PeekEachThenTake(GetParam().late, GetParam().lateKey,
                     [&] { return chain.KeyReleases(VK_F6) == 1; });

    ASSERT_EQ(chain.KeyReleases(VK_F6), 1);
    EXPECT_EQ(StandInNextUnreadCalls(), GetParam().nextUnreadCalls);
    EXPECT_EQ(StandInSelectedMessage(), firstSelection + GetParam().step);
}

// Each case delays the message that should set off its action: for the middle button the release,
// for the side button the press. Alt turns the arrow's press into WM_SYSKEYDOWN, whereas Backspace
// alone stays WM_KEYDOWN.
INSTANTIATE_TEST_SUITE_P(
    EachTrigger, PeekedInputTest,
    testing::Values(
        PeekCase{"MiddleRelease", {.nextUnreadOn = true, .backspaceTrigger = 0,
                                   .sideButtonsMoveList = false, .sideButtonsSwapped = false}, [] { SendMiddleClicks(1); },
                 WM_MBUTTONUP, 0, 1, 0},
        PeekCase{"Backspace", {.nextUnreadOn = true, .backspaceTrigger = 1,
                               .sideButtonsMoveList = false, .sideButtonsSwapped = false}, [] { SendKeyChord({VK_BACK}); },
                 WM_KEYDOWN, VK_BACK, 1, 0},
        PeekCase{"AltLeft", {.nextUnreadOn = false, .backspaceTrigger = 0,
                             .sideButtonsMoveList = true, .sideButtonsSwapped = false}, [] { SendKeyChord({VK_MENU, VK_LEFT}); },
                  WM_SYSKEYDOWN, VK_LEFT, 0, +1},
        PeekCase{"BackButton", {.nextUnreadOn = false, .backspaceTrigger = 0,
                                .sideButtonsMoveList = true, .sideButtonsSwapped = false}, [] { SendSideClick(XBUTTON1); },
                 WM_XBUTTONDOWN, 0, 0, +1}),
    [](const testing::TestParamInfo<PeekCase>& peek) { return std::string(peek.param.input); });

}  // namespace
