// The setup dialog of the built plug-in, driven with real clicks.
#include "HooksRefused.h"
#include "SetupDialogFixture.h"

#include <stdio.h>

namespace {

// Opening -------------------------------------------------------------------

// Without its keys the dialog would ignore Tab, Enter and Esc: it is not
// shown, and the next request, once the keys can be had, shows it.
TEST_F(SetupDialogTest, ADialogThatCannotGetItsKeysIsNotShown)
{
    // Made before the plug-in is loaded, so it covers the refused opening as well as the later
    // one.
    AccessViolationCounter violations;
    StartWith({"1", "0", "0", "0"});
    {
        // Within this block the plug-in cannot install its message hook. The request is still
        // answered with 1, the same as when a dialog opens.
        HooksRefused refused("SetWindowsHookExW", WH_GETMESSAGE);
        EXPECT_EQ(plugin.OnPlugInSetup(StandInMainWindow()), 1);
        PumpMessagesFor(100);
        EXPECT_TRUE(OpenSetupDialogs().empty());
        // "#32770" is the window class of every standard dialog. Searching by class also finds one
        // that was created but has no title or was never shown.
        EXPECT_TRUE(ThreadWindowsOfClass("#32770").empty()) << "a dialog was left, hidden or not";
    }

    ASSERT_NE(OpenSetup(), nullptr);
    BringToFront(dialog);
    SendKeyChord({VK_ESCAPE});
    EXPECT_TRUE(PumpUntil([this] { return !IsWindow(dialog); })) << "Esc reached the dialog";
    EXPECT_EQ(violations.Count(), 0);
}

// The settings in the file, followed by the state each control must show when the dialog opens.
struct InitialCase {
    Ini ini;
    bool nextUnread, middle, backspace, triggersEnabled;
    bool sideUpdown, sideSwap, swapEnabled;
};

class SetupInitialStateTest : public SetupDialogTest,
                              public testing::WithParamInterface<InitialCase> {};

TEST_P(SetupInitialStateTest, ShowsTheSettingsWithTheChoicesUnderUncheckedBoxesDisabled)
{
    StartWith(GetParam().ini);
    ASSERT_NE(OpenSetup(), nullptr);

    EXPECT_EQ(GetWindow(dialog, GW_OWNER), StandInMainWindow());
    EXPECT_EQ(Checked(IDC_NEXT_UNREAD), GetParam().nextUnread);
    EXPECT_EQ(Checked(IDC_TRIGGER_MIDDLE), GetParam().middle);
    EXPECT_EQ(Checked(IDC_TRIGGER_BACKSPACE), GetParam().backspace);
    EXPECT_EQ(Enabled(IDC_TRIGGER_MIDDLE), GetParam().triggersEnabled);
    EXPECT_EQ(Enabled(IDC_TRIGGER_BACKSPACE), GetParam().triggersEnabled);
    EXPECT_EQ(Checked(IDC_SIDE_UPDOWN), GetParam().sideUpdown);
    EXPECT_EQ(Checked(IDC_SIDE_SWAP), GetParam().sideSwap);
    EXPECT_EQ(Enabled(IDC_SIDE_SWAP), GetParam().swapEnabled);
    EXPECT_TRUE(Enabled(IDC_NEXT_UNREAD));
    EXPECT_TRUE(Enabled(IDC_SIDE_UPDOWN));
    // The second row opens with both the side-button box and Backspace checked, the two choices
    // that warn when clicked. Setting them from the stored settings must stay silent.
    EXPECT_TRUE(boxes.Boxes().empty()) << "opening warns of nothing";
}

// A stored trigger of 0 shows as the middle button and any other number, such as 7, as Backspace.
// With the next-unread action off neither is checked, even if 1 is stored, whereas the swap box
// shows its stored state even while disabled.
INSTANTIATE_TEST_SUITE_P(
    SettingsThatMatter, SetupInitialStateTest,
    testing::Values(InitialCase{{"1", "0", "0", "0"}, true, true, false, true, false, false, false},
                    InitialCase{{"1", "7", "1", "1"}, true, false, true, true, true, true, true},
                    InitialCase{{"0", "1", "0", "1"}, false, false, false, false, false, true, false},
                    InitialCase{{"0", "0", "1", "0"}, false, false, false, false, true, false, true}));

TEST_F(SetupDialogTest, ASecondRequestWhileOpenChangesNothing)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    // Changes the dialog first, so that a second request that reset it or opened another would be
    // noticed.
    Click(IDC_NEXT_UNREAD);

    EXPECT_EQ(plugin.OnPlugInSetup(StandInMainWindow()), 1);

