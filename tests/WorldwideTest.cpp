// The plug-in as users all over the world meet it: loaded from folders named
// in any script, on a Japanese system (code page 932) and on an English one
// (code page 1252). This program runs under both.
#include "PluginFiles.h"
#include "StandInClient.h"
#include "StandInHost.h"
#include "WinTest.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string.h>

namespace {

std::wstring WideText(HWND window)
{
    wchar_t text[512] = L"";
    GetWindowTextW(window, text, 512);
    return text;
}

HWND OpenSetupDialog()
{
    for (HWND window : ThreadWindowsOfClass("#32770"))
        if (WideText(window) == L"bkPalvenor Ver 2.0") return window;
    return NULL;
}

// The code page the process was started with: 1252 under en_US.UTF-8, 932
// otherwise, as the suite runs it.
UINT ExpectedCodePage()
{
    char locale[64] = "";
    GetEnvironmentVariableA("BKPALVENOR_TEST_LOCALE", locale, sizeof locale);
    return strncmp(locale, "en_US", 5) == 0 ? 1252 : 932;
}

class WorldwideTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(GetACP(), ExpectedCodePage());
        ASSERT_TRUE(ShowStandInClient(5));
    }
    void TearDown() override { StandInDestroyWindows(); }

    // Opens the setup as the client's menu does.
    HWND OpenSetup(PluginCopy& plugin)
    {
        EXPECT_EQ(plugin.OnPlugInSetup(StandInMainWindow()), 1);
        HWND dialog = NULL;
        EXPECT_TRUE(PumpUntil([&] { return (dialog = OpenSetupDialog()) != NULL; }));
        return dialog;
    }

    MessageBoxCatcher boxes;
};

// Folders -------------------------------------------------------------------

struct FolderCase {
    const char* label;
    const char* folder;
    const char* lookAlike;  // a folder beside it that an 8-bit path might name instead
};

class WorldwideFolderTest : public WorldwideTest, public testing::WithParamInterface<FolderCase> {};

TEST_P(WorldwideFolderTest, SettingsMadeInTheDialogAreKeptBesideTheDll)
{
    PluginCopy plugin(GetParam().folder);
    std::string lookAlikeIni, lookAlikeText = "[main]\r\nsend_updown=0\r\nsend_ctrlspace=0\r\n";
    if (GetParam().lookAlike) {
        ASSERT_TRUE(plugin.Folder().MakeFolder(GetParam().lookAlike));
        lookAlikeIni = plugin.Folder().File(std::string(GetParam().lookAlike) + "\\bkPalvenor.ini");
        WriteFileText(lookAlikeIni, lookAlikeText);
    }

    ASSERT_TRUE(plugin.Load()) << plugin.LoadError();
    ASSERT_EQ(plugin.OnStart(), 0);
    HWND dialog = OpenSetup(plugin);
    ASSERT_NE(dialog, nullptr);
    ClickOn(GetDlgItem(dialog, IDC_SIDE_UPDOWN));
    ClickOn(GetDlgItem(dialog, IDC_TRIGGER_BACKSPACE));
    ClickOn(GetDlgItem(dialog, IDOK));
    ASSERT_FALSE(IsWindow(dialog));
    EXPECT_EQ(IniValue(plugin.IniPath(), "send_updown"), "1") << "written at OK, beside the DLL";
    ASSERT_EQ(plugin.OnExit(), 0);
    plugin.Unload();

    ASSERT_TRUE(plugin.Load());
    ASSERT_EQ(plugin.OnStart(), 0);
    dialog = OpenSetup(plugin);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_SIDE_UPDOWN, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_TRIGGER_BACKSPACE, BM_GETCHECK, 0, 0), BST_CHECKED);
    ClickOn(GetDlgItem(dialog, IDCANCEL));
    ASSERT_EQ(plugin.OnExit(), 0);
    plugin.Unload();

    EXPECT_EQ(IniValue(plugin.IniPath(), "send_ctrlspace_key"), "1");
    std::vector<std::string> expected = {plugin.IniPath()};
    if (GetParam().lookAlike) {
        EXPECT_EQ(FileText(lookAlikeIni), lookAlikeText) << "the look-alike's file is untouched";
        expected.push_back(lookAlikeIni);
    }
    std::vector<std::string> found = FilesNamed("C:", "bkPalvenor.ini");
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected) << "no settings file anywhere else in the prefix";
}

INSTANTIATE_TEST_SUITE_P(
    AnyScript, WorldwideFolderTest,
    testing::Values(FolderCase{"Japanese", "メール", nullptr},
                    FolderCase{"Hangul", "메일", nullptr},
                    FolderCase{"Emoji", "mail 📬", nullptr},
                    FolderCase{"EnDash", "x–y", nullptr},
                    FolderCase{"Accent", "Café", "Cafe"}),
    [](const testing::TestParamInfo<FolderCase>& folder) { return std::string(folder.param.label); });

// What the user reads --------------------------------------------------------

TEST_F(WorldwideTest, TheDialogAndItsWarningsReadAsJapanese)
{
    PluginCopy plugin;
    WriteIniValue(plugin.IniPath(), "send_updown", "0");
    ASSERT_TRUE(plugin.Load());
    ASSERT_EQ(plugin.OnStart(), 0);
    HWND dialog = OpenSetup(plugin);
    ASSERT_NE(dialog, nullptr);

    const std::pair<int, const wchar_t*> labels[] = {
        {IDOK, L"OK"},
        {IDCANCEL, L"ｷｬﾝｾﾙ"},
        {IDC_NEXT_UNREAD, L"以下のキーのクリックで次の未読へと進む"},
        {IDC_SIDE_UPDOWN, L"サイドボタンでメールリストに上下キーを送る"},
        {IDC_SIDE_SWAP, L"サイドボタンの機能を入れ替える"},
        {IDC_TRIGGER_MIDDLE, L"マウスの中央キー"},
        {IDC_TRIGGER_BACKSPACE, L"BS (Backspace)"},
    };
    for (const auto& label : labels)
        EXPECT_EQ(WideText(GetDlgItem(dialog, label.first)), label.second) << "control " << label.first;

    ClickOn(GetDlgItem(dialog, IDC_SIDE_UPDOWN));
    ClickOn(GetDlgItem(dialog, IDC_TRIGGER_BACKSPACE));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].wideCaption, L"注意");
    EXPECT_EQ(boxes.Boxes()[0].wideText,
              L"この設定を有効にした場合はツール→全般的な設定のショートカットキーの\n"
              L"コマンド GoBack GoFoward から ALT+Left , ALT+Right を削除してください\n"
              L"ALT+Left , ALT+Right が定義されたままの場合、正常に動作しません。");
    EXPECT_EQ(boxes.Boxes()[1].wideCaption, L"注意");
    EXPECT_EQ(boxes.Boxes()[1].wideText,
              L"BS (Backspace) で次の未読へと進むようになります。マウスの\n"
              L"任意のボタンに BS (Backspace) を設定してください。");
    ClickOn(GetDlgItem(dialog, IDCANCEL));
}

TEST_F(WorldwideTest, TheVersionBoxReadsAsJapanese)
{
    StandInSetVersion("2.04.00");
    PluginCopy plugin;

    EXPECT_FALSE(plugin.Load());

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].wideCaption, L"version check error.");
    EXPECT_EQ(boxes.Boxes()[0].wideText, L"bkPalvenor は B2 の Ver 2.05.00 以降でないと動作しません。");
}

}  // namespace
