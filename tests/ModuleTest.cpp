// The built plug-in loaded by a stand-in client, as the client loads it.
#include "HooksRefused.h"
#include "IniFile.h"
#include "PluginCopy.h"
#include "StandInClient.h"
#include "StandInHost.h"
#include "UserTexts.h"
#include "WinTest.h"

#include <gtest/gtest.h>

#include <string.h>

namespace {

std::wstring FromCodePage932(const char* text)
{
    wchar_t wide[256] = L"";
    // Bytes that are not valid in the code page fail the conversion instead of turning into a
    // default character. The length of -1 includes the terminator, so at most 255 wide characters
    // fit.
    MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, text, -1, wide, 256);
    return wide;
}

class ModuleTest : public testing::Test {
protected:
    // The selection starts at message 5, the base for the expected values below. A failed
    // assertion here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(ShowStandInClient(5)); }

    // Runs before the members are destroyed, so the windows go while the plug-in object still
    // exists.
    void TearDown() override { StandInDestroyWindows(); }

    // A middle click and the side button that moves down, each waited for.
    void ClickMiddleAndPressAltLeft()
    {
        // Counted before sending, so an earlier click cannot satisfy the wait. The input is
        // handled only while this thread pumps its messages.
        int releases = chain.MouseMessages(WM_MBUTTONUP);
        SendMiddleClicks(1);
        ASSERT_TRUE(PumpUntil([&] { return chain.MouseMessages(WM_MBUTTONUP) > releases; }));
        // The wait is on Alt's release, not on Left: a Left that the plug-in claims never gets
        // down the chain to this observer, and waiting for it would time out.
        int altReleases = chain.KeyReleases(VK_MENU);
        SendKeyChord({VK_MENU, VK_LEFT});
        ASSERT_TRUE(PumpUntil([&] { return chain.KeyReleases(VK_MENU) > altReleases; }));
    }

    static int Selection() { return StandInSelectedMessage(); }

    ChainObserver chain;  // before the plug-in's hooks, so it sees what they pass on
    // Declared after the observer, so it is also destroyed before it.
    PluginCopy plugin;
};

TEST_F(ModuleTest, AnAcceptedClientGetsWorkingNavigationFromStartOn)
{
    WriteIniValue(plugin.IniPath(), "send_updown", "1");
    ASSERT_TRUE(plugin.Load()) << plugin.LoadError();

    ClickMiddleAndPressAltLeft();
    EXPECT_EQ(StandInNextUnreadCalls(), 0) << "every setting is off before start";
    EXPECT_EQ(Selection(), 5);

    EXPECT_EQ(plugin.OnStart(), 0);
    // The same input as before start now acts: the middle click makes one next-unread call, and
    // Alt+Left moves the selection from 5 to 6.
    ClickMiddleAndPressAltLeft();
    EXPECT_EQ(StandInNextUnreadCalls(), 1);
    EXPECT_EQ(Selection(), 6);
    EXPECT_EQ(chain.KeyPresses(VK_LEFT), 1) << "only the press before start was passed on";
}

// The thread has no work of its own; its start and end are what make the system notify the loaded
// modules.
DWORD WINAPI DoNothing(LPVOID) { return 0; }

TEST_F(ModuleTest, ThreadNotificationsChangeNothing)
{
    ASSERT_TRUE(plugin.Load());
    ASSERT_EQ(plugin.OnStart(), 0);

    HANDLE thread = CreateThread(NULL, 0, DoNothing, NULL, 0, NULL);
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);

    ClickMiddleAndPressAltLeft();
    EXPECT_EQ(StandInNextUnreadCalls(), 1);
}

TEST_F(ModuleTest, AfterUnloadInputStillFlowsAndNothingCallsIntoTheModule)
{
    ASSERT_TRUE(plugin.Load());
    ASSERT_EQ(plugin.OnStart(), 0);
    ASSERT_EQ(plugin.OnExit(), 0);
    plugin.Unload();
    // Created only after the unload, so it counts faults from calls into memory the module has
    // left.
    AccessViolationCounter violations;
    WindowMessageCounter list(StandInMailList());

    ClickMiddleAndPressAltLeft();

    EXPECT_EQ(violations.Count(), 0);
    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    EXPECT_EQ(chain.KeyPresses(VK_LEFT), 1);
    EXPECT_TRUE(PumpUntil([&] { return list.Count(WM_MBUTTONUP) == 1; }));
}