    EXPECT_EQ(OpenSetupDialogs(), std::vector<HWND>{dialog});
    EXPECT_FALSE(Checked(IDC_NEXT_UNREAD)) << "the open dialog is left as the user made it";
}

TEST_F(SetupDialogTest, EachCloseIsFollowedByANewDialogAndLeavesNoWindowBehind)
{
    StartWith({"1", "0", "0", "0"});
    HWND first = OpenSetup();
    Click(IDCANCEL);
    // Checked straight after the click with no further pumping, so the dialog must be gone by the
    // time the click has been handled.
    EXPECT_FALSE(IsWindow(first)) << "closed with cancel, the dialog is destroyed";

    HWND second = OpenSetup();
    ASSERT_NE(second, nullptr);
    Click(IDOK);
    EXPECT_FALSE(IsWindow(second)) << "closed with OK, the dialog is destroyed";

    HWND third = OpenSetup();
    ASSERT_NE(third, nullptr);
    ClickCloseBox();
    EXPECT_FALSE(IsWindow(third)) << "closed with the close box, the dialog is destroyed";

    // A dialog that opens here shows that the close box, like the two buttons, leaves the plug-in
    // ready for the next request.
    EXPECT_NE(OpenSetup(), nullptr);
}

// As in a mail client, the keyboard focus is back where the user left it in
// the client's main window once the dialog has closed, whichever way.
TEST_F(SetupDialogTest, AfterTheDialogClosesTheFocusIsBackInTheMailList)
{
    StartWith({"1", "0", "0", "0"});
    // Must come before the dialog opens, since this is the place the focus has to return to.
    SetFocus(StandInMailList());
    for (int way : {IDOK, IDCANCEL}) {
        ASSERT_NE(OpenSetup(), nullptr);
        // If the dialog had not taken the focus, the wait below would succeed at once and prove
        // nothing.
        ASSERT_NE(GetFocus(), StandInMailList());
        Click(way);
        EXPECT_TRUE(PumpUntil([] { return GetFocus() == StandInMailList(); }))
            << (way == IDOK ? "after OK" : "after Cancel");
    }
}

// Enabling rules ------------------------------------------------------------

TEST_F(SetupDialogTest, TheTriggersFollowTheNextUnreadBoxKeepingTheirStates)
{
    StartWith({"0", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);

    // Turning the action on enables both triggers but picks neither; the choice stays with the
    // user.
    Click(IDC_NEXT_UNREAD);
    EXPECT_TRUE(Enabled(IDC_TRIGGER_MIDDLE));
    EXPECT_TRUE(Enabled(IDC_TRIGGER_BACKSPACE));
    EXPECT_FALSE(Checked(IDC_TRIGGER_MIDDLE));
    EXPECT_FALSE(Checked(IDC_TRIGGER_BACKSPACE));

    // Checked before the action is turned off again, so that there is a state to keep while the
    // trigger is disabled.
    Click(IDC_TRIGGER_MIDDLE);
    Click(IDC_NEXT_UNREAD);
    EXPECT_FALSE(Enabled(IDC_TRIGGER_MIDDLE));
    EXPECT_FALSE(Enabled(IDC_TRIGGER_BACKSPACE));
    EXPECT_TRUE(Checked(IDC_TRIGGER_MIDDLE));
}

TEST_F(SetupDialogTest, TheSwapBoxFollowsTheSideButtonBoxKeepingItsState)
{
    StartWith({"1", "0", "1", "1"});
    ASSERT_NE(OpenSetup(), nullptr);

    Click(IDC_SIDE_UPDOWN);
    EXPECT_FALSE(Enabled(IDC_SIDE_SWAP));
    EXPECT_TRUE(Checked(IDC_SIDE_SWAP));

    // Checking the box again brings up its warning, which the fixture's catcher closes.
    Click(IDC_SIDE_UPDOWN);
    EXPECT_TRUE(Enabled(IDC_SIDE_SWAP));
    EXPECT_TRUE(Checked(IDC_SIDE_SWAP));
}

// OK --------------------------------------------------------------------------

TEST_F(SetupDialogTest, OkStoresAndSavesAtOnceAndTheVeryNextEventFollows)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    // This click has to come first: the swap box is disabled until the side-button box is checked.
    Click(IDC_SIDE_UPDOWN);
    Click(IDC_SIDE_SWAP);
    Click(IDC_TRIGGER_BACKSPACE);

    Click(IDOK);

    EXPECT_EQ(Ini("send_ctrlspace"), "1");
    EXPECT_EQ(Ini("send_ctrlspace_key"), "1");
    EXPECT_EQ(Ini("send_updown"), "1");
    EXPECT_EQ(Ini("send_updown_reverse"), "1");
    // Keys go to the foreground window, so the client must be in front again before Alt+Left is
    // sent.
    ASSERT_TRUE(PumpUntil([] { return GetForegroundWindow() == StandInMainWindow(); }));
    PressAltLeftInTheClient();
    // The client starts at message 5, so one step up gives 4. Nothing was reloaded since OK, which
    // shows that the new settings were in force in memory at once.
    EXPECT_EQ(StandInSelectedMessage(), 4) << "swapped: Alt+Left moves up";
}

