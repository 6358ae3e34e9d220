// The setup dialog's template as the built DLL holds it.
#include "PluginFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads a dialog template (DLGTEMPLATE and its items) field by field.
class TemplateReader {
public:
    explicit TemplateReader(const BYTE* data) : at_(data), start_(data) {}

    WORD Word() { WORD value = *reinterpret_cast<const WORD*>(at_); at_ += 2; return value; }
    DWORD Dword() { DWORD value = *reinterpret_cast<const DWORD*>(at_); at_ += 4; return value; }
    short Short() { return static_cast<short>(Word()); }

    // A text, or 0xFFFF and an ordinal, written as "#ordinal".
    std::wstring TextOrOrdinal()
    {
        if (*reinterpret_cast<const WORD*>(at_) == 0xFFFF) {
            Word();
            return L"#" + std::to_wstring(Word());
        }
        return Text();
    }
    std::wstring Text()
    {
        std::wstring text;
        for (WORD c = Word(); c; c = Word()) text += static_cast<wchar_t>(c);
        return text;
    }
    void AlignToDword()
    {
        while ((at_ - start_) % 4) ++at_;
    }
    void Skip(size_t bytes) { at_ += bytes; }

private:
    const BYTE* at_;
    const BYTE* start_;
};

struct Control {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    WORD id;
    std::wstring className;
    std::wstring text;

    bool operator==(const Control& other) const
    {
        return style == other.style && exStyle == other.exStyle && x == other.x &&
               y == other.y && cx == other.cx && cy == other.cy && id == other.id &&
               className == other.className && text == other.text;
    }
};

void PrintTo(const Control& c, std::ostream* out)
{
    *out << "id " << c.id << " style 0x" << std::hex << c.style << " ex 0x" << c.exStyle
         << std::dec << " at " << c.x << "," << c.y << " " << c.cx << "x" << c.cy
         << " class/text lengths " << c.className.size() << "/" << c.text.size();
}

const std::wstring buttonClass = L"#128";  // the button class's atom, 0x0080

class SetupTemplateTest : public testing::Test {
protected:
    void SetUp() override
    {
        module = LoadLibraryExA(BuiltPluginPath().c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
        HRSRC resource = FindResourceExA(module, MAKEINTRESOURCEA(5) /* RT_DIALOG */,
                                         MAKEINTRESOURCEA(101),
                                         MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
        ASSERT_NE(resource, nullptr) << "dialog 101 in Japanese (1041)";
        data = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
        ASSERT_NE(data, nullptr);
    }
    void TearDown() override { FreeLibrary(module); }

    HMODULE module = NULL;
    const BYTE* data = nullptr;
};

TEST_F(SetupTemplateTest, HoldsTheDialogWithItsCaptionFontAndSevenControls)
{
    TemplateReader reader(data);
    EXPECT_EQ(reader.Dword(), 0x90C808C6u) << "style";
    EXPECT_EQ(reader.Dword(), 0u) << "extended style";
    WORD count = reader.Word();
    EXPECT_EQ(reader.Short(), 0);
    EXPECT_EQ(reader.Short(), 0);
    EXPECT_EQ(reader.Short(), 192);
    EXPECT_EQ(reader.Short(), 83);
    EXPECT_EQ(reader.TextOrOrdinal(), L"") << "menu";
    EXPECT_EQ(reader.TextOrOrdinal(), L"") << "class";
    EXPECT_EQ(reader.Text(), L"設定");
    EXPECT_EQ(reader.Word(), 9) << "point size";
    EXPECT_EQ(reader.Text(), L"ＭＳ Ｐゴシック");

    std::vector<Control> controls;
    for (WORD i = 0; i < count; ++i) {
        reader.AlignToDword();
        Control control;
        control.style = reader.Dword();
        control.exStyle = reader.Dword();
        control.x = reader.Short();
        control.y = reader.Short();
        control.cx = reader.Short();
        control.cy = reader.Short();
        control.id = reader.Word();
        control.className = reader.TextOrOrdinal();
        control.text = reader.TextOrOrdinal();
        reader.Skip(reader.Word());  // creation data
        controls.push_back(control);
    }

    const std::vector<Control> expected = {
        {0x50010001, 0, 81, 62, 50, 14, 1, buttonClass, L"OK"},
        {0x50010000, 0, 135, 62, 50, 14, 2, buttonClass, L"ｷｬﾝｾﾙ"},
        {0x50010003, 0, 7, 7, 148, 10, 1000, buttonClass,
         L"以下のキーのクリックで次の未読へと進む"},
        {0x50010003, 0, 7, 36, 155, 10, 1001, buttonClass,
         L"サイドボタンでメールリストに上下キーを送る"},
        {0x50010003, 0, 7, 50, 119, 10, 1002, buttonClass,
         L"サイドボタンの機能を入れ替える"},
        {0x50000009, 0, 17, 21, 74, 10, 1003, buttonClass, L"マウスの中央キー"},
        {0x50000009, 0, 101, 21, 68, 10, 1004, buttonClass, L"BS (Backspace)"},
    };
    EXPECT_EQ(controls, expected);
}

}  // namespace
