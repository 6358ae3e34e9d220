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

TEST_F(SettingsLockTest, AFileLockedThroughTheStartIsNotOverwrittenAtExit)
{
    WriteAllOn();
    std::string before = FileText(plugin.IniPath());
    ASSERT_TRUE(plugin.Load());
    DWORD startMs;
    {
        FileLock lock(plugin.IniPath());
        startMs = TimedStart();
    }
    EXPECT_GE(startMs, 200u) << "the lock is waited for a while";
    EXPECT_LT(startMs, 1500u) << "but not for long (a second, with room for a busy machine)";

    ASSERT_NE(OpenSetup(), nullptr);
    EXPECT_TRUE(Checked(IDC_NEXT_UNREAD)) << "the defaults hold for the session";
    EXPECT_FALSE(Checked(IDC_SIDE_UPDOWN));
    Click(IDCANCEL);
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

TEST_F(SettingsLockTest, OkAfterAFailedReadWritesWhatTheUserChose)
{
    WriteAllOn();
    ASSERT_TRUE(plugin.Load());
    {
        FileLock lock(plugin.IniPath());
        TimedStart();
    }
    ASSERT_NE(OpenSetup(), nullptr);
    Click(IDC_SIDE_UPDOWN);

    Click(IDOK);
    ASSERT_EQ(plugin.OnExit(), 0);
    plugin.Unload();

    EXPECT_EQ(Ini("send_ctrlspace"), "1");
    EXPECT_EQ(Ini("send_ctrlspace_key"), "0");
    EXPECT_EQ(Ini("send_updown"), "1");
    EXPECT_EQ(Ini("send_updown_reverse"), "0");
}

}  // namespace