// Refused clients -----------------------------------------------------------

class OldClientTest : public ModuleTest, public testing::WithParamInterface<const char*> {};

TEST_P(OldClientTest, IsToldOnceInASystemModalBoxAndLeftWithoutHookOrFile)
{
    // Set before the load, since the version is judged while the module loads.
    StandInSetVersion(GetParam());
    AccessViolationCounter violations;
    {
        MessageBoxCatcher boxes;
        EXPECT_FALSE(plugin.Load());
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        const CapturedBox& box = boxes.Boxes()[0];
        EXPECT_EQ(box.caption, versionBoxCaption);
        EXPECT_EQ(box.wideText, japaneseTexts.versionBox);
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_TRUE(box.exStyle & WS_EX_TOPMOST) << "system-modal";
    }
    EXPECT_EQ(plugin.LoadError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
    // A module that refuses its own initialisation is unmapped by the loader, so any hook it left
    // would point at freed memory.
    EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll"), nullptr);

    BringToFront(StandInMainWindow());
    ClickMiddleAndPressAltLeft();
    EXPECT_EQ(violations.Count(), 0) << "a hook was left pointing into the unloaded module";
    EXPECT_EQ(chain.KeyPresses(VK_LEFT), 1);
    EXPECT_FALSE(FileExists(plugin.IniPath()));
}

// 2.04.99 is the closest of these to the 2.05 boundary; the others reach back through 2.00 to an
// older major version.
INSTANTIATE_TEST_SUITE_P(VersionsBefore2Point05, OldClientTest,
                         testing::Values("2.04.99", "2.04.00", "2.00.06", "1.26.03"));

// A hook that cannot be installed -------------------------------------------

TEST_F(ModuleTest, AHookThatCannotBeInstalledIsToldAndLeavesNoHookBehind)
{
    AccessViolationCounter violations;
    {
        MessageBoxCatcher boxes;
        // Only the keyboard hook is refused, so a mouse hook may already be in place when the load
        // gives up, and it has to be removed again.
        HooksRefused refused("SetWindowsHookExA", WH_KEYBOARD);
        EXPECT_FALSE(plugin.Load());
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].caption, hookFailureCaption);
        EXPECT_EQ(boxes.Boxes()[0].text, errorBoxText);
        EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
        EXPECT_TRUE(boxes.Boxes()[0].exStyle & WS_EX_TOPMOST) << "system-modal";
    }
    EXPECT_EQ(plugin.LoadError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
    EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll"), nullptr);

    BringToFront(StandInMainWindow());
    // The middle click has to land on a window of this thread to pass through its mouse hooks.
    MoveCursorOver(StandInMailList());
    ClickMiddleAndPressAltLeft();
    EXPECT_EQ(violations.Count(), 0) << "the mouse hook was left pointing into the unloaded module";
    EXPECT_EQ(chain.MouseMessages(WM_MBUTTONUP), 1);
}

// The settings file ---------------------------------------------------------

TEST_F(ModuleTest, ExitCreatesTheFileWithTheDefaultsWhenNoneExisted)
{
    ASSERT_TRUE(plugin.Load());
    ASSERT_EQ(plugin.OnStart(), 0);
    EXPECT_FALSE(FileExists(plugin.IniPath()));

    ASSERT_EQ(plugin.OnExit(), 0);

    // The whole text is compared, so the order of the keys, the line endings and the defaults are
    // all fixed here: the first key is 1, the other three are 0.
    EXPECT_EQ(FileText(plugin.IniPath()),
              "[main]\r\nsend_ctrlspace=1\r\nsend_ctrlspace_key=0\r\nsend_updown=0\r\n"
              "send_updown_reverse=0\r\n");
}

