/*
 * Checks how the settings path is derived from a module's path, and how the settings and the
 * button roles travel between that file and memory. The code under test works on globals:
 * SettingsPath names the file, pluginSettings and buttonRoles hold the values, and settingsLoaded
 * tells whether a read succeeded. These outlive a test, so a test sets the path and the values it
 * depends on before it loads or saves. After a load the globals are compared, and after a save the
 * file itself is read, so that a matching mistake in reading and writing cannot hide.
 */
#include "FileLock.h"
#include "ImportPatch.h"
#include "InputNames.h"
#include "IniFile.h"
#include "SettingsFile.h"
#include "TestFiles.h"
#include "Utf.h"

#include <gtest/gtest.h>

#include <wchar.h>

#include <iterator>

namespace {

// Where the store puts the settings of a module that lies at the path.
std::string SettingsPathForModuleAt(const std::string& modulePath)
{
    HMODULE module = MapWithoutRunning(modulePath);
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void, and this one returns the path.
    EXPECT_NE(module, nullptr) << modulePath;
    // Filling the buffer removes every terminator an earlier call left in it. The one looked for
    // below must then have been written by this call, within the first MAX_PATH units.
    for (wchar_t& unit : SettingsPath) unit = L'x';
    SetSettingsPathFromModule(module);
    FreeLibrary(module);
    EXPECT_NE(wmemchr(SettingsPath, L'\0', MAX_PATH), nullptr) << "unterminated";
    return Utf8(SettingsPath);
}

// One module location and the settings path expected for it. The tail starts at the scratch folder
// and not at the subfolder, because a dot in the subfolder's name can shorten the folder part too.
struct PathCase {
    const char* subfolder;
    const char* moduleName;
    const char* settingsTail;  // what follows the scratch folder in the settings path
};

class SettingsPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(SettingsPathTest, FollowsTheModulePathUpToItsLastDot)
{
    ScratchFolder scratch;
    std::string folder = scratch.File(GetParam().subfolder);
    ASSERT_TRUE(scratch.MakeFolder(GetParam().subfolder));
    scratch.CopyPlugin(std::string(GetParam().subfolder) + "\\" + GetParam().moduleName);

    EXPECT_EQ(SettingsPathForModuleAt(folder + "\\" + GetParam().moduleName),
              scratch.Path() + "\\" + GetParam().settingsTail);
}

// The cut is made at the last dot of the whole path, wherever it stands. "with.dot\bkPalvenor" has
// its last dot in the folder name, so ".dot\bkPalvenor" goes and "with.ini" remains. With no dot
// at all, ".ini" is appended, and that row holds only while the scratch folder's own path has no
// dot.
INSTANTIATE_TEST_SUITE_P(
    ModulePaths, SettingsPathTest,
    testing::Values(PathCase{"plain", "bkPalvenor.dll", "plain\\bkPalvenor.ini"},
                    PathCase{"with.dot", "bkPalvenor.dll", "with.dot\\bkPalvenor.ini"},
                    PathCase{"with.dot", "bkPalvenor", "with.ini"},
                    PathCase{"plain", "bkPalvenor", "plain\\bkPalvenor.ini"},
                    PathCase{"plain", "bkPalvenor.plugin.dll", "plain\\bkPalvenor.plugin.ini"},
                    PathCase{"plain", "bkPalvenor.d", "plain\\bkPalvenor.ini"},
                    PathCase{"メール.箱", "bkPalvenor", "メール.ini"},
                    PathCase{"메일", "bkPalvenor.dll", "메일\\bkPalvenor.ini"}));

struct LengthCase {
    size_t modulePathLength;  // in UTF-16 units
    const char* moduleName;
    bool fits;
    const char* padding;  // the character the folders are named with
};

class SettingsPathLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(SettingsPathLengthTest, IsLeftEmptyRatherThanCutShort)
{
    const std::string name = GetParam().moduleName;
    // The folder takes what the name and one backslash leave: for 259 units and "bkPalvenor.dll"
    // that is 259 - 14 - 1 = 244. The names are ASCII, so their size in bytes equals their length
    // in UTF-16 units.
    ScratchFolder scratch(GetParam().modulePathLength - name.size() - 1, GetParam().padding);
    std::string modulePath = scratch.CopyPlugin(name);
    ASSERT_EQ(Utf16Length(modulePath), GetParam().modulePathLength);

