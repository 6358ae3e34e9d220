// The "Mouse buttons" dialog of the built plug-in, reached from the setup
// dialog's system menu, on a Japanese system.
#include "ButtonsDialogFixture.h"
#include "Utf.h"

#include <stdio.h>

namespace {

TEST_F(ButtonsDialogTest, TheSetupsSystemMenuEndsWithASeparatorAndTheTwoItems)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    HMENU menu = GetSystemMenu(dialog, FALSE);
    int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 3);

    MENUITEMINFOW separator = {};
    separator.cbSize = sizeof separator;
    separator.fMask = MIIM_FTYPE;
    ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(count - 3), TRUE, &separator));
    EXPECT_TRUE(separator.fType & MFT_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(menu, count - 2), static_cast<UINT>(mouseButtonsCommand));
    EXPECT_EQ(GetMenuItemID(menu, count - 1), 0x0110u);
    wchar_t text[64] = L"";
    GetMenuStringW(menu, static_cast<UINT>(count - 2), text, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), japaneseButtonsTexts.menuItem);
    GetMenuStringW(menu, static_cast<UINT>(count - 1), text, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"マウス ジェスチャー(&G)...");
}

TEST_F(ButtonsDialogTest, OpensOverTheDisabledSetupWithTheRolesInMemoryAndOneAtATime)
{
    StartWith({"1", "0", "1", "0"});
    WriteIniValue(plugin.IniPath(), "buttons", "middle", "0");
    WriteIniValue(plugin.IniPath(), "buttons", "tilt_right", "3");
    ASSERT_EQ(plugin.OnStart(), 0);
    ASSERT_NE(OpenButtons(), nullptr);

    EXPECT_EQ(GetWindow(buttons, GW_OWNER), dialog);
    EXPECT_FALSE(IsWindowEnabled(dialog)) << "the setup waits for it";
    EXPECT_EQ(Roles(), "02303");
    for (int list : roleLists) {
        ASSERT_EQ(SendDlgItemMessageW(buttons, list, CB_GETCOUNT, 0, 0), offeredRoles);
        for (int role = 0; role < offeredRoles; ++role) {
            wchar_t item[64] = L"";
            SendDlgItemMessageW(buttons, list, CB_GETLBTEXT, static_cast<WPARAM>(role),
                                reinterpret_cast<LPARAM>(item));
            EXPECT_EQ(std::wstring(item), japaneseButtonsTexts.roles[role]) << "list " << list;
        }
    }

    Choose(0, 2);
    SendMessageW(dialog, WM_SYSCOMMAND, mouseButtonsCommand, 0);
    EXPECT_EQ(FindButtons(), buttons) << "the open one, brought to the front";
    EXPECT_EQ(Role(0), 2) << "as the user left it";
    EXPECT_EQ(GetForegroundWindow(), buttons);
}

TEST_F(ButtonsDialogTest, AltSpaceThenTheItemsLetterOpensIt)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    BringToFront(dialog);

    SendKeyChord({VK_MENU, VK_SPACE});
    SendKeyChord({'B'});

    EXPECT_TRUE(PumpUntil([this] { return FindButtons() != NULL; }));
}

TEST_F(ButtonsDialogTest, OkStoresAndWritesAllFiveAndTheVeryNextTiltFollows)
{
    StartWith({"1", "0", "1", "0"});
    ASSERT_NE(OpenButtons(), nullptr);
    Choose(3, 2);  // tilt left moves like the back button
    Choose(4, 3);  // tilt right like the forward button

    ClickInButtons(IDOK);

    EXPECT_FALSE(IsWindow(buttons));
    EXPECT_TRUE(IsWindowEnabled(dialog)) << "the setup works again";
    EXPECT_EQ(FileRoles(), "12323");
    ClickOn(Control(IDCANCEL));  // the setup's Cancel keeps the roles: they are stored already
    EXPECT_EQ(FileRoles(), "12323");
    ASSERT_TRUE(PumpUntil([] { return GetForegroundWindow() == StandInMainWindow(); }));
    MoveCursorOver(StandInMailList());
    SendTilt(-WHEEL_DELTA);
    EXPECT_TRUE(PumpUntil([] { return StandInSelectedMessage() == 6; })) << "down by one";
}

// Cancel, Esc and the close box change nothing, in memory or in the file;
// Defaults only shows the defaults, until OK.
enum class Close { cancel, escape, defaultsThenCancel, defaultsThenOk, enter };

