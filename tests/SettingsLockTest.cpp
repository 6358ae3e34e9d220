// A settings file that another program holds open without sharing for a
// moment, as backup, sync and antivirus programs do.
#include "ButtonsDialogFixture.h"
#include "FileLock.h"

namespace {


class SettingsLockTest : public ButtonsDialogTest {
protected:
    void WriteAllOn()
    {
        for (const char* key : mainKeys)
            WriteIniValue(plugin.IniPath(), key, "1");
    }

    // The roles given, one digit an input, written under [buttons].
    void WriteRoles(const char* roles)
    {
        for (int input = 0; input < listedInputs; ++input) {
            char role[2] = {roles[input], '\0'};
            WriteIniValue(plugin.IniPath(), "buttons", roleKeys[input], role);
        }
    }

    // Loads the plug-in beside a file with every setting on and roles that
    // are not the defaults.
    void LoadBesideAFileOfItsOwn()
    {
        WriteAllOn();
        WriteRoles("32100");
        ASSERT_TRUE(plugin.Load());
    }

    // Starts the plug-in and opens the setup dialog while another program
    // holds the file locked, which it no longer does afterwards.
    void StartAndOpenTheSetupWhileTheFileIsLocked()
    {
        FileLock lock(plugin.IniPath());
        TimedStart();
        ASSERT_NE(OpenSetup(), nullptr) << "the file is still locked when the setup opens";
    }

    // Starts the plug-in; how long the start took.
    DWORD TimedStart()
    {
        DWORD begin = GetTickCount();
        EXPECT_EQ(plugin.OnStart(), 0);
        return GetTickCount() - begin;
    }
};

// Reading -------------------------------------------------------------------

TEST_F(SettingsLockTest, AFileLockedThroughTheStartAndTheSetupIsNotOverwrittenAtExit)
{
    WriteAllOn();
    std::string before = FileText(plugin.IniPath());
    ASSERT_TRUE(plugin.Load());
    {
        FileLock lock(plugin.IniPath());
        DWORD startMs = TimedStart();
        EXPECT_GE(startMs, 200u) << "the lock is waited for a while";
        EXPECT_LT(startMs, 1500u) << "but not for long (a second, with room for a busy machine)";

        ASSERT_NE(OpenSetup(), nullptr);
        EXPECT_TRUE(Checked(IDC_NEXT_UNREAD)) << "the defaults hold for the session";
        EXPECT_FALSE(Checked(IDC_SIDE_UPDOWN));
        Click(IDCANCEL);
    }
    ASSERT_EQ(plugin.OnExit(), 0);
    plugin.Unload();

    EXPECT_EQ(FileText(plugin.IniPath()), before);
}

TEST_F(SettingsLockTest, AFileLockedForAMomentIsReadWhenTheLockGoes)
{
    WriteAllOn();
    ASSERT_TRUE(plugin.Load());
    {
        FileLock lock(plugin.IniPath());
        lock.ReleaseAfter(100);
        TimedStart();
    }

    ASSERT_NE(OpenSetup(), nullptr);
    EXPECT_TRUE(Checked(IDC_TRIGGER_BACKSPACE));
    EXPECT_TRUE(Checked(IDC_SIDE_UPDOWN));
    EXPECT_TRUE(Checked(IDC_SIDE_SWAP));
}

// Settings that did not come from the file are neither shown nor written
// over it: the setup reads the file again, when it was locked through the
// start and when the client has not started the plug-in yet.
class SetupReadsTheFileAgainTest : public SettingsLockTest,
                                   public testing::WithParamInterface<bool> {};

TEST_P(SetupReadsTheFileAgainTest, AndShowsWhatItHoldsAndOkWithoutAChangeKeepsIt)
{
    bool lockedStart = GetParam();
    WriteAllOn();
    std::string before = FileText(plugin.IniPath());
    ASSERT_TRUE(plugin.Load());
    if (lockedStart) {
        FileLock lock(plugin.IniPath());
        TimedStart();
    }

    ASSERT_NE(OpenSetup(), nullptr);
    EXPECT_TRUE(Checked(IDC_NEXT_UNREAD));
    EXPECT_TRUE(Checked(IDC_TRIGGER_BACKSPACE));
    EXPECT_TRUE(Checked(IDC_SIDE_UPDOWN));
    EXPECT_TRUE(Checked(IDC_SIDE_SWAP));
    Click(IDOK);
    EXPECT_EQ(FileText(plugin.IniPath()), before);

    ASSERT_EQ(plugin.OnExit(), 0);
    plugin.Unload();
    EXPECT_EQ(FileText(plugin.IniPath()), before);
}

INSTANTIATE_TEST_SUITE_P(LockedStartAndBeforeTheStart, SetupReadsTheFileAgainTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "LockedStart" : "BeforeTheStart";
                         });

// Writing -------------------------------------------------------------------

