// The key box beside each list of the "Mouse buttons" dialog: the keys an
// input presses in the role "Press keys", captured as the user presses them.
#include "ButtonsDialogFixture.h"

namespace {

const int pressKeys = 4;  // the fifth item of each list

class KeyBoxTest : public ButtonsDialogTest {
protected:
    // Starts with the tilt right set to press Ctrl+R, and opens the dialog.
    void OpenWithKeys()
    {
        WriteIniValue(plugin.IniPath(), "buttons", "tilt_right", "4");
        WriteIniValue(plugin.IniPath(), "buttons", "tilt_right_keys", "ctrl + r");
        WriteIniValue(plugin.IniPath(), "buttons", "back_keys", "Delete");
        StartWith({"1", "0", "1", "0"});
        ASSERT_NE(OpenButtons(), nullptr);
        BringToFront(buttons);
        ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == buttons; }));
    }

    HWND Box(int input) const { return GetDlgItem(buttons, keyBoxes[input]); }
    std::string BoxText(int input) const { return WindowText(Box(input)); }

    void FocusBox(int input)
    {
        SetFocus(Box(input));
        ASSERT_EQ(GetFocus(), Box(input));
    }

    // Presses the keys together and waits until the first of them, released
    // last, has been let go: the dialog has had the keys by then.
    void PressInTheDialog(std::initializer_list<WORD> chord)
    {
        WORD first = *chord.begin();
        int releases = chain.KeyReleases(first);
        SendKeyChord(chord);
        ASSERT_TRUE(PumpUntil([&] { return chain.KeyReleases(first) > releases; }));
    }
};

TEST_F(KeyBoxTest, EachBoxShowsItsKeysAndIsEnabledOnlyForPressKeys)
{
    OpenWithKeys();

    EXPECT_EQ(Role(4), pressKeys);
    EXPECT_EQ(BoxText(4), "Ctrl+R") << "in the file's own form";
    EXPECT_TRUE(IsWindowEnabled(Box(4)));
    EXPECT_EQ(BoxText(1), "Delete") << "a disabled box keeps its text";
    for (int input = 0; input < 4; ++input) EXPECT_FALSE(IsWindowEnabled(Box(input))) << input;

    // Choosing the role by the keyboard, as a user does: End picks the last.
    SetFocus(GetDlgItem(buttons, roleLists[1]));
    SendKeyChord({VK_END});
    ASSERT_TRUE(PumpUntil([this] { return Role(1) == pressKeys; }));
    EXPECT_TRUE(PumpUntil([this] { return IsWindowEnabled(Box(1)) != FALSE; }));
    SendKeyChord({VK_HOME});
    ASSERT_TRUE(PumpUntil([this] { return Role(1) == 0; }));
    EXPECT_TRUE(PumpUntil([this] { return !IsWindowEnabled(Box(1)); }));
    EXPECT_EQ(BoxText(1), "Delete");
}

struct CaptureCase {
    const char* name;
    std::vector<WORD> chord;
    const char* shown;
};

class KeyCaptureTest : public KeyBoxTest, public testing::WithParamInterface<CaptureCase> {};

// Every key there is the box's: Esc, Enter and Backspace neither close the
// dialog nor clear the box, and Alt+R is no shortcut to "Repeat".
TEST_P(KeyCaptureTest, APressedKeyBecomesTheBoxsKeys)
{
    OpenWithKeys();
    FocusBox(4);

    switch (GetParam().chord.size()) {
    case 1: PressInTheDialog({GetParam().chord[0]}); break;
    case 2: PressInTheDialog({GetParam().chord[0], GetParam().chord[1]}); break;
    default: PressInTheDialog({GetParam().chord[0], GetParam().chord[1], GetParam().chord[2]}); break;
    }

    EXPECT_EQ(BoxText(4), GetParam().shown);
    EXPECT_TRUE(IsWindow(buttons)) << "the dialog closed";
    EXPECT_EQ(IsDlgButtonChecked(buttons, IDC_BUTTONS_REPEAT), BST_UNCHECKED);
    EXPECT_EQ(GetFocus(), Box(4));
}