class ButtonsDialogCloseTest : public ButtonsDialogTest, public testing::WithParamInterface<Close> {};

TEST_P(ButtonsDialogCloseTest, KeepsOrStoresAsTheUserSays)
{
    StartWith({"1", "0", "1", "0"});
    for (const char* key : roleKeys) WriteIniValue(plugin.IniPath(), "buttons", key, "0");
    ASSERT_EQ(plugin.OnStart(), 0);
    ASSERT_NE(OpenButtons(), nullptr);
    Choose(1, 3);

    switch (GetParam()) {
    case Close::cancel: ClickInButtons(IDCANCEL); break;
    case Close::escape:
    case Close::enter:
        BringToFront(buttons);
        SendKeyChord({GetParam() == Close::escape ? WORD{VK_ESCAPE} : WORD{VK_RETURN}});
        break;
    case Close::defaultsThenCancel:
    case Close::defaultsThenOk:
        ClickInButtons(defaultsButton);
        EXPECT_EQ(Roles(), "12300");
        EXPECT_EQ(FileRoles(), "00000") << "nothing changes until OK";
        ClickInButtons(GetParam() == Close::defaultsThenOk ? IDOK : IDCANCEL);
        break;
    }
    ASSERT_TRUE(PumpUntil([this] { return !IsWindow(buttons); }));

    bool stores = GetParam() == Close::defaultsThenOk || GetParam() == Close::enter;
    const char* expected = GetParam() == Close::defaultsThenOk ? "12300"
                           : GetParam() == Close::enter        ? "03000"
                                                               : "00000";
    EXPECT_EQ(FileRoles(), expected);
    // What the back button does now tells the roles in memory: role 3 moves
    // up, role 0 nothing; the defaults move down.
    ASSERT_TRUE(PumpUntil([] { return IsWindowEnabled(StandInMainWindow()); }));
    ClickOn(Control(IDCANCEL));
    BringToFront(StandInMainWindow());
    MoveCursorOver(StandInMailList());
    SendSideClick(XBUTTON1);
    SendKeyChord({VK_F6});
    PumpUntil([&] { return chain.KeyReleases(VK_F6) == 1; });
    int expectedSelection = !stores ? 5 : GetParam() == Close::enter ? 4 : 6;
    EXPECT_EQ(StandInSelectedMessage(), expectedSelection);
}

INSTANTIATE_TEST_SUITE_P(EachWayOut, ButtonsDialogCloseTest,
                         testing::Values(Close::cancel, Close::escape, Close::defaultsThenCancel,
                                         Close::defaultsThenOk, Close::enter));

TEST_F(ButtonsDialogTest, TheSetupsGoingTakesItAlong)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenButtons(), nullptr);

    SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);

    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_FALSE(IsWindow(buttons));
    dialog = NULL;
    EXPECT_NE(OpenButtons(), nullptr) << "and both open again";
}

TEST_F(ButtonsDialogTest, UnloadingWithItOpenLeavesNoWindowNoHookAndNoFault)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenButtons(), nullptr);
    AccessViolationCounter violations;

    ASSERT_EQ(plugin.OnExit(), 0);
    plugin.Unload();

    if (IsWindow(buttons) || IsWindow(dialog)) {
        ADD_FAILURE() << "a dialog outlived the module";
        fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 1);
    }
    PostMessageA(StandInMainWindow(), WM_NULL, 0, 0);
    SendKeyChord({VK_TAB});
    SendSideClick(XBUTTON1);
    SendKeyChord({VK_F6});
    EXPECT_TRUE(PumpUntil([&] { return chain.KeyReleases(VK_F6) == 1; }));
    EXPECT_EQ(violations.Count(), 0);
}