// OK with neither trigger checked keeps the stored trigger; choosing one
// stores the choice.
struct TriggerCase {
    const char* storedKey;
    bool tickNextUnread;
    // A control's identifier. A row that names one also ticks the next-unread box, because the
    // triggers are disabled until then.
    int chosenTrigger;  // 0 for none
    const char* keptKey;
};

class SetupTriggerTest : public SetupDialogTest, public testing::WithParamInterface<TriggerCase> {};

TEST_P(SetupTriggerTest, OkStoresTheTriggerOnlyWhenOneIsChosen)
{
    StartWith({"0", GetParam().storedKey, "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    if (GetParam().tickNextUnread) Click(IDC_NEXT_UNREAD);
    if (GetParam().chosenTrigger) Click(GetParam().chosenTrigger);

    Click(IDOK);

    EXPECT_EQ(Ini("send_ctrlspace"), GetParam().tickNextUnread ? "1" : "0");
    EXPECT_EQ(Ini("send_ctrlspace_key"), GetParam().keptKey);
}

// Ticking the action without choosing a trigger keeps a stored 0 or 1. Choosing the middle button
// turns a stored 1 into 0, and choosing Backspace turns a stored 0 into 1.
INSTANTIATE_TEST_SUITE_P(
    NeitherOrOne, SetupTriggerTest,
    testing::Values(TriggerCase{"0", false, 0, "0"}, TriggerCase{"1", false, 0, "1"},
                    TriggerCase{"0", true, 0, "0"}, TriggerCase{"1", true, 0, "1"},
                    TriggerCase{"1", true, IDC_TRIGGER_MIDDLE, "0"},
                    TriggerCase{"0", true, IDC_TRIGGER_BACKSPACE, "1"}));

TEST_F(SetupDialogTest, OkStoresTheSwapBoxEvenWhileItIsDisabled)
{
    StartWith({"1", "0", "1", "1"});
    ASSERT_NE(OpenSetup(), nullptr);
    // Disables the swap box but leaves it checked. OK stores what the box shows, so the file ends
    // with send_updown 0 and send_updown_reverse 1.
    Click(IDC_SIDE_UPDOWN);
    ASSERT_FALSE(Enabled(IDC_SIDE_SWAP));

    Click(IDOK);

    EXPECT_EQ(Ini("send_updown"), "0");
    EXPECT_EQ(Ini("send_updown_reverse"), "1");
}

// Cancel ----------------------------------------------------------------------

class SetupCancelTest : public SetupDialogTest, public testing::WithParamInterface<bool> {};

TEST_P(SetupCancelTest, ChangesNeitherMemoryNorFile)
{
    StartWith({"1", "0", "0", "0"});
    // Taken after StartWith, which writes the file itself.
    std::string before = FileText(plugin.IniPath());
    ASSERT_NE(OpenSetup(), nullptr);
    Click(IDC_SIDE_UPDOWN);
    Click(IDC_TRIGGER_BACKSPACE);

    // True closes the dialog with the caption's close box, false with the Cancel button.
    if (GetParam()) ClickCloseBox(); else Click(IDCANCEL);

    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(FileText(plugin.IniPath()), before);
    ASSERT_TRUE(PumpUntil([] { return GetForegroundWindow() == StandInMainWindow(); }));
    PressAltLeftInTheClient();
    // The file was compared above; this looks at memory. Had the ticked side-button box been taken
    // over, Alt+Left would have moved the selection away from 5.
    EXPECT_EQ(StandInSelectedMessage(), 5) << "the side buttons are still off";
}

INSTANTIATE_TEST_SUITE_P(CancelButtonAndCloseBox, SetupCancelTest, testing::Bool());

// Warnings --------------------------------------------------------------------

TEST_F(SetupDialogTest, TheSideButtonWarningShowsEachTimeTheBoxBecomesChecked)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);

    Click(IDC_SIDE_UPDOWN);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    Click(IDC_SIDE_UPDOWN);
    EXPECT_EQ(boxes.Boxes().size(), 1u) << "unchecking warns of nothing";
    Click(IDC_SIDE_UPDOWN);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    // ExpectWarnings goes through the boxes that were caught and passes when there are none, so
    // the count has to be checked first.
    ExpectWarnings(japaneseTexts.sideButtonWarning);
}

