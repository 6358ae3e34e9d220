// The setup dialog of the built plug-in, driven with real clicks.
#include "PluginFiles.h"
#include "StandInClient.h"
#include "StandInHost.h"
#include "WinTest.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

namespace {

const char dialogTitle[] = "bkPalvenor Ver 2.0";

const wchar_t sideButtonWarning[] =
    L"この設定を有効にした場合はツール→全般的な設定のショートカットキーの\n"
    L"コマンド GoBack GoFoward から ALT+Left , ALT+Right を削除してください\n"
    L"ALT+Left , ALT+Right が定義されたままの場合、正常に動作しません。";
const wchar_t backspaceWarning[] =
    L"BS (Backspace) で次の未読へと進むようになります。マウスの\n"
    L"任意のボタンに BS (Backspace) を設定してください。";

std::string InCodePage932(const wchar_t* text)
{
    char bytes[512] = "";
    WideCharToMultiByte(932, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    return bytes;
}

// The settings file's four values, in key order.
struct Ini {
    const char* send_ctrlspace;
    const char* send_ctrlspace_key;
    const char* send_updown;
    const char* send_updown_reverse;
};

std::vector<HWND> OpenSetupDialogs()
{
    std::vector<HWND> dialogs;
    for (HWND window : ThreadWindowsOfClass("#32770")) {
        char title[64] = "";
        GetWindowTextA(window, title, sizeof title);
        if (lstrcmpA(title, dialogTitle) == 0) dialogs.push_back(window);
    }
    return dialogs;
}

class SetupDialogTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ShowStandInClient(5)); }

    void TearDown() override
    {
        plugin.Unload();
        StandInDestroyWindows();
    }

    // Starts the plug-in with these settings in its file.
    void StartWith(Ini ini)
    {
        WriteIniValue(plugin.IniPath(), "send_ctrlspace", ini.send_ctrlspace);
        WriteIniValue(plugin.IniPath(), "send_ctrlspace_key", ini.send_ctrlspace_key);
        WriteIniValue(plugin.IniPath(), "send_updown", ini.send_updown);
        WriteIniValue(plugin.IniPath(), "send_updown_reverse", ini.send_updown_reverse);
        ASSERT_TRUE(plugin.Load());
        ASSERT_EQ(plugin.OnStart(), 0);
    }

    // Asks for the setup as the client's menu does; the dialog that opened.
    HWND OpenSetup()
    {
        EXPECT_EQ(plugin.OnPlugInSetup(StandInMainWindow()), 1);
        // A modeless dialog exists, visible, as soon as the call returns.
        std::vector<HWND> dialogs = OpenSetupDialogs();
        EXPECT_EQ(dialogs.size(), 1u);
        dialog = dialogs.empty() ? NULL : dialogs[0];
        return dialog;
    }

    HWND Control(int id) const { return GetDlgItem(dialog, id); }
    bool Checked(int id) const { return SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }
    void Click(int id) const { ClickOn(Control(id)); }

    // Closes the dialog with the caption's close button, as a user would.
    void ClickCloseBox() const
    {
        RECT frame;
        GetWindowRect(dialog, &frame);
        int border = GetSystemMetrics(SM_CXDLGFRAME);
        POINT closeBox = {frame.right - border - GetSystemMetrics(SM_CXSIZE) / 2,
                          frame.top + border + GetSystemMetrics(SM_CYSIZE) / 2};
        ASSERT_EQ(SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(closeBox.x, closeBox.y)),
                  HTCLOSE);
        ClickAt(closeBox);
        PumpUntil([this] { return !IsWindow(dialog); });
    }

    // Every warning shown was this one, in its box.
    void ExpectWarnings(const wchar_t* text) const
    {
        for (const CapturedBox& box : boxes.Boxes()) {
            EXPECT_EQ(box.caption, InCodePage932(L"注意"));
            EXPECT_EQ(box.text, InCodePage932(text));
            EXPECT_EQ(box.owner, dialog);
            EXPECT_EQ(box.icon, LoadIcon(NULL, IDI_WARNING)) << "MB_ICONWARNING";
        }
    }

    std::string Ini(const char* key) const { return IniValue(plugin.IniPath(), key); }

    void PressAltLeftInTheClient()
    {
        int releases = chain.KeyReleases(VK_MENU);
        SendKeyChord({VK_MENU, VK_LEFT});
        ASSERT_TRUE(PumpUntil([&] { return chain.KeyReleases(VK_MENU) > releases; }));
    }

    ChainObserver chain;  // before the plug-in's hooks, so it sees what they pass on
    MessageBoxCatcher boxes;
    PluginCopy plugin;
    HWND dialog = NULL;
};

