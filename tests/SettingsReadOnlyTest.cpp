// A settings file, or a folder, that the user may not write: the change made
// in a session lasts that session only, and nothing breaks. Run as an
// ordinary user, for whom the platform really refuses the writes.
#include "IniFile.h"
#include "SettingsFile.h"
#include "TestFiles.h"
#include "Utf.h"

#include <gtest/gtest.h>

namespace {

class SettingsReadOnlyTest : public testing::Test {
protected:
    // What the dialog's OK does: the new settings in memory, then saved.
    static void ChangeAndSave(PluginSettings settings)
    {
        pluginSettings = settings;
        SaveSettings();
    }

    // A file with the next-unread action on, made read-only, and read.
    std::string LoadAReadOnlyFile()
    {
        std::string ini = scratch.File("bkPalvenor.ini");
        WriteIniValue(ini, "send_ctrlspace", "1");
        EXPECT_TRUE(SetFileAttributesW(Utf16(ini).c_str(), FILE_ATTRIBUTE_READONLY));
        UseSettingsFile(ini);
        LoadSettings();
        return ini;
    }

    ScratchFolder scratch;
};

TEST_F(SettingsReadOnlyTest, AReadOnlyFileKeepsItsValuesAndTheChangeLastsTheSession)
{
    std::string ini = scratch.File("bkPalvenor.ini");
    WriteIniValue(ini, "send_ctrlspace", "1");
    WriteIniValue(ini, "send_updown", "0");
    std::string before = FileText(ini);
    ASSERT_TRUE(SetFileAttributesW(Utf16(ini).c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_FALSE(WritePrivateProfileStringW(L"main", L"probe", L"1", Utf16(ini).c_str()))
        << "this must run as a user whom the platform refuses the write";
    UseSettingsFile(ini);
    LoadSettings();

    ChangeAndSave(PluginSettings{.nextUnreadOn = false, .backspaceTrigger = 1,
                                 .sideButtonsMoveList = true, .sideButtonsSwapped = true});

    EXPECT_EQ(pluginSettings, (PluginSettings{.nextUnreadOn = false, .backspaceTrigger = 1,
                                              .sideButtonsMoveList = true, .sideButtonsSwapped = true}));
    EXPECT_EQ(FileText(ini), before);
    LoadSettings();  // the next session
    EXPECT_EQ(pluginSettings, (PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 0,
                                              .sideButtonsMoveList = false, .sideButtonsSwapped = false}));
    SetFileAttributesW(Utf16(ini).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The refused change waits in memory: once the file may be written again,
// the next write, of either section, takes it along.
TEST_F(SettingsReadOnlyTest, ARefusedChangeIsWrittenOnceTheFileTakesWrites)
{
    std::string ini = LoadAReadOnlyFile();
    pluginSettings = PluginSettings{.nextUnreadOn = false, .backspaceTrigger = 1,
                                    .sideButtonsMoveList = true, .sideButtonsSwapped = true};
    EXPECT_EQ(SaveSettings(), writeRefused);
    ASSERT_TRUE(SetFileAttributesW(Utf16(ini).c_str(), FILE_ATTRIBUTE_NORMAL));

    EXPECT_EQ(SaveButtonRoles(), writeDone);

    LoadSettings();
    EXPECT_EQ(pluginSettings, (PluginSettings{.nextUnreadOn = false, .backspaceTrigger = 1,
                                              .sideButtonsMoveList = true, .sideButtonsSwapped = true}));
}

// A write that the platform refuses is not a lock: it is not tried again,
// and nothing waits for it.
TEST_F(SettingsReadOnlyTest, ARefusedWriteIsNotWaitedFor)
{
    std::string ini = LoadAReadOnlyFile();

    DWORD begin = GetTickCount();
    ChangeAndSave(PluginSettings{.nextUnreadOn = false, .backspaceTrigger = 1,
                                 .sideButtonsMoveList = true, .sideButtonsSwapped = true});
    DWORD saveMs = GetTickCount() - begin;

    EXPECT_LT(saveMs, 200u) << "a lock would be waited for half a second";
    SetFileAttributesW(Utf16(ini).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A folder the user may read but not write, made so by the script that runs
// this program.
std::string LockedFolder()
{
    char folder[MAX_PATH] = "";
    GetEnvironmentVariableA("BKPALVENOR_LOCKED_FOLDER", folder, MAX_PATH);
    return folder;
}

TEST_F(SettingsReadOnlyTest, AFolderTheUserMayNotWriteGetsNoFileAndTheDefaultsComeBack)
{
    std::string folder = LockedFolder();
    ASSERT_FALSE(folder.empty()) << "BKPALVENOR_LOCKED_FOLDER names no folder";
    std::string ini = folder + "\\bkPalvenor.ini";
    ASSERT_FALSE(WritePrivateProfileStringW(L"main", L"probe", L"1", Utf16(ini).c_str()))
        << "this must run as a user whom the platform refuses the write";
    UseSettingsFile(ini);
    LoadSettings();

    ChangeAndSave(PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 7,
                                 .sideButtonsMoveList = true, .sideButtonsSwapped = false});

    EXPECT_EQ(pluginSettings, (PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 7,
                                              .sideButtonsMoveList = true, .sideButtonsSwapped = false}));
    EXPECT_FALSE(FileExists(ini));
    LoadSettings();
    EXPECT_EQ(pluginSettings, (PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 0,
                                              .sideButtonsMoveList = false, .sideButtonsSwapped = false}));
}

}  // namespace
