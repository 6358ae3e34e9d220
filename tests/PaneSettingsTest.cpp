// The panes' sections of the settings file: [buttons.tree], [buttons.list],
// [buttons.preview] and the same for the gestures, which give a pane's own
// role and keys to an input, or leave it as anywhere.
#include "FileLock.h"
#include "IniFile.h"
#include "SettingsFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PaneSettingsTest : public testing::Test {
protected:
    void SetUp() override { UseSettingsFile(Ini()); }
    std::string Ini() const { return scratch.File("bkPalvenor.ini"); }
    std::string Value(const char* section, const char* key) const { return IniValue(Ini(), section, key); }

    ScratchFolder scratch;
};

// Each pane's section reads into that pane, and nothing else: anywhere's
// roles, the other panes and the two switches stay as they are.
TEST_F(PaneSettingsTest, EachSectionIsReadIntoItsPane)
{
    WriteIniValue(Ini(), "buttons", "middle", "0");
    WriteIniValue(Ini(), "buttons.tree", "middle", "4");
    WriteIniValue(Ini(), "buttons.tree", "middle_keys", "F9");
    WriteIniValue(Ini(), "buttons.tree", "repeat", "1");
    WriteIniValue(Ini(), "buttons.preview", "back", "1");
    WriteIniValue(Ini(), "gestures.list", "D", "2");
    WriteIniValue(Ini(), "gestures.list", "D_keys", "Ctrl+R");
    WriteIniValue(Ini(), "gestures.list", "enabled", "1");

    LoadSettings();

    EXPECT_EQ(buttonRoles.of[middleButton], roleNothing);
    EXPECT_EQ(buttonRoles.At(placeTree).of[middleButton], rolePressKeys);
    EXPECT_EQ(buttonRoles.At(placeTree).keys[middleButton], (KeyChord{VK_F9, false, false, false}));
    EXPECT_EQ(buttonRoles.At(placeTree).of[backButton], roleAsAnywhere);
    EXPECT_EQ(buttonRoles.At(placeList).of[middleButton], roleAsAnywhere);
    EXPECT_EQ(buttonRoles.At(placePreview).of[backButton], roleNextUnread);
    EXPECT_EQ(buttonRoles.At(placePreview).of[middleButton], roleAsAnywhere);
    EXPECT_FALSE(buttonRoles.repeat) << "the repeat is not a pane's";
    EXPECT_EQ(gestureRoles.At(placeList).of[gestureD], roleBackButton);
    EXPECT_EQ(gestureRoles.At(placeList).keys[gestureD], (KeyChord{'R', true, false, false}));
    EXPECT_EQ(gestureRoles.At(placeTree).of[gestureD], roleAsAnywhere);
    EXPECT_EQ(gestureRoles.of[gestureD], roleBackButton);
    EXPECT_FALSE(gestureRoles.enabled) << "gestures are not turned on by a pane";
}

class PaneRoleValueTest : public PaneSettingsTest, public testing::WithParamInterface<const char*> {};

// Anything but a whole role number is as anywhere, never Nothing.
TEST_P(PaneRoleValueTest, IsAsAnywhere)
{
    WriteIniValue(Ini(), "buttons.list", "back", GetParam());
    WriteIniValue(Ini(), "gestures.preview", "R", GetParam());

    LoadSettings();

    EXPECT_EQ(buttonRoles.At(placeList).of[backButton], roleAsAnywhere);
    EXPECT_EQ(gestureRoles.At(placePreview).of[gestureR], roleAsAnywhere);
}

INSTANTIATE_TEST_SUITE_P(ValuesThatAreNoRole, PaneRoleValueTest,
                         testing::Values("", "5", "-1", "x", "2x", "1.0"));

