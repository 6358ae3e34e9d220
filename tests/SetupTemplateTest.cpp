// The setup dialog's template as the built DLL holds it.
#include "InputNames.h"
#include "PeImage.h"
#include "TestFiles.h"
#include "UserTexts.h"
#include "Utf.h"
#include "WinTest.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads a dialog template (DLGTEMPLATE and its items) field by field.
class TemplateReader {
public:
    // Borrows the bytes, so they must outlive the reader. Nothing here knows their length: the
    // caller hands in a complete template and calls the methods in the order the fields are
    // stored.
    explicit TemplateReader(const BYTE* data) : at_(data), start_(data) {}

    WORD Word() { WORD value = *reinterpret_cast<const WORD*>(at_); at_ += 2; return value; }
    DWORD Dword() { DWORD value = *reinterpret_cast<const DWORD*>(at_); at_ += 4; return value; }
    // Placement values are signed in a template: the word 0xFFFF comes back as -1, not 65535.
    short Short() { return static_cast<short>(Word()); }

    // A text, or 0xFFFF and an ordinal, written as "#ordinal".
    std::wstring TextOrOrdinal()
    {
        // Only peeks at the word. If it is not 0xFFFF, it is already the first character of a
        // text, or its terminating zero, and Text must still find it.
        if (*reinterpret_cast<const WORD*>(at_) == 0xFFFF) {
            Word();
            // The first Word passed the 0xFFFF mark, this one takes the ordinal: the words 0xFFFF,
            // 0x0080 give "#128".
            return L"#" + std::to_wstring(Word());
        }
        return Text();
    }
    // Consumes the terminating zero too, so the next read starts at the following field. An empty
    // text is a lone zero word and still moves the reader by two bytes.
    std::wstring Text()
    {
        std::wstring text;
        for (WORD c = Word(); c; c = Word()) text += static_cast<wchar_t>(c);
        return text;
    }
    // Counts from the start of the template, not from the address in memory: offset 50 moves on to
    // 52, while 52 stays where it is.
    void AlignToDword()
    {
        while ((at_ - start_) % 4) ++at_;
    }
    void Skip(size_t bytes) { at_ += bytes; }

private:
    // The next byte to read; each read moves it past what it took.
    const BYTE* at_;
    // Stays put, as the origin for AlignToDword.
    const BYTE* start_;
};

// One control of a template. The tests fill it with brace lists, so the order of the fields
// matters: swapping two of the same type would still compile but give them each other's values.
struct Control {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    WORD id;
    std::wstring className;
    // The control's text, or "#ordinal" when the template names a resource instead.
    std::wstring text;

    // Lets a whole vector of controls be compared at once, which checks their number and tab order
    // along with each field.
    bool operator==(const Control& other) const
    {
        return style == other.style && exStyle == other.exStyle && x == other.x &&
               y == other.y && cx == other.cx && cy == other.cy && id == other.id &&
               className == other.className && text == other.text;
    }
};

// GoogleTest finds this by its name and argument type and uses it when a comparison fails. The
// stream is narrow, so wide texts appear only by their lengths. std::hex stays in force until
// changed, hence std::dec before the coordinates.
void PrintTo(const Control& c, std::ostream* out)
{
    *out << "id " << c.id << " style 0x" << std::hex << c.style << " ex 0x" << c.exStyle
         << std::dec << " at " << c.x << "," << c.y << " " << c.cx << "x" << c.cy
         << " class/text lengths " << c.className.size() << "/" << c.text.size();
}

// Written the way TextOrOrdinal returns an ordinal, in decimal, so that it compares equal to a
// class name read from the template.
const std::wstring buttonClass = L"#128";  // the button class's atom, 0x0080

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    std::wstring menu, className, caption;
    WORD pointSize = 0;
    std::wstring font;
    std::vector<Control> controls;  // in tab order
};

// Where a dialog or a control lies, in dialog units: the same four fields
// in both.
template <typename Placed>
void ReadPlacement(TemplateReader& reader, Placed& placed)
{
    placed.x = reader.Short();
    placed.y = reader.Short();
    placed.cx = reader.Short();
    placed.cy = reader.Short();
}