    std::string settingsPath = SettingsPathForModuleAt(modulePath);

    if (GetParam().fits) {
        // When the path has no dot, rfind gives npos and substr keeps the whole path, so one
        // expression covers replacing and appending. A path of 255 units without a dot grows to
        // 259 and fits with its terminator; one of 256 grows to 260 and does not.
        EXPECT_EQ(settingsPath, modulePath.substr(0, modulePath.rfind('.')) + ".ini");
    } else {
        // A shortened path would name some other file, so the path is given up as a whole. The
        // settings then live in memory only, as WithoutAPathSettingsLiveInMemoryOnly shows.
        EXPECT_EQ(settingsPath, "");
    }
}

// The settings path needs its terminator inside 260 UTF-16 units. Folders
// named in Japanese take 3 bytes a character in UTF-8 and 2 in code page
// 932, but one unit, as an ASCII letter does.
INSTANTIATE_TEST_SUITE_P(
    NearTheLimit, SettingsPathLengthTest,
    testing::Values(LengthCase{259, "bkPalvenor.dll", true, "p"},   // ".dll" becomes ".ini"
                    LengthCase{258, "bkPalvenor.d", false, "p"},    // would grow by two
                    LengthCase{255, "bkPalvenor.d", true, "p"},
                    LengthCase{256, "bkPalvenor", false, "p"},      // ".ini" appended
                    LengthCase{255, "bkPalvenor", true, "p"},
                    LengthCase{260, "bkPalvenor.dll", false, "p"},  // the module path itself is cut
                    LengthCase{300, "bkPalvenor.dll", false, "p"},
                    LengthCase{259, "bkPalvenor.dll", true, "メ"},
                    LengthCase{256, "bkPalvenor", false, "メ"},
                    LengthCase{255, "bkPalvenor", true, "메"},
                    LengthCase{260, "bkPalvenor.dll", false, "メ"}));

// Loading and saving ------------------------------------------------------

class SettingsFileTest : public testing::Test {
protected:
    // Only names the file. It exists once a test or a save writes to it.
    std::string Ini() const { return scratch.File("bkPalvenor.ini"); }

    // The framework builds a new fixture for each test, so files do not carry over from one test
    // to the next, though the globals do.
    ScratchFolder scratch;
};

TEST_F(SettingsFileTest, WithoutAFileOnlyTheMiddleButtonGoesToTheNextUnread)
{
    UseSettingsFile(Ini());
    // Each field differs from its default, so a field that loading failed to reset would show.
    pluginSettings = PluginSettings{.nextUnreadOn = false, .backspaceTrigger = 9,
                                    .sideButtonsMoveList = true, .sideButtonsSwapped = true};

    LoadSettings();

    EXPECT_EQ(pluginSettings, (PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 0,
                                              .sideButtonsMoveList = false, .sideButtonsSwapped = false}));
    EXPECT_FALSE(FileExists(Ini())) << "loading creates nothing";
}

TEST_F(SettingsFileTest, ValuesAreReadAsIntegersAndWrittenInTheirOwnForm)
{
    UseSettingsFile(Ini());
    WriteIniValue(Ini(), "send_ctrlspace", "0");
    WriteIniValue(Ini(), "send_ctrlspace_key", "7");
    // For the on/off values, zero is off and any other integer is on, negative ones included. 5
    // and -2 both load as true and are saved as 1, while the trigger is a plain integer and keeps
    // its 7.
    WriteIniValue(Ini(), "send_updown", "5");
    WriteIniValue(Ini(), "send_updown_reverse", "-2");

    LoadSettings();
    EXPECT_EQ(pluginSettings, (PluginSettings{.nextUnreadOn = false, .backspaceTrigger = 7,
                                              .sideButtonsMoveList = true, .sideButtonsSwapped = true}));

    SaveSettings();
    EXPECT_EQ(IniValue(Ini(), "send_ctrlspace"), "0");
    EXPECT_EQ(IniValue(Ini(), "send_ctrlspace_key"), "7");
    EXPECT_EQ(IniValue(Ini(), "send_updown"), "1");
    EXPECT_EQ(IniValue(Ini(), "send_updown_reverse"), "1");
}