// OK writes only the rows the user changed: a row set back to as anywhere
// loses both of its keys, a row given a role of its own gets both, and
// whatever else the panes' sections hold stays, a value that does not read
// too.
TEST_F(PaneSettingsTest, OnlyTheRowsTheUserChangedAreWritten)
{
    WriteIniValue(Ini(), "buttons.tree", "middle", "4");
    WriteIniValue(Ini(), "buttons.tree", "middle_keys", "F9");
    WriteIniValue(Ini(), "buttons.tree", "back", "7");
    WriteIniValue(Ini(), "buttons.list", "forward", "9");
    LoadSettings();
    ButtonRoles chosen = buttonRoles;
    chosen.At(placeTree).of[middleButton] = roleAsAnywhere;
    chosen.At(placePreview).of[tiltLeft] = rolePressKeys;
    chosen.At(placePreview).keys[tiltLeft] = KeyChord{VK_DELETE, false, false, false};

    EXPECT_EQ(StoreChosen(chosen, buttonRoles), writeDone);

    EXPECT_EQ(Value("buttons.tree", "middle"), "(absent)");
    EXPECT_EQ(Value("buttons.tree", "middle_keys"), "(absent)");
    EXPECT_EQ(Value("buttons.tree", "back"), "7");
    EXPECT_EQ(Value("buttons.list", "forward"), "9");
    EXPECT_EQ(Value("buttons.preview", "tilt_left"), "4");
    EXPECT_EQ(Value("buttons.preview", "tilt_left_keys"), "Delete");
    EXPECT_EQ(Value("buttons.preview", "middle"), "(absent)");
    EXPECT_EQ(Value("buttons", "middle"), "1") << "anywhere's section is written whole, as before";
    EXPECT_EQ(buttonRoles.At(placeTree).of[middleButton], roleAsAnywhere);
    EXPECT_EQ(buttonRoles.At(placePreview).of[tiltLeft], rolePressKeys);
}

// Panes left as anywhere write nothing: no section of theirs appears.
TEST_F(PaneSettingsTest, PanesLeftAloneWriteNothing)
{
    WriteIniValue(Ini(), "main", "send_ctrlspace", "1");
    LoadSettings();
    ButtonRoles buttons = buttonRoles;
    buttons.of[tiltRight] = roleNextUnread;
    GestureRoles gestures = gestureRoles;
    gestures.enabled = true;

    EXPECT_EQ(StoreChosen(buttons, buttonRoles), writeDone);
    EXPECT_EQ(StoreChosen(gestures, gestureRoles), writeDone);

    std::string text = FileText(Ini());
    EXPECT_NE(text.find("[buttons]"), std::string::npos);
    EXPECT_NE(text.find("[gestures]"), std::string::npos);
    EXPECT_EQ(text.find("[buttons."), std::string::npos) << text;
    EXPECT_EQ(text.find("[gestures."), std::string::npos) << text;
}

// A pane's change that met a lock to the end waits in memory, and the next
// write of any section writes it, a removal too.
TEST_F(PaneSettingsTest, AChangeThatMetALockIsWrittenByTheNextWrite)
{
    WriteIniValue(Ini(), "gestures.tree", "L", "4");
    WriteIniValue(Ini(), "gestures.tree", "L_keys", "F9");
    LoadSettings();
    GestureRoles chosen = gestureRoles;
    chosen.At(placeTree).of[gestureL] = roleAsAnywhere;
    chosen.At(placeList).of[gestureWheelDown] = roleNothing;
    {
        FileLock lock(Ini());
        EXPECT_EQ(StoreChosen(chosen, gestureRoles), writeDone);
    }
    EXPECT_EQ(Value("gestures.tree", "L"), "4") << "nothing written under the lock";
    EXPECT_EQ(gestureRoles.At(placeTree).of[gestureL], roleAsAnywhere) << "the choice is kept";

    EXPECT_EQ(SaveSettings(), writeDone);

    EXPECT_EQ(Value("gestures.tree", "L"), "(absent)");
    EXPECT_EQ(Value("gestures.tree", "L_keys"), "(absent)");
    EXPECT_EQ(Value("gestures.list", "wheel_down"), "0");
    EXPECT_EQ(Value("gestures.list", "wheel_down_keys"), "");
}

}  // namespace
