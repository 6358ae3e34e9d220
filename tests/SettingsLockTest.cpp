// A settings file that another program holds open without sharing for a
// moment, as backup, sync and antivirus programs do.
#include "SetupDialogFixture.h"
#include "Utf.h"

namespace {

// Holds the file open with no sharing at all until released, or until the
// given time has passed.
class FileLock {
public:
    explicit FileLock(const std::string& path)
        : file_(CreateFileW(Utf16(path).c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL))
    {
        EXPECT_NE(file_, INVALID_HANDLE_VALUE) << path;
    }
    ~FileLock()
    {
        if (releaser_) {
            WaitForSingleObject(releaser_, 5000);
            CloseHandle(releaser_);
        }
        Release();
    }
    void Release()
    {
        HANDLE file = InterlockedExchangePointer(&file_, INVALID_HANDLE_VALUE);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    // Releases the lock from another thread after the time, while this one
    // is busy in the plug-in.
    void ReleaseAfter(DWORD ms)
    {
        releaseAfterMs_ = ms;
        releaser_ = CreateThread(NULL, 0, ReleaseLater, this, 0, NULL);
    }

private:
    static DWORD WINAPI ReleaseLater(LPVOID self)
    {
        auto* lock = static_cast<FileLock*>(self);
        Sleep(lock->releaseAfterMs_);
        lock->Release();
        return 0;
    }

    HANDLE file_;
    HANDLE releaser_ = NULL;
    DWORD releaseAfterMs_ = 0;
};

class SettingsLockTest : public SetupDialogTest {
protected:
    void WriteAllOn()
    {
        for (const char* key : {"send_ctrlspace", "send_ctrlspace_key", "send_updown",
                                "send_updown_reverse"})
            WriteIniValue(plugin.IniPath(), key, "1");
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
    {
        FileLock lock(plugin.IniPath());
        TimedStart();
        ASSERT_NE(OpenSetup(), nullptr) << "the file is still locked when the setup opens";
    }
    Click(IDC_SIDE_UPDOWN);

    Click(IDOK);
    ASSERT_EQ(plugin.OnExit(), 0);
    plugin.Unload();

    ExpectIni({"1", "0", "1", "0"});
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
    SendMessageW(dialog, WM_SYSCOMMAND, 0x0100, 0);  // the "Mouse buttons" item
    std::vector<HWND> buttons = ThreadDialogsTitled(japaneseButtonsTexts.title);
    ASSERT_EQ(buttons.size(), 1u);
    ClickOn(GetDlgItem(buttons[0], IDOK));
    takeExclusively("the Mouse buttons dialog's OK");
    Click(IDOK);
    takeExclusively("the setup's OK");
    ASSERT_EQ(plugin.OnExit(), 0);
    takeExclusively("the exit");
}

}  // namespace