TEST_F(SettingsFileTest, SavingWritesTheFourKeysInOrderUnderMain)
{
    UseSettingsFile(Ini());
    pluginSettings = PluginSettings{.nextUnreadOn = true, .backspaceTrigger = -3,
                                    .sideButtonsMoveList = false, .sideButtonsSwapped = true};

    SaveSettings();

    // The whole text is compared, which fixes the order, the line ends and the absence of spaces
    // around the equals sign. The trigger's -3 shows that it is written without being forced into
    // a range.
    EXPECT_EQ(FileText(Ini()),
              "[main]\r\nsend_ctrlspace=1\r\nsend_ctrlspace_key=-3\r\nsend_updown=0\r\n"
              "send_updown_reverse=1\r\n");
}

// A user's file saved as UTF-16 (with its byte-order mark) is read as such
// and written back in the same encoding.
TEST_F(SettingsFileTest, AFileSavedAsUtf16IsReadAndStaysUtf16)
{
    // Views the characters as raw bytes. This relies on wchar_t being 2 bytes, low byte first, as
    // on Windows, which matches the mark FF FE put in front.
    auto utf16 = [](const std::wstring& text) {
        return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    };
    WriteFileText(Ini(), "\xFF\xFE" + utf16(L"[main]\r\nsend_updown=1\r\nsend_ctrlspace_key=7\r\n"));
    UseSettingsFile(Ini());

    LoadSettings();
    EXPECT_TRUE(pluginSettings.sideButtonsMoveList);
    EXPECT_EQ(pluginSettings.backspaceTrigger, 7);
    pluginSettings.sideButtonsSwapped = true;
    SaveSettings();

    std::string saved = FileText(Ini());
    // Fatal, because with fewer than two bytes the unsigned subtraction size() - 2 below would
    // wrap around to a huge length.
    ASSERT_GE(saved.size(), 2u);
    EXPECT_EQ(saved.substr(0, 2), "\xFF\xFE") << "still UTF-16";
    std::wstring text(reinterpret_cast<const wchar_t*>(saved.data() + 2), (saved.size() - 2) / 2);
    EXPECT_NE(text.find(L"send_updown_reverse=1"), std::wstring::npos);
    EXPECT_NE(text.find(L"send_ctrlspace_key=7"), std::wstring::npos);
    EXPECT_EQ(IniValue(Ini(), "send_updown"), "1");
}

// A save creates no folder, and the failed write does not undo the change in memory, so the
// session goes on with the user's choice.
TEST_F(SettingsFileTest, AMissingFolderIsIgnoredAndMemoryStaysAsItIs)
{
    std::string missing = scratch.File("missing\\bkPalvenor.ini");
    UseSettingsFile(missing);
    pluginSettings = PluginSettings{.nextUnreadOn = false, .backspaceTrigger = 7,
                                    .sideButtonsMoveList = true, .sideButtonsSwapped = false};

    SaveSettings();

    EXPECT_FALSE(FileExists(missing));
    EXPECT_EQ(pluginSettings, (PluginSettings{.nextUnreadOn = false, .backspaceTrigger = 7,
                                              .sideButtonsMoveList = true, .sideButtonsSwapped = false}));
}

TEST_F(SettingsFileTest, WithoutAPathSettingsLiveInMemoryOnly)
{
    SettingsPath[0] = L'\0';
    pluginSettings = PluginSettings{.nextUnreadOn = false, .backspaceTrigger = 7,
                                    .sideButtonsMoveList = true, .sideButtonsSwapped = true};

    SaveSettings();
    // Loading without a path resets memory to the defaults. The values just saved are lost, since
    // no file took them.
    LoadSettings();

    EXPECT_EQ(pluginSettings, (PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 0,
                                              .sideButtonsMoveList = false, .sideButtonsSwapped = false})) << "the defaults";
    // The profile functions turn to win.ini when they are given no file name, so this is where a
    // stray write would land.
    char windowsFolder[MAX_PATH];
    GetWindowsDirectoryA(windowsFolder, MAX_PATH);
    EXPECT_EQ(IniValue(std::string(windowsFolder) + "\\win.ini", "send_updown"), "(absent)");
}

}  // namespace