TEST_F(ModuleTest, ExitWritesBackWhatStartRead)
{
    WriteIniValue(plugin.IniPath(), "send_ctrlspace_key", "7");
    // 7 and 5 are both outside 0 and 1 to show two treatments: the key setting returns as 7, while
    // this one is reduced to a flag and returns as 1.
    WriteIniValue(plugin.IniPath(), "send_updown", "5");
    ASSERT_TRUE(plugin.Load());
    ASSERT_EQ(plugin.OnStart(), 0);

    SendKeyChord({VK_BACK});
    ASSERT_TRUE(PumpUntil([&] { return chain.KeyReleases(VK_BACK) == 1; }));
    EXPECT_EQ(StandInNextUnreadCalls(), 1) << "a key setting of 7 lets Backspace trigger";
    ASSERT_EQ(plugin.OnExit(), 0);

    // Never written by the test, so the value is the default that start filled in.
    EXPECT_EQ(IniValue(plugin.IniPath(), "send_ctrlspace"), "1");
    EXPECT_EQ(IniValue(plugin.IniPath(), "send_ctrlspace_key"), "7");
    EXPECT_EQ(IniValue(plugin.IniPath(), "send_updown"), "1");
    EXPECT_EQ(IniValue(plugin.IniPath(), "send_updown_reverse"), "0");
}

TEST_F(ModuleTest, ExitWithoutStartLeavesTheUsersFileAlone)
{
    WriteIniValue(plugin.IniPath(), "send_ctrlspace", "1");
    WriteIniValue(plugin.IniPath(), "send_ctrlspace_key", "1");
    WriteIniValue(plugin.IniPath(), "send_updown", "1");
    // With all four at 1, three differ from the defaults, so an exit that wrote defaults over the
    // file would change its text.
    WriteIniValue(plugin.IniPath(), "send_updown_reverse", "1");
    std::string before = FileText(plugin.IniPath());
    ASSERT_TRUE(plugin.Load());

    ASSERT_EQ(plugin.OnExit(), 0);
    EXPECT_EQ(FileText(plugin.IniPath()), before);
    plugin.Unload();

    EXPECT_EQ(FileText(plugin.IniPath()), before) << "nor at the unload";
}

TEST_F(ModuleTest, ExitWithoutStartCreatesNoFile)
{
    ASSERT_TRUE(plugin.Load());
    ASSERT_EQ(plugin.OnExit(), 0);
    EXPECT_FALSE(FileExists(plugin.IniPath()));
    plugin.Unload();
    EXPECT_FALSE(FileExists(plugin.IniPath())) << "nor at the unload";
}

// Identity ------------------------------------------------------------------

TEST_F(ModuleTest, PlugInInfoGivesTheSameFourTextsBeforeAndAfterStart)
{
    ASSERT_TRUE(plugin.Load());
    char before[400], after[400];
    // The fill marks bytes the call does not write. Both buffers get the same one, so the
    // comparison of all 400 bytes fails only on a real difference.
    memset(before, 0xCC, sizeof before);
    memset(after, 0xCC, sizeof after);

    EXPECT_EQ(plugin.OnPlugInInfo(reinterpret_cast<PluginInfoRecord*>(before)), 0);
    ASSERT_EQ(plugin.OnStart(), 0);
    EXPECT_EQ(plugin.OnPlugInInfo(reinterpret_cast<PluginInfoRecord*>(after)), 0);

    EXPECT_EQ(memcmp(before, after, sizeof before), 0);
    EXPECT_STREQ(before + 0, pluginListName);
    EXPECT_STREQ(before + 80, pluginListVendor);
    EXPECT_STREQ(before + 160, pluginListVersion);
    // 41 bytes from offset 240 put the terminator at 281, so 282, checked below, must still hold
    // the fill.
    EXPECT_EQ(strlen(before + 240), 41u);
    EXPECT_EQ(FromCodePage932(before + 240), japaneseTexts.description);
    EXPECT_EQ(static_cast<unsigned char>(before[240 + 42]), 0xCC) << "nothing past the terminator";
}

}  // namespace
