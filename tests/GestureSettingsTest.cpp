// The [gestures] section of the settings file: whether gestures are on, and
// each gesture's role and keys, read at the start and written all at once.
#include "FileLock.h"
#include "IniFile.h"
#include "SettingsFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// The gestures' role keys in the file, in the order of the dialog: the drawn
// ones, then the wheel and the left click while the right button is held.
const char* const gestureKeys[] = {"L", "R", "U", "D", "DL", "DR", "UL", "UR", "wheel_down", "wheel_up", "left_click"};

// Each gesture's role by its number in the file, in the order above.
std::string Roles(const GestureRoles& gestures)
{
    std::string roles;
    for (InputRole role : gestures.of) roles += static_cast<char>('0' + role);
    return roles;
}

class GestureSettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        UseSettingsFile(Ini());
        gestureRoles = {};
        gestureRoles.enabled = true;
    }
    std::string Ini() const { return scratch.File("bkPalvenor.ini"); }

    ScratchFolder scratch;
};

// Off; up and down move as the forward and back buttons, and so do the
// wheel up and down; right goes to the next unread message, the others do
// nothing.
TEST_F(GestureSettingsTest, WithoutASectionGesturesAreOffWithTheirDefaultRoles)
{
    WriteIniValue(Ini(), "send_updown", "1");

    LoadSettings();

    EXPECT_FALSE(gestureRoles.enabled);
    EXPECT_EQ(Roles(gestureRoles), "01320000230");
    for (const KeyChord& keys : gestureRoles.keys) EXPECT_EQ(keys, noKeys);
}

TEST_F(GestureSettingsTest, EachKeyIsReadIntoItsGesture)
{
    const char* const roles[] = {"4", "0", "1", "2", "3", "4", "1", "0", "4", "0", "1"};
    for (size_t gesture = 0; gesture < std::size(gestureKeys); ++gesture)
        WriteIniValue(Ini(), "gestures", gestureKeys[gesture], roles[gesture]);
    WriteIniValue(Ini(), "gestures", "enabled", "1");
    WriteIniValue(Ini(), "gestures", "L_keys", "ctrl + r");
    WriteIniValue(Ini(), "gestures", "DR_keys", "Delete");
    WriteIniValue(Ini(), "gestures", "UR_keys", "Ctrl+");
    WriteIniValue(Ini(), "gestures", "wheel_down_keys", "Ctrl+Shift+F5");

    LoadSettings();

    EXPECT_TRUE(gestureRoles.enabled);
    EXPECT_EQ(Roles(gestureRoles), "40123410401");
    EXPECT_EQ(gestureRoles.keys[gestureWheelDown], (KeyChord{VK_F5, true, true, false}));
    EXPECT_EQ(gestureRoles.keys[gestureL], (KeyChord{'R', true, false, false}));
    EXPECT_EQ(gestureRoles.keys[gestureDR], (KeyChord{VK_DELETE, false, false, false}));
    EXPECT_EQ(gestureRoles.keys[gestureUR], noKeys) << "keys that do not read are none";
}

class GesturesSwitchTest : public GestureSettingsTest, public testing::WithParamInterface<const char*> {};

TEST_P(GesturesSwitchTest, IsOffForAnythingButOne)
{
    WriteIniValue(Ini(), "gestures", "enabled", GetParam());
    LoadSettings();
    EXPECT_FALSE(gestureRoles.enabled);
}

INSTANTIATE_TEST_SUITE_P(NotOne, GesturesSwitchTest,
                         testing::Values("0", "", "2", "yes", "01", "-1"));

TEST_F(GestureSettingsTest, ARoleOutsideTheRolesIsTheGesturesDefault)
{
    for (const char* key : gestureKeys) WriteIniValue(Ini(), "gestures", key, "5");
    WriteIniValue(Ini(), "gestures", "U", "2x");
    LoadSettings();
    EXPECT_EQ(Roles(gestureRoles), "01320000230");
}

TEST_F(GestureSettingsTest, SavingWritesEveryKeyUnderGesturesAndLeavesTheRestAlone)
{
    WriteIniValue(Ini(), "send_ctrlspace", "7");
    WriteIniValue(Ini(), "buttons", "middle", "3");
    for (int gesture = 0; gesture < gestureCount; ++gesture)
        gestureRoles.of[gesture] = static_cast<InputRole>(gesture % roleCount);
    gestureRoles.keys[gestureDL] = KeyChord{'R', true, false, false};
    gestureRoles.keys[gestureLeftClick] = KeyChord{VK_DELETE, false, false, false};

    EXPECT_EQ(SaveGestureRoles(), writeDone);

    EXPECT_EQ(FileText(Ini()),
              "[main]\r\nsend_ctrlspace=7\r\n"
              "[buttons]\r\nmiddle=3\r\n"
              "[gestures]\r\nenabled=1\r\nL=0\r\nR=1\r\nU=2\r\nD=3\r\nDL=4\r\nDR=0\r\nUL=1\r\nUR=2\r\n"
              "wheel_down=3\r\nwheel_up=4\r\nleft_click=0\r\n"
              "L_keys=\r\nR_keys=\r\nU_keys=\r\nD_keys=\r\nDL_keys=Ctrl+R\r\nDR_keys=\r\n"
              "UL_keys=\r\nUR_keys=\r\nwheel_down_keys=\r\nwheel_up_keys=\r\nleft_click_keys=Delete\r\n");
}

// A lock that outlasts the wait keeps the choice in memory, and the next
// write of any section writes it.
TEST_F(GestureSettingsTest, AChoiceThatMetALockIsWrittenByTheNextWrite)
{
    WriteIniValue(Ini(), "send_ctrlspace", "1");
    LoadSettings();
    GestureRoles chosen = gestureRoles;
    chosen.enabled = true;
    chosen.of[gestureUL] = rolePressKeys;
    {
        FileLock lock(Ini());
        EXPECT_EQ(StoreChosen(chosen, gestureRoles), writeDone);
    }
    EXPECT_EQ(IniValue(Ini(), "gestures", "enabled"), "(absent)");

    EXPECT_EQ(SaveSettings(), writeDone);

    EXPECT_EQ(IniValue(Ini(), "gestures", "enabled"), "1");
    EXPECT_EQ(IniValue(Ini(), "gestures", "UL"), "4");
    EXPECT_EQ(IniValue(Ini(), "gestures", "R"), "1");
}

}  // namespace