// The buttons' roles ----------------------------------------------------------

namespace {

// Each key is read into its own input: the roles given are the defaults
// turned around, so that no input keeps its default by chance.
TEST_F(SettingsFileTest, EachButtonKeyIsReadIntoItsInput)
{
    UseSettingsFile(Ini());
    const char* const values[] = {"2", "3", "1", "1", "2"};
    // The order of roleKeys is middle, back, forward, tilt left, tilt right. The values follow the
    // same order and need one entry for each key.
    for (size_t input = 0; input < std::size(roleKeys); ++input)
        WriteIniValue(Ini(), "buttons", roleKeys[input], values[input]);

    LoadSettings();

    EXPECT_EQ(buttonRoles, RolesNumbered(2, 3, 1, 1, 2));
}

TEST_F(SettingsFileTest, WithoutAButtonsSectionEachInputKeepsItsOldMeaning)
{
    UseSettingsFile(Ini());
    WriteIniValue(Ini(), "send_updown", "1");
    // None of these equals the default of its input, so the expected roles can only come from the
    // load. The send_updown line above has no influence on them.
    buttonRoles = RolesNumbered(0, 0, 0, 3, 3);

    LoadSettings();

    EXPECT_EQ(buttonRoles, RolesNumbered(1, 2, 3, 0, 0));
}

// WithParamInterface adds the parameter alone. TestWithParam would bring a second testing::Test
// base beside the fixture's.
class InvalidRoleTest : public SettingsFileTest, public testing::WithParamInterface<const char*> {};

TEST_P(InvalidRoleTest, GivesEveryInputItsDefault)
{
    UseSettingsFile(Ini());
    for (const char* key : roleKeys) WriteIniValue(Ini(), "buttons", key, GetParam());

    LoadSettings();

    EXPECT_EQ(buttonRoles, RolesNumbered(1, 2, 3, 0, 0));
}

// A role is accepted only if the whole value is a decimal number from 0 to 4. "2x" and "0x2" would
// get past a parser that stops at the first odd character, and 99999999999 does not fit in 32
// bits. The long last row ends in 2 but is refused for its length, unlike the shorter run of zeros
// in ARoleIsReadWhole.
INSTANTIATE_TEST_SUITE_P(NotARoleFrom0To4, InvalidRoleTest,
                         testing::Values("", "abc", "5", "-1", "2x", "0x2", "99999999999",
                                         "000000000000000000000000000000000000000000000000000000000"
                                         "000000000000000000000000000000000000000000000000000000000"
                                         "000000000000000000000000000000000000000000000000000000000"
                                         "000000000000000000000000000000000000000000000000000000000"
                                         "0000000000000000000000000000000000000000000000000000000002"));

// A file that cannot be read at the start leaves the defaults, for the roles
// as for the four settings, whatever memory held before.
TEST_F(SettingsFileTest, AfterAFailedReadTheRolesAreTheDefaultsAsTheSettingsAre)
{
    UseSettingsFile(Ini());
    // Three sources are told apart here: the file says 3, memory is set to 0 below, and the
    // default is 1. The load must end with 1.
    WriteIniValue(Ini(), "buttons", "middle", "3");
    pluginSettings = PluginSettings{.nextUnreadOn = false, .backspaceTrigger = 1,
                                    .sideButtonsMoveList = true, .sideButtonsSwapped = true};
    buttonRoles = RolesNumbered(0, 0, 0, 3, 3);
    {
        // The lock is held for the load alone and ends with this block.
        FileLock lock(Ini());
        LoadSettings();
    }

    EXPECT_FALSE(settingsLoaded);
    EXPECT_EQ(pluginSettings, (PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 0,
                                              .sideButtonsMoveList = false, .sideButtonsSwapped = false}));
    EXPECT_EQ(buttonRoles, RolesNumbered(1, 2, 3, 0, 0));
}