// Reads the header, then as many items as it announces. It expects a plain DLGTEMPLATE whose style
// includes DS_SETFONT: only then do a point size and a font name follow the caption, and here they
// are read without asking.
DialogTemplate ReadTemplate(const BYTE* data)
{
    TemplateReader reader(data);
    DialogTemplate dialog;
    dialog.style = reader.Dword();
    dialog.exStyle = reader.Dword();
    // The number of items stands before the placement, long before the items themselves, so it is
    // kept for the loop.
    WORD count = reader.Word();
    ReadPlacement(reader, dialog);
    dialog.menu = reader.TextOrOrdinal();
    dialog.className = reader.TextOrOrdinal();
    dialog.caption = reader.Text();
    dialog.pointSize = reader.Word();
    dialog.font = reader.Text();
    for (WORD i = 0; i < count; ++i) {
        // Each item starts on a DWORD boundary, but the texts and data before it can end two bytes
        // short of one. Without this step the style would be read from the padding and every later
        // field would be shifted.
        reader.AlignToDword();
        Control control;
        control.style = reader.Dword();
        control.exStyle = reader.Dword();
        ReadPlacement(reader, control);
        control.id = reader.Word();
        control.className = reader.TextOrOrdinal();
        control.text = reader.TextOrOrdinal();
        // The inner call runs first and takes the byte count, then that many bytes are passed
        // over. A count of zero skips nothing more.
        reader.Skip(reader.Word());  // creation data
        dialog.controls.push_back(control);
    }
    return dialog;
}

class SetupTemplateTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Mapped as data only: the resources can be read, but the plug-in's DllMain does not run.
        module = LoadLibraryExA(BuiltPluginPath().c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override { FreeLibrary(module); }

    // Dialog 101 in exactly the language asked for, with no fallback.
    bool Read(LANGID language, DialogTemplate* dialog)
    {
        // The bytes live only until this method returns. That is enough, since ReadTemplate copies
        // the texts into strings of its own.
        std::vector<BYTE> bytes =
            ResourceBytes(module, MAKEINTRESOURCEW(5) /* RT_DIALOG */, MAKEINTRESOURCEW(101), language);
        // An empty result counts as a missing dialog, and *dialog keeps what it held.
        if (bytes.empty()) return false;
        *dialog = ReadTemplate(bytes.data());
        return true;
    }

    HMODULE module = NULL;
};

// The primary language fills the low ten bits and the sublanguage those above: 0x11 with 1 gives
// 0x0411, or 1041.
const LANGID japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
const LANGID english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

TEST_F(SetupTemplateTest, HoldsTheJapaneseDialogWithItsCaptionFontAndSevenControls)
{
    DialogTemplate dialog;
    ASSERT_TRUE(Read(japanese, &dialog)) << "dialog 101 in Japanese (1041)";
    EXPECT_EQ(dialog.style, 0x90C808C6u);
    EXPECT_EQ(dialog.exStyle, 0u);
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    EXPECT_EQ(dialog.cx, 192);
    EXPECT_EQ(dialog.cy, 83);
    EXPECT_EQ(dialog.menu, L"");
    EXPECT_EQ(dialog.className, L"");
    EXPECT_EQ(dialog.caption, L"設定");
    EXPECT_EQ(dialog.pointSize, 9);
    EXPECT_EQ(dialog.font, L"ＭＳ Ｐゴシック");

    // In tab order, which is the order of the items in the template and not their place on screen:
    // OK and Cancel come first though they lie lowest. The labels come from the shared texts, so a
    // change to the template or to those texts alone fails here.
    const std::vector<Control> expected = {
        {0x50010001, 0, 81, 62, 50, 14, 1, buttonClass, japaneseTexts.ok},
        {0x50010000, 0, 135, 62, 50, 14, 2, buttonClass, japaneseTexts.cancel},
        {0x50010003, 0, 7, 7, 148, 10, 1000, buttonClass, japaneseTexts.nextUnread},
        {0x50010003, 0, 7, 36, 155, 10, 1001, buttonClass, japaneseTexts.sideUpDown},
        {0x50010003, 0, 7, 50, 119, 10, 1002, buttonClass, japaneseTexts.sideSwap},
        {0x50000009, 0, 17, 21, 74, 10, 1003, buttonClass, japaneseTexts.triggerMiddle},
        {0x50000009, 0, 101, 21, 68, 10, 1004, buttonClass, japaneseTexts.triggerBackspace},
    };
    EXPECT_EQ(dialog.controls, expected);
}