TEST_F(SettingsLockTest, OkAfterAFailedReadWritesWhatTheUserChose)
{
    WriteAllOn();
    ASSERT_TRUE(plugin.Load());
    ASSERT_NO_FATAL_FAILURE(StartAndOpenTheSetupWhileTheFileIsLocked());
    Click(IDC_SIDE_UPDOWN);

    Click(IDOK);
    ASSERT_EQ(plugin.OnExit(), 0);
    plugin.Unload();

    // The file's values: the one change, to the side buttons, is one of them.
    ExpectIni({"1", "1", "1", "1"});
}

TEST_F(SettingsLockTest, OkUnderABriefLockWritesTheChoiceOnceTheLockGoes)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    Click(IDC_SIDE_UPDOWN);
    Click(IDC_TRIGGER_BACKSPACE);
    {
        FileLock lock(plugin.IniPath());
        lock.ReleaseAfter(150);
        Click(IDOK);
    }

    ExpectIni({"1", "1", "1", "0"});
}

TEST_F(SettingsLockTest, OkAndExitUnderALockThatOutlastsTheRetryWriteNothingAndDoNotHang)
{
    StartWith({"1", "0", "0", "0"});
    std::string before = FileText(plugin.IniPath());
    ASSERT_NE(OpenSetup(), nullptr);
    Click(IDC_SIDE_UPDOWN);
    DWORD okMs, exitMs;
    {
        FileLock lock(plugin.IniPath());
        DWORD begin = GetTickCount();
        Click(IDOK);
        okMs = GetTickCount() - begin;
        begin = GetTickCount();
        EXPECT_EQ(plugin.OnExit(), 0);
        exitMs = GetTickCount() - begin;
    }
    plugin.Unload();

    EXPECT_GE(okMs, 200u) << "the lock is waited for a while";
    EXPECT_LT(okMs, 1500u) << "but not for long (a second, with room for a busy machine)";
    EXPECT_GE(exitMs, 200u);
    EXPECT_LT(exitMs, 1500u);
    EXPECT_EQ(FileText(plugin.IniPath()), before);
}

// The file locked from before the start until both dialogs are open, then
// freed: both showed the defaults, and each OK reads the file again and lays
// the one change the user made over what it holds.
TEST_F(SettingsLockTest, OkAfterALockedStartKeepsEveryValueTheUserDidNotChange)
{
    LoadBesideAFileOfItsOwn();
    {
        FileLock lock(plugin.IniPath());
        TimedStart();
        ASSERT_NE(OpenButtons(), nullptr);
        EXPECT_EQ(Roles(), "12300") << "the defaults, while the file is locked";
    }
    Choose(3, 1);  // tilting left goes to the next unread message
    ClickInButtons(IDOK);
    EXPECT_EQ(FileRoles(), "32110");

    Click(IDC_NEXT_UNREAD);  // shown on, as by default: now off
    Click(IDOK);
    ExpectIni({"0", "1", "1", "1"});
    EXPECT_EQ(FileRoles(), "32110");
}

// The file locked through the start and the setup's opening, and freed
// since: the Mouse buttons dialog reads it before it shows the roles.
TEST_F(SettingsLockTest, TheMouseButtonsDialogShowsTheRolesOfAFileFreedSinceTheSetupOpened)
{
    LoadBesideAFileOfItsOwn();
    ASSERT_NO_FATAL_FAILURE(StartAndOpenTheSetupWhileTheFileIsLocked());

    ASSERT_NE(OpenButtons(), nullptr);

    EXPECT_EQ(Roles(), "32100");
}

// Opening the Mouse buttons dialog reads the file's buttons only: the four
// settings stay as the open setup dialog shows them, the defaults.
TEST_F(SettingsLockTest, TheMouseButtonsDialogLeavesTheSettingsAsTheOpenSetupShowsThem)
{
    LoadBesideAFileOfItsOwn();
    ASSERT_NO_FATAL_FAILURE(StartAndOpenTheSetupWhileTheFileIsLocked());
    ASSERT_FALSE(Checked(IDC_SIDE_UPDOWN)) << "the setup shows the defaults";
    ASSERT_NE(OpenButtons(), nullptr);
    ASSERT_EQ(Roles(), "32100");
    ClickInButtons(IDCANCEL);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(buttons); }));

    BringToFront(StandInMainWindow());
    ASSERT_TRUE(PumpUntil([] { return GetForegroundWindow() == StandInMainWindow(); }));
    PressAltLeftInTheClient();

    EXPECT_EQ(StandInSelectedMessage(), 5) << "the side buttons are off, as the setup shows";
}

// A file that still cannot be read when OK is clicked gets only the values
// the user changed, once the lock has gone, at the latest at the exit.
TEST_F(SettingsLockTest, OkOnAFileThatStillCannotBeReadWritesOnlyTheChanges)
{
    LoadBesideAFileOfItsOwn();
    {
        FileLock lock(plugin.IniPath());
        TimedStart();
        ASSERT_NE(OpenButtons(), nullptr);
        Choose(4, 2);  // tilting right moves like the back button
        ClickInButtons(IDOK);
        Click(IDC_NEXT_UNREAD);  // shown on: now off
        Click(IDOK);
    }
    EXPECT_EQ(plugin.OnExit(), 0);
    plugin.Unload();

    ExpectIni({"0", "1", "1", "1"});
    EXPECT_EQ(FileRoles(), "32102");
}