// A value is read whole, however many digits it has.
TEST_F(SettingsFileTest, ARoleIsReadWhole)
{
    UseSettingsFile(Ini());
    // A reader that took only the first digits would see nothing but zeros and return role 0.
    for (const char* key : roleKeys) WriteIniValue(Ini(), "buttons", key, "00000000000000002");

    LoadSettings();

    EXPECT_EQ(buttonRoles, RolesNumbered(2, 2, 2, 2, 2));
}

TEST_F(SettingsFileTest, SavingTheRolesWritesTheElevenKeysUnderButtonsAndLeavesMainAlone)
{
    UseSettingsFile(Ini());
    // SaveSettings writes only 0 or 1 for this key, so a 7 that survives shows that the section
    // was not rewritten.
    WriteIniValue(Ini(), "send_ctrlspace", "7");
    buttonRoles = RolesNumbered(0, 1, 4, 3, 4);
    // The flags of a chord are Ctrl, Shift and Alt, in that order: false, true, false is written
    // as Shift+Delete. An input without keys still gets its line, with nothing after the equals
    // sign.
    buttonRoles.keys[forwardButton] = KeyChord{VK_DELETE, false, true, false};
    buttonRoles.keys[tiltRight] = KeyChord{'F', true, true, true};
    buttonRoles.repeat = true;

    SaveButtonRoles();

    EXPECT_EQ(FileText(Ini()),
              "[main]\r\nsend_ctrlspace=7\r\n"
              "[buttons]\r\nmiddle=0\r\nback=1\r\nforward=4\r\ntilt_left=3\r\ntilt_right=4\r\n"
              "middle_keys=\r\nback_keys=\r\nforward_keys=Shift+Delete\r\ntilt_left_keys=\r\n"
              "tilt_right_keys=Ctrl+Shift+Alt+F\r\nrepeat=1\r\n");
}

// The keys and the repeat as the file holds them, each input's keys its own.
TEST_F(SettingsFileTest, EachInputsKeysAreReadInAnyFormAndWhatDoesNotReadIsNoKeys)
{
    UseSettingsFile(Ini());
    // Letter case, spaces and the order of the modifiers do not matter. A modifier without a key,
    // or two keys that are not modifiers, gives no keys at all instead of the part that could be
    // read.
    const char* const keys[] = {"shift + ctrl+delete", "Ctrl+", "r", "", "A+B"};
    for (int input = 0; input < mouseInputCount; ++input)
        WriteIniValue(Ini(), "buttons", keysKeys[input], keys[input]);
    WriteIniValue(Ini(), "buttons", "repeat", "1");

    LoadSettings();

    EXPECT_EQ(buttonRoles.keys[middleButton], (KeyChord{VK_DELETE, true, true, false}));
    EXPECT_EQ(buttonRoles.keys[backButton], noKeys);
    EXPECT_EQ(buttonRoles.keys[forwardButton], (KeyChord{'R', false, false, false}));
    EXPECT_EQ(buttonRoles.keys[tiltLeft], noKeys);
    EXPECT_EQ(buttonRoles.keys[tiltRight], noKeys);
    EXPECT_TRUE(buttonRoles.repeat);
}

class RepeatValueTest : public SettingsFileTest, public testing::WithParamInterface<const char*> {};

TEST_P(RepeatValueTest, IsOffForAnythingButOne)
{
    UseSettingsFile(Ini());
    buttonRoles.repeat = true;
    WriteIniValue(Ini(), "buttons", "repeat", GetParam());

    LoadSettings();

    EXPECT_FALSE(buttonRoles.repeat);
}

// Only the exact text 1 turns repeating on. "01" and "1x" would pass an integer read, and "2"
// would count as on among the settings under main.
INSTANTIATE_TEST_SUITE_P(NotOne, RepeatValueTest,
                         testing::Values("0", "", "2", "yes", "on", "01", "1x", "true"));