// The English dialog is the Japanese one in other words and another font:
// the same dialog style, and the same controls of the same classes and
// styles in the same tab order, each inside the dialog.
TEST_F(SetupTemplateTest, HoldsTheEnglishDialogWithTheSameControlsInTheSameOrder)
{
    DialogTemplate ja, en;
    ASSERT_TRUE(Read(japanese, &ja));
    ASSERT_TRUE(Read(english, &en)) << "dialog 101 in US English (1033)";
    EXPECT_EQ(en.style, ja.style);
    EXPECT_EQ(en.exStyle, ja.exStyle);
    EXPECT_EQ(en.menu, L"");
    EXPECT_EQ(en.className, L"");
    EXPECT_EQ(en.pointSize, 8);
    EXPECT_EQ(en.font, L"MS Shell Dlg");

    // Ids and labels by tab position; the loop below uses one index for this table and both
    // dialogs.
    const std::pair<WORD, const wchar_t*> labels[] = {
        {1, englishTexts.ok},
        {2, englishTexts.cancel},
        {1000, englishTexts.nextUnread},
        {1001, englishTexts.sideUpDown},
        {1002, englishTexts.sideSwap},
        {1003, englishTexts.triggerMiddle},
        {1004, englishTexts.triggerBackspace},
    };
    // Both sizes are asserted, not merely expected, because the loop indexes all three sequences
    // by the length of the first.
    ASSERT_EQ(en.controls.size(), ja.controls.size());
    ASSERT_EQ(en.controls.size(), std::size(labels));
    for (size_t i = 0; i < en.controls.size(); ++i) {
        const Control& control = en.controls[i];
        EXPECT_EQ(control.id, ja.controls[i].id) << "tab position " << i;
        EXPECT_EQ(control.id, labels[i].first) << "tab position " << i;
        EXPECT_EQ(control.className, ja.controls[i].className) << "control " << control.id;
        EXPECT_EQ(control.style, ja.controls[i].style) << "control " << control.id;
        EXPECT_EQ(control.exStyle, ja.controls[i].exStyle) << "control " << control.id;
        EXPECT_EQ(control.text, labels[i].second) << "control " << control.id;
        EXPECT_GE(control.x, 0);
        EXPECT_GE(control.y, 0);
        // The sum is an int, and ending exactly on the edge is allowed: a control at 135 and 50
        // wide ends at 185, within a width of 192.
        EXPECT_LE(control.x + control.cx, en.cx) << "control " << control.id;
        EXPECT_LE(control.y + control.cy, en.cy) << "control " << control.id;
    }
}

}  // namespace

// Laid out on a screen ------------------------------------------------------

namespace {

// Stands in for the plug-in's own dialog procedure, so the layout comes from the template alone.
// TRUE for WM_INITDIALOG accepts the default focus; zero for the rest leaves it to the dialog
// manager.
INT_PTR CALLBACK InertDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

// One row of a parameterized test. The name becomes the end of the test's name, so it must be
// unique within its suite and hold only characters GoogleTest accepts there.
struct LayoutCase {
    const char* name;
    int dialog;
    LANGID language;
};

class TemplateLayoutTest : public testing::TestWithParam<LayoutCase> {};

// Every control of every template, as the platform lays it out in the
// dialog's own font (a closed drop-down list by the height it shows), keeps
// clear of every other and stays inside the dialog.
TEST_P(TemplateLayoutTest, NoTwoControlsOverlap)
{
    HMODULE module = LoadLibraryExA(BuiltPluginPath().c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    std::vector<BYTE> bytes = ResourceBytes(module, MAKEINTRESOURCEW(5) /* RT_DIALOG */,
                                            MAKEINTRESOURCEW(GetParam().dialog), GetParam().language);
    ASSERT_FALSE(bytes.empty());
    // Creating the window makes the platform turn dialog units into pixels with the template's
    // font. Null comes back if, for one, a control's window class is not registered.
    HWND dialog = CreateDialogIndirectParamW(module, reinterpret_cast<const DLGTEMPLATE*>(bytes.data()),
                                             NULL, InertDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    RECT client;
    GetClientRect(dialog, &client);
    // GetWindowRect gives screen coordinates, so the client area is moved into them as well; the 2
    // covers both corners of the rectangle.
    MapWindowPoints(dialog, NULL, reinterpret_cast<POINT*>(&client), 2);

    std::vector<std::pair<int, RECT>> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        GetWindowRect(child, &rect);
        controls.push_back({GetDlgCtrlID(child), rect});
        RECT inside;
        // The part inside the client area equals the control's own rectangle only if nothing of it
        // sticks out.
        IntersectRect(&inside, &rect, &client);
        EXPECT_TRUE(EqualRect(&inside, &rect)) << "control " << GetDlgCtrlID(child) << " leaves the dialog";
    }
    // Starting b after a takes each pair once and never sets a control against itself.
    for (size_t a = 0; a < controls.size(); ++a)
        for (size_t b = a + 1; b < controls.size(); ++b) {
            RECT overlap;
            // IntersectRect is true only for a non-empty intersection, so controls that merely
            // touch pass: one ending at 100 and the next starting at 100 do not overlap.
            EXPECT_FALSE(IntersectRect(&overlap, &controls[a].second, &controls[b].second))
                << "controls " << controls[a].first << " and " << controls[b].first << " overlap";
        }
    DestroyWindow(dialog);
    FreeLibrary(module);
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialogInBothLanguages, TemplateLayoutTest,
    testing::Values(LayoutCase{"SetupJapanese", 101, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)},
                    LayoutCase{"SetupEnglish", 101, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)},
                    LayoutCase{"ButtonsJapanese", 102, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)},
                    LayoutCase{"ButtonsEnglish", 102, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)},
                    LayoutCase{"GesturesJapanese", 103, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)},
                    LayoutCase{"GesturesEnglish", 103, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)}),
    [](const testing::TestParamInfo<LayoutCase>& row) { return std::string(row.param.name); });