// The file could not be read at the start: opening the dialog reads it
// again; if it still cannot be read, OK reads it once more and lays only
// what the user changed over what it holds.
TEST_F(ButtonsDialogTest, AfterAFailedReadTheDialogReadsAgainOrItsOkWrites)
{
    WriteIniValue(plugin.IniPath(), "buttons", "back", "0");
    ASSERT_TRUE(plugin.Load());
    {
        HANDLE lock = CreateFileW(Utf16(plugin.IniPath()).c_str(), GENERIC_READ, 0, NULL,
                                  OPEN_EXISTING, 0, NULL);
        ASSERT_NE(lock, INVALID_HANDLE_VALUE);
        ASSERT_EQ(plugin.OnStart(), 0);
        ASSERT_NE(OpenButtons(), nullptr);
        EXPECT_EQ(Roles(), "12300") << "the defaults, while the file is locked";
        CloseHandle(lock);
    }
    Choose(2, 0);
    ClickInButtons(IDOK);
    EXPECT_EQ(FileRoles(), "10000") << "the file's own back button, and the one change";

    // Read again when the lock has gone.
    ClickOn(Control(IDCANCEL));
    plugin.Unload();
    WriteIniValue(plugin.IniPath(), "buttons", "middle", "2");
    {
        HANDLE lock = CreateFileW(Utf16(plugin.IniPath()).c_str(), GENERIC_READ, 0, NULL,
                                  OPEN_EXISTING, 0, NULL);
        ASSERT_TRUE(plugin.Load());
        ASSERT_EQ(plugin.OnStart(), 0);
        CloseHandle(lock);
    }
    dialog = NULL;
    ASSERT_NE(OpenButtons(), nullptr);
    EXPECT_EQ(Roles(), "20000");
}

// Neither the setup dialog's OK nor the exit writes [buttons]: a user who
// never opens the dialog has a file without it, and one who did keeps it.
TEST_F(ButtonsDialogTest, TheSetupsOkAndTheExitLeaveTheButtonsAlone)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    ClickOn(Control(IDOK));
    ASSERT_EQ(plugin.OnExit(), 0);
    EXPECT_EQ(FileText(plugin.IniPath()).find("[buttons]"), std::string::npos);

    WriteIniValue(plugin.IniPath(), "buttons", "tilt_left", "x");
    dialog = NULL;
    ASSERT_NE(OpenSetup(), nullptr);
    ClickOn(Control(IDOK));
    ASSERT_EQ(plugin.OnExit(), 0);
    EXPECT_EQ(FileRoles(), "---x-");
}

// Once the Mouse buttons dialog has come and gone, the setup dialog still
// takes its keys: Tab moves its focus, Esc cancels it, Enter presses its OK.
class SetupKeysAfterTheButtonsDialogTest : public ButtonsDialogTest,
                                           public testing::WithParamInterface<bool> {};

TEST_P(SetupKeysAfterTheButtonsDialogTest, TabEnterAndEscStillWork)
{
    bool enter = GetParam();
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenButtons(), nullptr);
    ClickInButtons(IDCANCEL);
    ASSERT_FALSE(IsWindow(buttons));
    ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == dialog; }));
    HWND first = GetFocus();
    ASSERT_TRUE(IsChild(dialog, first));

    SendKeyChord({VK_TAB});
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() != first; })) << "Tab";
    Click(IDC_NEXT_UNREAD);  // on: now off
    SendKeyChord({static_cast<WORD>(enter ? VK_RETURN : VK_ESCAPE)});

    EXPECT_TRUE(PumpUntil([this] { return !IsWindow(dialog); })) << (enter ? "Enter" : "Esc");
    EXPECT_EQ(Ini("send_ctrlspace"), enter ? "0" : "1");
}

INSTANTIATE_TEST_SUITE_P(EnterOrEsc, SetupKeysAfterTheButtonsDialogTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "Enter" : "Esc";
                         });

// The setup dialog is enabled again before the Mouse buttons dialog goes, so
// that the activation comes back to it, not to the client's main window.
class BackToTheSetupTest : public ButtonsDialogTest, public testing::WithParamInterface<int> {};

TEST_P(BackToTheSetupTest, TheSetupDialogIsTheActiveWindowAgain)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenButtons(), nullptr);

    ClickInButtons(GetParam());

    ASSERT_FALSE(IsWindow(buttons));
    EXPECT_TRUE(PumpUntil([this] { return GetActiveWindow() == dialog; }))
        << "the active window is " << WindowText(GetActiveWindow());
    EXPECT_EQ(GetForegroundWindow(), dialog);
}

INSTANTIATE_TEST_SUITE_P(OkOrCancel, BackToTheSetupTest, testing::Values(IDOK, IDCANCEL),
                         [](const testing::TestParamInfo<int>& row) {
                             return row.param == IDOK ? "Ok" : "Cancel";
                         });

