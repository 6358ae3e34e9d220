// The keys a button presses, as the settings file and the dialog name them:
// one key with any of Ctrl, Shift and Alt, "Ctrl+Shift+Delete".
#include "Utf.h"
#include "navigation/NavigationActions.h"
#include "settings/KeyChord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the reading and naming of key chords mostly by a round trip: this helper reads a text
// into a chord, names the chord again and returns that name in UTF-8, so different spellings of
// one chord come out equal. A text that fails to read gives a fixed phrase instead, which no chord
// has as its name. One test runs the trip over a generated table of key names, the form tests over
// valid and invalid spellings, and the last two look at what a failed read and an empty chord
// leave behind.
std::string Canonical(const wchar_t* text)
{
    KeyChord chord = noKeys;
    if (!ReadKeyChord(text, chord)) return "(does not read)";
    wchar_t name[keyChordNameUnits];
    NameKeyChord(chord, name);
    return Utf8(name);
}

struct NamedKeyCase {
    const wchar_t* name;
    WORD key;
    bool extended;
};

// Every name the file knows, with the virtual key it stands for.
std::vector<NamedKeyCase> EveryName()
{
    std::vector<NamedKeyCase> names;
    // Static because the returned rows keep pointers into these buffers after the function ends.
    // They start zeroed, which ends each one-character name, and four units hold "F24" with its
    // terminator.
    static wchar_t letters[26][2], digits[10][2], functions[24][4];
    for (int i = 0; i < 26; ++i) {
        letters[i][0] = static_cast<wchar_t>(L'A' + i);
        // Letter keys have the code of their capital: i = 17 gives "R" and 0x41 + 17 = 0x52.
        names.push_back({letters[i], static_cast<WORD>(0x41 + i), false});
    }
    for (int i = 0; i < 10; ++i) {
        digits[i][0] = static_cast<wchar_t>(L'0' + i);
        names.push_back({digits[i], static_cast<WORD>(0x30 + i), false});
    }
    for (int i = 0; i < 24; ++i) {
        wsprintfW(functions[i], L"F%d", i + 1);
        // The name counts from 1 and the code from 0: i = 23 gives "F24" and 0x70 + 23 = 0x87.
        names.push_back({functions[i], static_cast<WORD>(0x70 + i), false});
    }
    const NamedKeyCase others[] = {
        {L"Space", 0x20, false},   {L"Enter", 0x0D, false},    {L"Tab", 0x09, false},
        {L"Backspace", 0x08, false}, {L"Escape", 0x1B, false}, {L"Delete", 0x2E, true},
        {L"Insert", 0x2D, true},   {L"Home", 0x24, true},      {L"End", 0x23, true},
        {L"PageUp", 0x21, true},   {L"PageDown", 0x22, true},  {L"Up", 0x26, true},
        {L"Down", 0x28, true},     {L"Left", 0x25, true},      {L"Right", 0x27, true},
    };
    names.insert(names.end(), std::begin(others), std::end(others));
    return names;
}

TEST(KeyChordTest, EveryKeyNameReadsAsItsKeyAndIsWrittenAsItReads)
{
    for (const NamedKeyCase& named : EveryName()) {
        KeyChord chord = noKeys;
        // Stops at the first name that does not read, since the checks after it need the chord.
        ASSERT_TRUE(ReadKeyChord(named.name, chord)) << Utf8(named.name);
        EXPECT_EQ(chord.key, named.key) << Utf8(named.name);
        EXPECT_FALSE(chord.ctrl || chord.shift || chord.alt) << Utf8(named.name);
        EXPECT_EQ(IsExtendedKey(chord.key), named.extended) << Utf8(named.name);
        EXPECT_TRUE(IsNamedKey(named.key)) << Utf8(named.name);
        EXPECT_EQ(Canonical(named.name), Utf8(named.name));
    }
}

struct FormCase {
    const wchar_t* text;
    const char* canonical;  // or "(does not read)"
};

class KeyChordFormTest : public testing::TestWithParam<FormCase> {};

TEST_P(KeyChordFormTest, ReadsAsItsCanonicalForm)
{
    EXPECT_EQ(Canonical(GetParam().text), GetParam().canonical) << Utf8(GetParam().text);
}

// Output order is fixed as Ctrl, Shift, Alt, whatever the input order: "Alt+Shift+Ctrl+f5" becomes
// "Ctrl+Shift+Alt+F5". Tabs count as blanks.
INSTANTIATE_TEST_SUITE_P(
    ModifiersInAnyOrderCaseAndBlanks, KeyChordFormTest,
    testing::Values(FormCase{L"Ctrl+Shift+Delete", "Ctrl+Shift+Delete"},
                    FormCase{L"Shift+Ctrl+Delete", "Ctrl+Shift+Delete"},
                    FormCase{L"shift + ctrl+delete", "Ctrl+Shift+Delete"},
                    FormCase{L"Alt+Shift+Ctrl+f5", "Ctrl+Shift+Alt+F5"},
                    FormCase{L"  ALT +\tr  ", "Alt+R"},
                    FormCase{L"alt+ctrl+pageDOWN", "Ctrl+Alt+PageDown"},
                    FormCase{L"Shift+a", "Shift+A"},
                    FormCase{L"ctrl+0", "Ctrl+0"},
                    FormCase{L"f24", "F24"}));

// A chord needs exactly one key, as its last part, and each modifier at most once in any case.
// Names must match whole, so "Del", "Page Up" and "F01" fail.
INSTANTIATE_TEST_SUITE_P(
    InvalidForms, KeyChordFormTest,
    testing::Values(FormCase{L"", "(does not read)"}, FormCase{L"   ", "(does not read)"},
                    FormCase{L"Ctrl+", "(does not read)"}, FormCase{L"Ctrl", "(does not read)"},
                    FormCase{L"+A", "(does not read)"}, FormCase{L"A+B", "(does not read)"},
                    FormCase{L"Ctrl+Ctrl+A", "(does not read)"},
                    FormCase{L"Shift+ctrl+SHIFT+A", "(does not read)"},
                    FormCase{L"Control+A", "(does not read)"}, FormCase{L"Win+A", "(does not read)"},
                    FormCase{L"Del", "(does not read)"}, FormCase{L"Page Up", "(does not read)"},
                    FormCase{L"F0", "(does not read)"}, FormCase{L"F25", "(does not read)"},
                    FormCase{L"F01", "(does not read)"}, FormCase{L"AB", "(does not read)"},
                    FormCase{L"Ctrl++", "(does not read)"}, FormCase{L"Ctrl+A+", "(does not read)"},
                    FormCase{L"Ä", "(does not read)"}, FormCase{L"Ctrl-A", "(does not read)"}));

TEST(KeyChordTest, AKeyThatDoesNotReadLeavesTheChordAsItWas)
{
    // Starts from a real chord, so that a read which cleared the key before failing would show.
    KeyChord chord = {'R', true, false, false};
    EXPECT_FALSE(ReadKeyChord(L"Ctrl+", chord));
    EXPECT_EQ(chord, (KeyChord{'R', true, false, false}));
}

TEST(KeyChordTest, NoKeysHaveAnEmptyName)
{
    // Starts non-empty, so the test passes only if the empty name is really written.
    wchar_t name[keyChordNameUnits] = L"x";
    NameKeyChord(noKeys, name);
    EXPECT_EQ(std::wstring(name), L"");
}

}  // namespace