// A write that fails on a lock, whether the file is held open without
// sharing or a byte range of it is locked, is tried again until the lock
// goes; one that the platform refuses is not, and its keys wait for the
// next write.
struct WriteErrorCase {
    // Becomes part of the test's name through the lambda below, so it may hold only letters,
    // digits and underscores.
    const char* name;
    DWORD error;
    bool isALock;
};

class WriteErrorTest : public SettingsFileTest, public testing::WithParamInterface<WriteErrorCase> {};

TEST_P(WriteErrorTest, ALockIsWaitedOutAndARefusalWaitsForTheNextWrite)
{
    UseSettingsFile(Ini());
    pluginSettings = PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 1,
                                    .sideButtonsMoveList = true, .sideButtonsSwapped = true};
    // The settings code is linked into this program, so the import to redirect is the one in the
    // program's own module.
    ImportPatch patch(GetModuleHandleA(NULL), "kernel32.dll", "WritePrivateProfileStringW",
                      FailingWritePrivateProfileStringW);
    ASSERT_TRUE(patch.Applied());
    // The next three calls fail with this error. For a lock, all three are attempts at the first
    // key and the fourth succeeds. For a refusal, send_ctrlspace, send_ctrlspace_key and
    // send_updown use up one each, and send_updown_reverse is written.
    FailProfileWrites(3, GetParam().error);

    WriteOutcome outcome = SaveSettings();

    EXPECT_EQ(FailedProfileWrites(), 3);
    if (GetParam().isALock) {
        EXPECT_EQ(outcome, writeDone);
        EXPECT_EQ(IniValue(Ini(), "send_ctrlspace"), "1") << "the lock was not waited out";
        EXPECT_EQ(IniValue(Ini(), "send_updown_reverse"), "1");
        return;
    }
    // One refused key makes the outcome a refusal, even though a later key was written.
    EXPECT_EQ(outcome, writeRefused);
    EXPECT_EQ(IniValue(Ini(), "send_ctrlspace"), "(absent)");
    EXPECT_EQ(IniValue(Ini(), "send_updown_reverse"), "1") << "the keys after the refused ones";
    // No failures are left by now. Saving the roles also writes the refused keys of the other
    // section, which the two checks after it find.
    EXPECT_EQ(SaveButtonRoles(), writeDone);
    EXPECT_EQ(IniValue(Ini(), "send_ctrlspace"), "1") << "the refused keys waited for the next write";
    EXPECT_EQ(IniValue(Ini(), "send_updown"), "1");
}

INSTANTIATE_TEST_SUITE_P(
    LocksAndRefusals, WriteErrorTest,
    testing::Values(WriteErrorCase{"SharingViolation", ERROR_SHARING_VIOLATION, true},
                    WriteErrorCase{"LockViolation", ERROR_LOCK_VIOLATION, true},
                    WriteErrorCase{"AccessDenied", ERROR_ACCESS_DENIED, false},
                    WriteErrorCase{"WriteProtected", ERROR_WRITE_PROTECT, false}),
    [](const testing::TestParamInfo<WriteErrorCase>& row) { return std::string(row.param.name); });

TEST_F(SettingsFileTest, SavingTheSettingsLeavesTheButtonsAlone)
{
    UseSettingsFile(Ini());
    // Not a valid role, and different from the 0 in memory, so a save that rewrote or tidied this
    // section would change the text.
    WriteIniValue(Ini(), "buttons", "middle", "x");
    pluginSettings = PluginSettings{.nextUnreadOn = true, .backspaceTrigger = 0,
                                    .sideButtonsMoveList = false, .sideButtonsSwapped = false};
    buttonRoles = RolesNumbered(0, 0, 0, 0, 0);

    SaveSettings();

    EXPECT_EQ(FileText(Ini()),
              "[buttons]\r\nmiddle=x\r\n"
              "[main]\r\nsend_ctrlspace=1\r\nsend_ctrlspace_key=0\r\nsend_updown=0\r\n"
              "send_updown_reverse=0\r\n");
}

}  // namespace