// Each input's drop-down list, and its key box right of it, sit on the row
// of the label that names that input, as the platform lays the dialog out:
// a user reads the row across.
class RoleListRowTest : public testing::TestWithParam<LayoutCase> {};

// roleLists, keyBoxes and the texts' inputs run in parallel: one index means the same input in all
// three. The label is found by its text, the list and key box by their ids, so a label placed
// beside another input's list is noticed.
TEST_P(RoleListRowTest, EachListSitsOnTheRowOfItsOwnLabel)
{
    HMODULE module = LoadLibraryExA(BuiltPluginPath().c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    std::vector<BYTE> bytes = ResourceBytes(module, MAKEINTRESOURCEW(5) /* RT_DIALOG */,
                                            MAKEINTRESOURCEW(IDD_BUTTONS), GetParam().language);
    ASSERT_FALSE(bytes.empty());
    HWND dialog = CreateDialogIndirectParamW(module, reinterpret_cast<const DLGTEMPLATE*>(bytes.data()),
                                             NULL, InertDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    // The labels are searched by text, so the texts must be in the language of the dialog just
    // created.
    const ButtonsDialogTexts& texts =
        PRIMARYLANGID(GetParam().language) == LANG_JAPANESE ? japaneseButtonsTexts : englishButtonsTexts;
    for (int input = 0; input < listedInputs; ++input) {
        RECT list;
        GetWindowRect(GetDlgItem(dialog, roleLists[input]), &list);
        HWND label = NULL;
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (WideWindowText(child) == texts.inputs[input]) label = child;
        ASSERT_NE(label, nullptr) << "no label reads " << Utf8(texts.inputs[input]);
        RECT row;
        GetWindowRect(label, &row);
        // Label, list and key box may differ in height, so their tops need not agree. The label's
        // middle is tested instead: from 100 to 116 it is 108, which must lie from the other's top
        // up to, but not including, its bottom.
        int middle = (row.top + row.bottom) / 2;
        EXPECT_TRUE(middle >= list.top && middle < list.bottom)
            << "the list " << roleLists[input] << " is not on the row of " << Utf8(texts.inputs[input]);
        RECT keyBox;
        GetWindowRect(GetDlgItem(dialog, keyBoxes[input]), &keyBox);
        EXPECT_TRUE(middle >= keyBox.top && middle < keyBox.bottom && keyBox.left >= list.right)
            << "the key box " << keyBoxes[input] << " is not on the row of "
            << Utf8(texts.inputs[input]) << ", right of its list";
    }
    // The window goes before the module it was created with is released.
    DestroyWindow(dialog);
    FreeLibrary(module);
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, RoleListRowTest,
    testing::Values(LayoutCase{"Japanese", IDD_BUTTONS, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)},
                    LayoutCase{"English", IDD_BUTTONS, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)}),
    [](const testing::TestParamInfo<LayoutCase>& row) { return std::string(row.param.name); });

}  // namespace