// Opening -------------------------------------------------------------------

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
    EXPECT_TRUE(boxes.Boxes().empty()) << "opening warns of nothing";
}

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
    EXPECT_FALSE(IsWindow(first)) << "closed with cancel, the dialog is destroyed";

    HWND second = OpenSetup();
    ASSERT_NE(second, nullptr);
    Click(IDOK);
    EXPECT_FALSE(IsWindow(second)) << "closed with OK, the dialog is destroyed";

    HWND third = OpenSetup();
    ASSERT_NE(third, nullptr);
    ClickCloseBox();
    EXPECT_FALSE(IsWindow(third)) << "closed with the close box, the dialog is destroyed";

    EXPECT_NE(OpenSetup(), nullptr);
}

// Enabling rules ------------------------------------------------------------

TEST_F(SetupDialogTest, TheTriggersFollowTheNextUnreadBoxKeepingTheirStates)
{
    StartWith({"0", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);

    Click(IDC_NEXT_UNREAD);
    EXPECT_TRUE(Enabled(IDC_TRIGGER_MIDDLE));
    EXPECT_TRUE(Enabled(IDC_TRIGGER_BACKSPACE));
    EXPECT_FALSE(Checked(IDC_TRIGGER_MIDDLE));
    EXPECT_FALSE(Checked(IDC_TRIGGER_BACKSPACE));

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

    Click(IDC_SIDE_UPDOWN);
    EXPECT_TRUE(Enabled(IDC_SIDE_SWAP));
    EXPECT_TRUE(Checked(IDC_SIDE_SWAP));
}

// OK --------------------------------------------------------------------------

TEST_F(SetupDialogTest, OkStoresAndSavesAtOnceAndTheVeryNextEventFollows)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    Click(IDC_SIDE_UPDOWN);
    Click(IDC_SIDE_SWAP);
    Click(IDC_TRIGGER_BACKSPACE);

    Click(IDOK);

    EXPECT_EQ(Ini("send_ctrlspace"), "1");
    EXPECT_EQ(Ini("send_ctrlspace_key"), "1");
    EXPECT_EQ(Ini("send_updown"), "1");
    EXPECT_EQ(Ini("send_updown_reverse"), "1");
    ASSERT_TRUE(PumpUntil([] { return GetForegroundWindow() == StandInMainWindow(); }));
    PressAltLeftInTheClient();
    EXPECT_EQ(SelectedIndex(StandInMailList()), 4) << "swapped: Alt+Left moves up";
}

TEST_F(SetupDialogTest, OkWithNeitherTriggerCheckedStoresBackspace)
{
    StartWith({"0", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    Click(IDOK);
    EXPECT_EQ(Ini("send_ctrlspace"), "0");
    EXPECT_EQ(Ini("send_ctrlspace_key"), "1");

    ASSERT_NE(OpenSetup(), nullptr);
    Click(IDC_NEXT_UNREAD);
    Click(IDOK);
    EXPECT_EQ(Ini("send_ctrlspace"), "1");
    EXPECT_EQ(Ini("send_ctrlspace_key"), "1");
}

TEST_F(SetupDialogTest, OkStoresTheSwapBoxEvenWhileItIsDisabled)
{
    StartWith({"1", "0", "1", "1"});
    ASSERT_NE(OpenSetup(), nullptr);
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
    std::string before = FileText(plugin.IniPath());
    ASSERT_NE(OpenSetup(), nullptr);
    Click(IDC_SIDE_UPDOWN);
    Click(IDC_TRIGGER_BACKSPACE);

    if (GetParam()) ClickCloseBox(); else Click(IDCANCEL);

    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(FileText(plugin.IniPath()), before);
    ASSERT_TRUE(PumpUntil([] { return GetForegroundWindow() == StandInMainWindow(); }));
    PressAltLeftInTheClient();
    EXPECT_EQ(SelectedIndex(StandInMailList()), 5) << "the side buttons are still off";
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
    ExpectWarnings(sideButtonWarning);
}

TEST_F(SetupDialogTest, TheBackspaceWarningShowsEachTimeBackspaceIsClicked)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);

    Click(IDC_TRIGGER_BACKSPACE);
    Click(IDC_TRIGGER_BACKSPACE);
    Click(IDC_TRIGGER_MIDDLE);

    ASSERT_EQ(boxes.Boxes().size(), 2u) << "also when Backspace already was checked";
    ExpectWarnings(backspaceWarning);
}

// Unloading -------------------------------------------------------------------

TEST_F(SetupDialogTest, UnloadingWithTheDialogOpenTakesTheDialogAlong)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    AccessViolationCounter violations;

    plugin.Unload();

    EXPECT_TRUE(PumpUntil([this] { return !IsWindow(dialog); }));
    EXPECT_EQ(violations.Count(), 0);
}

}  // namespace