// A write that meets a lock to the end of its retry is not forgotten: the
// dialogs show the choice, and the next write or the exit writes it.
class UnwrittenChoiceTest : public SettingsLockTest, public testing::WithParamInterface<bool> {};

TEST_P(UnwrittenChoiceTest, IsShownAgainAndWrittenAtTheExit)
{
    bool lockedStart = GetParam();
    LoadBesideAFileOfItsOwn();
    if (lockedStart) {
        FileLock lock(plugin.IniPath());
        TimedStart();
    } else {
        TimedStart();
    }
    ASSERT_NE(OpenButtons(), nullptr);  // a locked start is read again here
    EXPECT_EQ(Roles(), "32100");
    {
        FileLock lock(plugin.IniPath());
        lock.ReleaseAfter(3000);
        Choose(0, 0);
        ClickInButtons(IDOK);
        Click(IDC_SIDE_UPDOWN);  // on in the file: now off
        Click(IDOK);
    }
    EXPECT_EQ(FileRoles(), "32100") << "the lock outlasted the writes";

    dialog = NULL;
    ASSERT_NE(OpenButtons(), nullptr);
    EXPECT_EQ(Roles(), "02100") << "the choice, not the old file";
    EXPECT_FALSE(Checked(IDC_SIDE_UPDOWN)) << "the choice, not the old file";
    ClickInButtons(IDCANCEL);
    Click(IDCANCEL);
    EXPECT_EQ(plugin.OnExit(), 0);
    plugin.Unload();

    ExpectIni({"1", "1", "0", "1"});
    EXPECT_EQ(FileRoles(), "02100");
}

INSTANTIATE_TEST_SUITE_P(AfterAGoodStartAndAfterALockedOne, UnwrittenChoiceTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "LockedStart" : "GoodStart";
                         });

// A locked session's choice in the Mouse buttons dialog, which could not be
// written, outlives the read of the file once it is free: the file's old
// roles are not laid over it.
TEST_F(SettingsLockTest, AnUnwrittenButtonsChoiceSurvivesTheReadOfTheFreedFile)
{
    LoadBesideAFileOfItsOwn();
    {
        FileLock lock(plugin.IniPath());
        TimedStart();
        ASSERT_NE(OpenButtons(), nullptr);
        Choose(0, 0);
        ClickInButtons(IDOK);
        ASSERT_TRUE(PumpUntil([this] { return !IsWindow(buttons); }));
    }
    ASSERT_EQ(FileRoles(), "32100") << "the lock outlasted the write";

    ASSERT_NE(OpenButtons(), nullptr);  // the file is free and read now
    EXPECT_EQ(Roles(), "02100") << "the file's roles were laid over the choice";
    ClickInButtons(IDCANCEL);
    Click(IDCANCEL);
    EXPECT_EQ(plugin.OnExit(), 0);

    EXPECT_EQ(FileRoles(), "02100") << "the exit wrote the choice";
}

// Settings read at the start are not read again when the setup opens: a
// lock at that moment does not bring the defaults into the dialogs.
TEST_F(SettingsLockTest, TheDialogsOfAGoodStartShowItsSettingsWhileTheFileIsLocked)
{
    LoadBesideAFileOfItsOwn();
    TimedStart();
    FileLock lock(plugin.IniPath());

    ASSERT_NE(OpenSetup(), nullptr);
    for (int box : {IDC_NEXT_UNREAD, IDC_TRIGGER_BACKSPACE, IDC_SIDE_UPDOWN, IDC_SIDE_SWAP})
        EXPECT_TRUE(Checked(box)) << "control " << box;
    ASSERT_NE(OpenButtons(), nullptr);
    EXPECT_EQ(Roles(), "32100");
}

// Nothing keeps the file open between reads and writes: another program
// may take it exclusively whenever the plug-in is not reading or writing.
TEST_F(SettingsLockTest, TheFileIsLeftFreeAfterTheStartAndAfterEachWrite)
{
    auto takeExclusively = [this](const char* after) {
        HANDLE file = CreateFileW(Utf16(plugin.IniPath()).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                  NULL, OPEN_EXISTING, 0, NULL);
        EXPECT_NE(file, INVALID_HANDLE_VALUE) << "after " << after << ", error " << GetLastError();
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    };
    StartWith({"1", "0", "1", "0"});
    takeExclusively("the start");
    ASSERT_NE(OpenSetup(), nullptr);
    takeExclusively("opening the setup");
    ASSERT_NE(OpenButtons(), nullptr);  // from the setup dialog's system menu
    ClickInButtons(IDOK);
    takeExclusively("the Mouse buttons dialog's OK");
    Click(IDOK);
    takeExclusively("the setup's OK");
    ASSERT_EQ(plugin.OnExit(), 0);
    takeExclusively("the exit");
}

}  // namespace