// A dialog already open that the user asks for again comes to the front,
// from behind the client's main window.
TEST_F(ButtonsDialogTest, AskingForAnOpenDialogBringsItToTheFront)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    BringToFront(StandInMainWindow());
    ASSERT_TRUE(PumpUntil([] { return GetForegroundWindow() == StandInMainWindow(); }));

    EXPECT_EQ(plugin.OnPlugInSetup(StandInMainWindow()), 1);
    EXPECT_TRUE(PumpUntil([this] { return GetForegroundWindow() == dialog; })) << "the setup dialog";

    ASSERT_NE(OpenButtons(), nullptr);
    BringToFront(StandInMainWindow());
    ASSERT_TRUE(PumpUntil([] { return GetForegroundWindow() == StandInMainWindow(); }));
    SendMessageW(dialog, WM_SYSCOMMAND, mouseButtonsCommand, 0);
    EXPECT_TRUE(PumpUntil([this] { return GetForegroundWindow() == buttons; }))
        << "the Mouse buttons dialog";
}

// The client asks for the setup again while the Mouse buttons dialog waits
// for the user's OK: that dialog, not the disabled setup under it, comes to
// the front and takes Enter, and the user's choice is written.
TEST_F(ButtonsDialogTest, ASecondRequestForTheSetupBringsTheMouseButtonsDialog)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenButtons(), nullptr);
    Choose(0, 0);
    BringToFront(StandInMainWindow());
    ASSERT_TRUE(PumpUntil([] { return GetForegroundWindow() == StandInMainWindow(); }));

    EXPECT_EQ(plugin.OnPlugInSetup(StandInMainWindow()), 1);
    ASSERT_TRUE(PumpUntil([this] { return GetForegroundWindow() == buttons; }))
        << "in front: " << WindowText(GetForegroundWindow());
    SendKeyChord({VK_RETURN});

    ASSERT_TRUE(PumpUntil([this] { return !IsWindow(buttons); })) << "Enter pressed its OK";
    EXPECT_TRUE(IsWindow(dialog)) << "the setup dialog took the Enter";
    EXPECT_EQ(FileRoles().substr(0, 1), "0") << "the choice was lost";
}

// Both dialogs of roles open over the setup, as a client may bring about:
// the setup stays disabled until the last of them closes, so that an Enter
// meant for the other never closes it, nor the other with it.
TEST_F(ButtonsDialogTest, TheSetupWaitsForEveryDialogOpenOverIt)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenButtons(), nullptr);
    SendMessageW(dialog, WM_SYSCOMMAND, IDM_GESTURES, 0);
    std::vector<HWND> gestures = ThreadDialogsTitled(japaneseGesturesTexts.title);
    ASSERT_EQ(gestures.size(), 1u) << "the Gestures dialog did not open";

    // Each closed by its Cancel, as its button sends it.
    PostMessageW(buttons, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(PumpUntil([this] { return !IsWindow(buttons); }));
    ASSERT_TRUE(IsWindow(dialog));
    EXPECT_FALSE(IsWindowEnabled(dialog)) << "enabled while the Gestures dialog is still open";

    PostMessageW(gestures[0], WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(gestures[0]); }));
    ASSERT_TRUE(IsWindow(dialog));
    EXPECT_TRUE(IsWindowEnabled(dialog)) << "the last dialog closed";
}

// The setup dialog put in front while it waits, disabled, for the Mouse
// buttons dialog takes no keys: Enter does not press its OK.
TEST_F(ButtonsDialogTest, TheDisabledSetupDialogTakesNoKeys)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenButtons(), nullptr);
    SetForegroundWindow(dialog);
    ASSERT_TRUE(PumpUntil([this] { return GetForegroundWindow() == dialog; }));
    int releases = chain.KeyReleases(VK_RETURN);

    SendKeyChord({VK_RETURN});
    ASSERT_TRUE(PumpUntil([&] { return chain.KeyReleases(VK_RETURN) > releases; }));
    PumpMessagesFor(100);

    EXPECT_TRUE(IsWindow(dialog)) << "Enter pressed the disabled setup's OK";
    EXPECT_TRUE(IsWindow(buttons));
}

// The client's exit closes the dialogs still open, as Cancel would: their
// choices are not written, and no window of the plug-in is left for the
// unload to find.
TEST_F(ButtonsDialogTest, TheExitClosesEveryOpenDialogAndWritesNoUnconfirmedChoice)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenButtons(), nullptr);
    Choose(0, 0);

    EXPECT_EQ(plugin.OnExit(), 0);

    EXPECT_FALSE(IsWindow(buttons));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(ThreadWindowsOfClass("#32770").empty());
    EXPECT_EQ(FileRoles(), "-----") << "the unconfirmed choice was written";
    EXPECT_NE(GetModuleHandleA("bkPalvenor.dll"), nullptr) << "the module stays until the unload";
}

}  // namespace