INSTANTIATE_TEST_SUITE_P(
    KeysOfEveryKind, KeyCaptureTest,
    testing::Values(CaptureCase{"Letter", {'D'}, "D"},
                    CaptureCase{"CtrlShiftF", {VK_CONTROL, VK_SHIFT, 'F'}, "Ctrl+Shift+F"},
                    CaptureCase{"ShiftCtrlF", {VK_SHIFT, VK_CONTROL, 'F'}, "Ctrl+Shift+F"},
                    CaptureCase{"AltR", {VK_MENU, 'R'}, "Alt+R"},
                    CaptureCase{"Escape", {VK_ESCAPE}, "Escape"},
                    CaptureCase{"Enter", {VK_RETURN}, "Enter"},
                    CaptureCase{"Backspace", {VK_BACK}, "Backspace"},
                    CaptureCase{"CtrlDelete", {VK_CONTROL, VK_DELETE}, "Ctrl+Delete"},
                    CaptureCase{"F10", {VK_F10}, "F10"},
                    CaptureCase{"CtrlTab", {VK_CONTROL, VK_TAB}, "Ctrl+Tab"},
                    CaptureCase{"AModifierAlone", {VK_CONTROL}, "Ctrl+R"},
                    CaptureCase{"AKeyWithoutAName", {VK_OEM_COMMA}, "Ctrl+R"}),
    [](const testing::TestParamInfo<CaptureCase>& row) { return std::string(row.param.name); });

TEST_F(KeyBoxTest, TabAndShiftTabLeaveTheBoxAsEverywhereInTheDialog)
{
    OpenWithKeys();
    FocusBox(4);

    SendKeyChord({VK_TAB});
    EXPECT_TRUE(PumpUntil([this] { return GetFocus() == GetDlgItem(buttons, IDC_BUTTONS_REPEAT); }))
        << "the check box follows the last row";
    SendKeyChord({VK_SHIFT, VK_TAB});
    EXPECT_TRUE(PumpUntil([this] { return GetFocus() == Box(4); }));
    SendKeyChord({VK_SHIFT, VK_TAB});
    EXPECT_TRUE(PumpUntil([this] { return GetFocus() == GetDlgItem(buttons, roleLists[4]); }));
    EXPECT_EQ(BoxText(4), "Ctrl+R");
}

TEST_F(KeyBoxTest, DefaultsEmptyTheBoxesAndClearRepeatUntilOk)
{
    WriteIniValue(plugin.IniPath(), "buttons", "repeat", "1");
    OpenWithKeys();
    ASSERT_EQ(IsDlgButtonChecked(buttons, IDC_BUTTONS_REPEAT), BST_CHECKED);

    ClickInButtons(defaultsButton);

    EXPECT_EQ(Roles(), "12300");
    for (int input = 0; input < listedInputs; ++input) EXPECT_EQ(BoxText(input), "") << input;
    EXPECT_EQ(IsDlgButtonChecked(buttons, IDC_BUTTONS_REPEAT), BST_UNCHECKED);
    EXPECT_EQ(IniValue(plugin.IniPath(), "buttons", "tilt_right_keys"), "ctrl + r") << "until OK";
}

// OK writes the roles, the five keys and the repeat, the keys in the
// file's own form; Cancel writes nothing.
class KeyBoxCloseTest : public KeyBoxTest, public testing::WithParamInterface<bool> {};

TEST_P(KeyBoxCloseTest, OkWritesAllElevenKeysAndCancelNothing)
{
    bool ok = GetParam();
    OpenWithKeys();
    std::string before = FileText(plugin.IniPath());
    SetFocus(GetDlgItem(buttons, roleLists[0]));
    SendKeyChord({VK_END});  // the middle button presses keys
    ASSERT_TRUE(PumpUntil([this] { return IsWindowEnabled(Box(0)) != FALSE; }));
    FocusBox(0);
    PressInTheDialog({VK_SHIFT, VK_DELETE});
    ClickInButtons(IDC_BUTTONS_REPEAT);

    ClickInButtons(ok ? IDOK : IDCANCEL);
    ASSERT_TRUE(PumpUntil([this] { return !IsWindow(buttons); }));

    if (!ok) {
        EXPECT_EQ(FileText(plugin.IniPath()), before);
        return;
    }
    EXPECT_EQ(FileRoles(), "42304");
    const char* const keys[] = {"Shift+Delete", "Delete", "", "", "Ctrl+R"};
    for (int input = 0; input < listedInputs; ++input)
        EXPECT_EQ(IniValue(plugin.IniPath(), "buttons", keysKeys[input]), keys[input]) << input;
    EXPECT_EQ(IniValue(plugin.IniPath(), "buttons", "repeat"), "1");
}

INSTANTIATE_TEST_SUITE_P(OkAndCancel, KeyBoxCloseTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "Ok" : "Cancel");
                         });

}  // namespace