TEST_F(SetupDialogTest, TheBackspaceWarningShowsEachTimeBackspaceIsClicked)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);

    Click(IDC_TRIGGER_BACKSPACE);
    // This warning follows the click, while the side-button warning follows the box becoming
    // checked. Two clicks on Backspace therefore give two warnings, and the click on the middle
    // button adds none.
    Click(IDC_TRIGGER_BACKSPACE);
    Click(IDC_TRIGGER_MIDDLE);

    ASSERT_EQ(boxes.Boxes().size(), 2u) << "also when Backspace already was checked";
    ExpectWarnings(japaneseTexts.backspaceWarning);
}

// Keys ------------------------------------------------------------------------

// The test's own loop, like the client's, knows nothing of the dialog: it
// never calls IsDialogMessage.
TEST_F(SetupDialogTest, TabMovesTheFocusThroughTheDialog)
{
    StartWith({"1", "0", "1", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    BringToFront(dialog);
    // Read after the dialog is brought to the front, because activation can move the focus.
    HWND first = GetFocus();
    ASSERT_TRUE(IsChild(dialog, first));

    SendKeyChord({VK_TAB});
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() != first; }));
    // GetNextDlgTabItem names the control that the dialog's own tab order puts next, passing over
    // disabled ones, so no control is fixed in the test.
    EXPECT_EQ(GetFocus(), GetNextDlgTabItem(dialog, first, FALSE));

    HWND second = GetFocus();
    SendKeyChord({VK_SHIFT, VK_TAB});
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() != second; }));
    EXPECT_EQ(GetFocus(), first);
}

TEST_F(SetupDialogTest, EnterStoresAndClosesAndEscClosesWithoutStoring)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    Click(IDC_SIDE_UPDOWN);
    // The click before this raised a warning box, so the dialog is made active again before it
    // gets a key.
    BringToFront(dialog);

    SendKeyChord({VK_ESCAPE});
    EXPECT_TRUE(PumpUntil([this] { return !IsWindow(dialog); })) << "Esc cancels";
    EXPECT_EQ(Ini("send_updown"), "0");

    ASSERT_NE(OpenSetup(), nullptr);
    // The reopened dialog shows the stored settings, with the box unchecked, and this click checks
    // it. Had Esc stored the earlier tick, the click would uncheck it and the last check would
    // find 0.
    Click(IDC_SIDE_UPDOWN);
    BringToFront(dialog);
    SendKeyChord({VK_RETURN});
    EXPECT_TRUE(PumpUntil([this] { return !IsWindow(dialog); })) << "Enter presses OK";
    EXPECT_EQ(Ini("send_updown"), "1");
}

TEST_F(SetupDialogTest, NoHookForTheDialogsKeysOutlivesTheDialog)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    BringToFront(dialog);
    SendKeyChord({VK_ESCAPE});
    ASSERT_TRUE(PumpUntil([this] { return !IsWindow(dialog); }));
    ASSERT_EQ(plugin.OnExit(), 0);
    plugin.Unload();
    // Counts from after the unload, when a hook still installed would call into memory that is no
    // longer mapped.
    AccessViolationCounter violations;

    // Every message a loop takes passes the message hooks of the thread.
    PostMessageA(StandInMainWindow(), WM_NULL, 0, 0);
    SendKeyChord({VK_F6});
    // Seeing the release of F6 shows that the messages went through the loop and its hooks, so the
    // count below is not read too early.
    EXPECT_TRUE(PumpUntil([&] { return chain.KeyReleases(VK_F6) == 1; }));

    EXPECT_EQ(violations.Count(), 0) << "a hook was left pointing into the unloaded module";
}

// Unloading -------------------------------------------------------------------

TEST_F(SetupDialogTest, UnloadingWithTheDialogOpenTakesTheDialogAlong)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    AccessViolationCounter violations;

    // The dialog is open and the test has not called OnExit, so the unload itself has to take the
    // window down.
    plugin.Unload();

    // DestroyWindow is synchronous, so the dialog is gone by now or never.
    // One left behind has its procedure in unmapped memory, and any message
    // to it, the fixture's own clean-up too, would crash or hang the
    // process: the test ends here, at once, saying why.
    if (IsWindow(dialog)) {
        ADD_FAILURE() << "the dialog outlived the module";
        // TerminateProcess does not flush the C streams, so without this the failure text could be
        // lost. The exit code 1 below then reports the failure to whatever started the program.
        fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 1);
    }
    EXPECT_EQ(violations.Count(), 0);
}

}  // namespace
