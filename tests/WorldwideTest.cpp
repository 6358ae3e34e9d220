// The plug-in as users all over the world meet it: loaded from folders named
// in any script, and speaking the user's display language on any code page.
// This program runs under four systems: a Japanese or an English display
// language, each on code page 932 and on code page 1252.
#include "IniFile.h"
#include "InputNames.h"
#include "PeImage.h"
#include "PluginCopy.h"
#include "StandInClient.h"
#include "StandInHost.h"
#include "UserTexts.h"
#include "Utf.h"
#include "WinTest.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include <string.h>

namespace {

HWND OpenSetupDialog()
{
    std::vector<HWND> dialogs = ThreadDialogsTitled(dialogTitleW);
    return dialogs.empty() ? NULL : dialogs[0];
}

// The system the process plays, as the suite starts it, from the system's
// name: "<locale>" or "<locale>+<messages locale>". The code page comes from
// the locale (1252 under en_US.UTF-8, 932 otherwise), the display language
// from the messages' locale, which is the locale unless named.
struct PlayedSystem {
    UINT codePage;
    bool japaneseDisplay;
};

PlayedSystem ThisSystem()
{
    char name[128] = "ja_JP.UTF-8";
    GetEnvironmentVariableA("BKPALVENOR_TEST_SYSTEM", name, sizeof name);
    std::string locale = name, messages = name;
    size_t plus = locale.find('+');
    if (plus != std::string::npos) {
        messages = locale.substr(plus + 1);
        locale.resize(plus);
    }
    return {locale.rfind("en_US", 0) == 0 ? 1252u : 932u, messages.rfind("ja_JP", 0) == 0};
}

// What the user of this system must read: Japanese where Windows is
// displayed in Japanese, English everywhere else.
const UserTexts& ExpectedTexts()
{
    return ThisSystem().japaneseDisplay ? japaneseTexts : englishTexts;
}

std::string InCodePage932(const wchar_t* text)
{
    char bytes[512] = "";
    WideCharToMultiByte(932, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    return bytes;
}

class WorldwideTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(GetACP(), ThisSystem().codePage);
        ASSERT_EQ(PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE,
                  ThisSystem().japaneseDisplay)
            << "display language 0x" << std::hex << GetUserDefaultUILanguage();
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

    // Starts the plug-in, opens the setup, and from its system menu the
    // dialog of the item; that dialog, found by its title.
    HWND OpenFromSystemMenu(PluginCopy& plugin, UINT item, const wchar_t* title)
    {
        EXPECT_TRUE(plugin.Load());
        EXPECT_EQ(plugin.OnStart(), 0);
        setup = OpenSetup(plugin);
        if (!setup) return NULL;
        SendMessageW(setup, WM_SYSCOMMAND, item, 0);
        std::vector<HWND> found = ThreadDialogsTitled(title);
        EXPECT_EQ(found.size(), 1u) << "a dialog titled " << Utf8(title);
        return found.empty() ? NULL : found[0];
    }
    HWND OpenMouseButtons(PluginCopy& plugin, const wchar_t* title)
    {
        return OpenFromSystemMenu(plugin, IDM_MOUSE_BUTTONS, title);
    }

    MessageBoxCatcher boxes;
    HWND setup = NULL;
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
    // What earlier tests left, even ones that failed before they could clean
    // up, is not this test's to judge.
    std::vector<std::string> leftBefore = FilesNamed("C:", "bkPalvenor.ini");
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
    std::sort(leftBefore.begin(), leftBefore.end());
    std::sort(found.begin(), found.end());
    std::vector<std::string> made;
    std::set_difference(found.begin(), found.end(), leftBefore.begin(), leftBefore.end(),
                        std::back_inserter(made));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(made, expected) << "no settings file anywhere else in the prefix";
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

// Each label, by control, and whether it sits beside a check box or radio
// button's mark.
struct Label {
    int control;
    const wchar_t* UserTexts::*text;
    bool besideMark;
};

const Label labels[] = {
    {IDC_NEXT_UNREAD, &UserTexts::nextUnread, true},
    {IDC_TRIGGER_MIDDLE, &UserTexts::triggerMiddle, true},
    {IDC_TRIGGER_BACKSPACE, &UserTexts::triggerBackspace, true},
    {IDC_SIDE_UPDOWN, &UserTexts::sideUpDown, true},
    {IDC_SIDE_SWAP, &UserTexts::sideSwap, true},
    {IDOK, &UserTexts::ok, false},
    {IDCANCEL, &UserTexts::cancel, false},
};

TEST_F(WorldwideTest, TheDialogAndItsWarningsReadInTheDisplayLanguage)
{
    PluginCopy plugin;
    WriteIniValue(plugin.IniPath(), "send_updown", "0");
    ASSERT_TRUE(plugin.Load());
    ASSERT_EQ(plugin.OnStart(), 0);
    HWND dialog = OpenSetup(plugin);
    ASSERT_NE(dialog, nullptr) << "a dialog titled " << dialogTitle;

    for (const Label& label : labels)
        EXPECT_EQ(WideWindowText(GetDlgItem(dialog, label.control)), ExpectedTexts().*label.text)
            << "control " << label.control;

    ClickOn(GetDlgItem(dialog, IDC_SIDE_UPDOWN));
    ClickOn(GetDlgItem(dialog, IDC_TRIGGER_BACKSPACE));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].wideCaption, ExpectedTexts().warningCaption);
    EXPECT_EQ(boxes.Boxes()[0].wideText, ExpectedTexts().sideButtonWarning);
    EXPECT_EQ(boxes.Boxes()[1].wideCaption, ExpectedTexts().warningCaption);
    EXPECT_EQ(boxes.Boxes()[1].wideText, ExpectedTexts().backspaceWarning);
    ClickOn(GetDlgItem(dialog, IDCANCEL));
}

// The lines of a box's text that are wider than the text as the box draws
// it, and so broken in two by the box.
std::vector<std::wstring> LinesTheBoxBreaks(HWND box)
{
    HWND text = GetDlgItem(box, 0xFFFF);
    RECT area;
    GetClientRect(text, &area);
    HDC dc = GetDC(text);
    HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(text, WM_GETFONT, 0, 0)));
    std::vector<std::wstring> broken;
    std::wstring all = WideWindowText(text);
    for (size_t start = 0; start <= all.size();) {
        size_t end = std::min(all.find(L'\n', start), all.size());
        std::wstring line = all.substr(start, end - start);
        SIZE size = {};
        GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
        if (size.cx > area.right) broken.push_back(line);
        start = end + 1;
    }
    SelectObject(dc, font);
    ReleaseDC(text, dc);
    return broken;
}

// Each line of the English side buttons' warning fits its box whole, so
// that the box breaks none of its own: "Alt+Left" and "Alt+Right" stay on
// their lines. (The Japanese warning is the text its users have always
// read, broken where the box breaks it.)
TEST_F(WorldwideTest, TheEnglishSideButtonsWarningKeepsEachOfItsLinesWhole)
{
    if (ThisSystem().japaneseDisplay) GTEST_SKIP() << "the warning is Japanese here";
    PluginCopy plugin;
    WriteIniValue(plugin.IniPath(), "send_updown", "0");
    ASSERT_TRUE(plugin.Load());
    ASSERT_EQ(plugin.OnStart(), 0);
    HWND dialog = OpenSetup(plugin);
    ASSERT_NE(dialog, nullptr);
    std::vector<std::wstring> broken;
    int measured = 0;
    boxes.WhileOpen([&] {
        for (HWND box : ThreadWindowsOfClass("#32770")) {
            if (WideWindowText(box) != ExpectedTexts().warningCaption) continue;
            ++measured;
            for (const std::wstring& line : LinesTheBoxBreaks(box)) broken.push_back(line);
        }
    });

    ClickOn(GetDlgItem(dialog, IDC_SIDE_UPDOWN));

    EXPECT_EQ(measured, 1);
    for (const std::wstring& line : broken) ADD_FAILURE() << "the box breaks \"" << Utf8(line) << "\"";
    ClickOn(GetDlgItem(dialog, IDCANCEL));
}

INT_PTR CALLBACK InertDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

// The English template, laid out for its own font, which each code page
// maps to a face of its own: measured in the font its dialog really has on
// this system, each label leaves room for the mark of its check box or
// radio button, or for the edges of its push button. (The Japanese template
// is laid out as it always was.)
TEST_F(WorldwideTest, EveryEnglishLabelFitsItsControl)
{
    HMODULE module = LoadLibraryExA(BuiltPluginPath().c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    std::vector<BYTE> english = ResourceBytes(module, MAKEINTRESOURCEW(5) /* RT_DIALOG */,
                                              MAKEINTRESOURCEW(IDD_SETUP),
                                              MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    ASSERT_FALSE(english.empty());
    HWND dialog = CreateDialogIndirectParamW(module, reinterpret_cast<const DLGTEMPLATE*>(english.data()),
                                             StandInMainWindow(), InertDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    EXPECT_NE(font, nullptr);

    HDC dc = GetDC(dialog);
    HGDIOBJ previous = SelectObject(dc, font);
    for (const Label& label : labels) {
        HWND control = GetDlgItem(dialog, label.control);
        std::wstring text = WideWindowText(control);
        EXPECT_EQ(text, englishTexts.*label.text);
        SIZE extent;
        ASSERT_TRUE(GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent));
        RECT area;
        GetClientRect(control, &area);
        int room = area.right - 2 * GetSystemMetrics(SM_CXEDGE);
        if (label.besideMark) room -= GetSystemMetrics(SM_CXMENUCHECK);
        EXPECT_LE(extent.cx, room) << "control " << label.control << " is " << area.right
                                   << " pixels wide";
    }
    SelectObject(dc, previous);
    ReleaseDC(dialog, dc);
    DestroyWindow(dialog);
    FreeLibrary(module);
}

TEST_F(WorldwideTest, TheVersionBoxReadsInTheDisplayLanguage)
{
    StandInSetVersion("2.04.00");
    PluginCopy plugin;

    EXPECT_FALSE(plugin.Load());

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(Utf8(boxes.Boxes()[0].wideCaption), versionBoxCaption);
    EXPECT_EQ(boxes.Boxes()[0].wideText, ExpectedTexts().versionBox);
    EXPECT_TRUE(boxes.Boxes()[0].exStyle & WS_EX_TOPMOST) << "system-modal";
}

// The "Mouse buttons" dialog ----------------------------------------------

const ButtonsDialogTexts& ExpectedButtonsTexts()
{
    return ThisSystem().japaneseDisplay ? japaneseButtonsTexts : englishButtonsTexts;
}

const PlaceTexts& ExpectedPlaceTexts()
{
    return ThisSystem().japaneseDisplay ? japanesePlaceTexts : englishPlaceTexts;
}

// The Where list of the Mouse buttons dialog, and its items.
const int buttonsWhere = 1108;
enum { whereAnywhere, whereTree, whereList, wherePreview };

// The Where label and its list of the four places, first in a role dialog's
// tab order; the children taken one after the other by next.
template <typename Next>
void ExpectWhereFirst(Next next, int whereListId)
{
    EXPECT_EQ(WideWindowText(next()), ExpectedPlaceTexts().where);
    HWND where = next();
    EXPECT_EQ(GetDlgCtrlID(where), whereListId);
    ASSERT_EQ(SendMessageW(where, CB_GETCOUNT, 0, 0), listedPlaces);
    for (int place = 0; place < listedPlaces; ++place) {
        wchar_t text[64] = L"";
        SendMessageW(where, CB_GETLBTEXT, static_cast<WPARAM>(place), reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(std::wstring(text), ExpectedPlaceTexts().places[place]);
    }
    EXPECT_EQ(SendMessageW(where, CB_GETCURSEL, 0, 0), 0) << "anywhere shown first";
}

// A choice in a drop-down list of the dialog, as the user makes it: the list
// tells the dialog.
void ChooseIn(HWND dialog, int listId, int item)
{
    HWND list = GetDlgItem(dialog, listId);
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// The items a list shows for a pane: As anywhere, then the roles.
void ExpectAPanesRoles(HWND list)
{
    ASSERT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), offeredRoles + 1);
    for (int item = 0; item <= offeredRoles; ++item) {
        wchar_t text[64] = L"";
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(std::wstring(text), item == 0 ? ExpectedPlaceTexts().asAnywhere
                                                : ExpectedButtonsTexts().roles[item - 1]);
    }
}

// Alt+W takes the focus to Where, from anywhere in the dialog.
void ExpectAltWToFocusWhere(HWND dialog, int whereListId, int startId)
{
    BringToFront(dialog);
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == dialog; }));
    SetFocus(GetDlgItem(dialog, startId));
    SendKeyChord({VK_MENU, 'W'});
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == GetDlgItem(dialog, whereListId); })) << "Alt+W";
}

// A menu that a letter did not close would keep the test inside the menu's
// own loop; the timer fires in that loop too, and closes it.
VOID CALLBACK CloseTheMenu(HWND, UINT, UINT_PTR, DWORD)
{
    EndMenu();
}

// The item's underlined letter is B in both languages, a letter that none
// of the system menu's own items has: Alt+Space, then B, opens the dialog.
TEST_F(WorldwideTest, AltSpaceThenBOpensTheMouseButtonsDialog)
{
    PluginCopy plugin;
    ASSERT_TRUE(plugin.Load());
    ASSERT_EQ(plugin.OnStart(), 0);
    setup = OpenSetup(plugin);
    ASSERT_NE(setup, nullptr);
    BringToFront(setup);

    UINT_PTR menuCloser = SetTimer(NULL, 0, 3000, CloseTheMenu);
    SendKeyChord({VK_MENU, VK_SPACE});
    SendKeyChord({'B'});

    bool opened =
        PumpUntil([] { return ThreadDialogsTitled(ExpectedButtonsTexts().title).size() == 1; });
    KillTimer(NULL, menuCloser);
    EXPECT_TRUE(opened) << "no dialog titled " << Utf8(ExpectedButtonsTexts().title);
}

// Its children in tab order, as the user meets them: Where, each input's
// label and list, the note, Defaults, OK and Cancel.
TEST_F(WorldwideTest, TheMouseButtonsDialogAndItsMenuItemReadInTheDisplayLanguage)
{
    PluginCopy plugin;
    HWND buttons = OpenMouseButtons(plugin, ExpectedButtonsTexts().title);
    ASSERT_NE(buttons, nullptr);
    wchar_t item[64] = L"";
    GetMenuStringW(GetSystemMenu(setup, FALSE), IDM_MOUSE_BUTTONS, item, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(item), ExpectedButtonsTexts().menuItem);

    HWND child = GetWindow(buttons, GW_CHILD);
    auto next = [&child] {
        HWND current = child;
        child = current ? GetWindow(current, GW_HWNDNEXT) : NULL;
        return current;
    };
    ExpectWhereFirst(next, buttonsWhere);
    for (int input = 0; input < listedInputs; ++input) {
        EXPECT_EQ(WideWindowText(next()), ExpectedButtonsTexts().inputs[input]);
        HWND list = next();
        EXPECT_EQ(GetDlgCtrlID(list), roleLists[input]);
        ASSERT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), offeredRoles);
        for (int role = 0; role < offeredRoles; ++role) {
            wchar_t text[64] = L"";
            SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(role), reinterpret_cast<LPARAM>(text));
            EXPECT_EQ(std::wstring(text), ExpectedButtonsTexts().roles[role]);
        }
        EXPECT_EQ(GetDlgCtrlID(next()), keyBoxes[input]);
    }
    HWND repeat = next();
    EXPECT_EQ(GetDlgCtrlID(repeat), IDC_BUTTONS_REPEAT);
    EXPECT_EQ(WideWindowText(repeat), ExpectedButtonsTexts().repeat);
    HWND note = next();
    EXPECT_EQ(GetDlgCtrlID(note), IDC_BUTTONS_NOTE);
    EXPECT_EQ(WideWindowText(note), ExpectedButtonsTexts().note);
    HWND defaults = next();
    EXPECT_EQ(GetDlgCtrlID(defaults), IDC_BUTTONS_DEFAULTS);
    EXPECT_EQ(WideWindowText(defaults), ExpectedButtonsTexts().defaults);
    EXPECT_EQ(WideWindowText(next()), ExpectedButtonsTexts().ok);
    EXPECT_EQ(WideWindowText(next()), ExpectedButtonsTexts().cancel);
    EXPECT_EQ(next(), nullptr) << "nothing more";
}

// A key box takes the keys pressed in it, in either language, Esc too, and
// OK writes them in the file's own form.
TEST_F(WorldwideTest, AKeyBoxTakesTheKeysPressedInIt)
{
    PluginCopy plugin;
    HWND buttons = OpenMouseButtons(plugin, ExpectedButtonsTexts().title);
    ASSERT_NE(buttons, nullptr);
    BringToFront(buttons);
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == buttons; }));
    HWND box = GetDlgItem(buttons, IDC_KEYS_TILT_RIGHT);
    SetFocus(GetDlgItem(buttons, IDC_ROLE_TILT_RIGHT));
    SendKeyChord({VK_END});  // the last role: press keys
    ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(box) != FALSE; }));
    SetFocus(box);

    SendKeyChord({VK_CONTROL, VK_SHIFT, 'F'});
    EXPECT_TRUE(PumpUntil([&] { return WindowText(box) == "Ctrl+Shift+F"; })) << WindowText(box);
    SendKeyChord({VK_ESCAPE});
    EXPECT_TRUE(PumpUntil([&] { return WindowText(box) == "Escape"; })) << WindowText(box);
    EXPECT_TRUE(IsWindow(buttons)) << "Esc in a key box closed the dialog";
    SendKeyChord({VK_SHIFT, VK_DELETE});
    ASSERT_TRUE(PumpUntil([&] { return WindowText(box) == "Shift+Delete"; })) << WindowText(box);
    ClickOn(GetDlgItem(buttons, IDOK));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(buttons); }));

    EXPECT_EQ(IniValue(plugin.IniPath(), "buttons", "tilt_right"), "4");
    EXPECT_EQ(IniValue(plugin.IniPath(), "buttons", "tilt_right_keys"), "Shift+Delete");
}

// Measured in the font the dialog really has on this system: each label
// fits its control, the note its lines, each role its closed list, and the
// longest keys their key box; and no two controls overlap.
void ExpectEveryLabelToFit(HWND dialog)
{
    HDC dc = GetDC(dialog);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    auto extent = [dc](const std::wstring& text, int width) {
        RECT bounds = {0, 0, width, 0};
        DrawTextW(dc, text.c_str(), -1, &bounds, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        return bounds;
    };
    std::vector<RECT> placed;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT area, onScreen, overlap;
        GetClientRect(child, &area);
        GetWindowRect(child, &onScreen);
        for (const RECT& other : placed)
            EXPECT_FALSE(IntersectRect(&overlap, &onScreen, &other)) << "control " << GetDlgCtrlID(child);
        placed.push_back(onScreen);
        char className[16] = "";
        GetClassNameA(child, className, sizeof className);
        if (lstrcmpiA(className, "ComboBox") == 0) {
            int room = area.right - GetSystemMetrics(SM_CXVSCROLL) - 2 * GetSystemMetrics(SM_CXEDGE);
            std::vector<const wchar_t*> items(std::begin(ExpectedButtonsTexts().roles),
                                              std::end(ExpectedButtonsTexts().roles));
            items.push_back(ExpectedPlaceTexts().asAnywhere);
            for (const wchar_t* place : ExpectedPlaceTexts().places) items.push_back(place);
            for (const wchar_t* item : items) EXPECT_LE(extent(item, 10000).right, room) << Utf8(item);
            continue;
        }
        if (lstrcmpiA(className, "Edit") == 0) {
            DWORD margins = static_cast<DWORD>(SendMessageW(child, EM_GETMARGINS, 0, 0));
            int room = area.right - LOWORD(margins) - HIWORD(margins);
            EXPECT_LE(extent(L"Ctrl+Shift+Alt+PageDown", 10000).right, room) << "key box " << GetDlgCtrlID(child);
            continue;
        }
        std::wstring text = WideWindowText(child);
        bool button = lstrcmpiA(className, "Button") == 0;
        int room = area.right - (button ? 2 * GetSystemMetrics(SM_CXEDGE) : 0);
        RECT needed = extent(text, room);
        EXPECT_LE(needed.right, room) << Utf8(text);
        EXPECT_LE(needed.bottom, area.bottom) << Utf8(text) << " needs more lines";
    }
    SelectObject(dc, previous);
    ReleaseDC(dialog, dc);
}

TEST_F(WorldwideTest, EveryLabelOfTheMouseButtonsDialogFitsItsControl)
{
    PluginCopy plugin;
    HWND buttons = OpenMouseButtons(plugin, ExpectedButtonsTexts().title);
    ASSERT_NE(buttons, nullptr);
    ExpectEveryLabelToFit(buttons);
}

// The item each input's list shows, one digit an input.
std::string ShownItems(HWND buttons)
{
    std::string items;
    for (int list : roleLists)
        items += static_cast<char>('0' + SendDlgItemMessageW(buttons, list, CB_GETCURSEL, 0, 0));
    return items;
}

// Where shows each place's roles in the same rows, a pane's lists beginning
// with As anywhere; what the user chose at each place is kept while another
// is shown, and OK writes every place: anywhere's section whole, the rows
// of a pane that changed, nothing of a pane left alone.
TEST_F(WorldwideTest, WhereShowsEachPlaceInTheRowsAndOkWritesEveryPlace)
{
    PluginCopy plugin;
    WriteIniValue(plugin.IniPath(), "buttons.preview", "middle", "4");
    WriteIniValue(plugin.IniPath(), "buttons.preview", "middle_keys", "Space");
    WriteIniValue(plugin.IniPath(), "buttons.list", "back", "9");
    HWND buttons = OpenMouseButtons(plugin, ExpectedButtonsTexts().title);
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(ShownItems(buttons), "12300");

    ChooseIn(buttons, buttonsWhere, wherePreview);
    ExpectAPanesRoles(GetDlgItem(buttons, IDC_ROLE_MIDDLE));
    EXPECT_EQ(ShownItems(buttons), "50000");
    EXPECT_EQ(WideWindowText(GetDlgItem(buttons, IDC_KEYS_MIDDLE)), L"Space");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(buttons, IDC_KEYS_MIDDLE)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(buttons, IDC_BUTTONS_REPEAT))) << "the repeat is every place's";
    ChooseIn(buttons, IDC_ROLE_BACK, 2);  // the next unread message
    ChooseIn(buttons, buttonsWhere, whereTree);
    EXPECT_EQ(ShownItems(buttons), "00000");
    ChooseIn(buttons, IDC_ROLE_TILT_LEFT, 5);  // press keys
    SetWindowTextW(GetDlgItem(buttons, IDC_KEYS_TILT_LEFT), L"F9");
    ChooseIn(buttons, buttonsWhere, whereAnywhere);
    EXPECT_EQ(SendDlgItemMessageW(buttons, IDC_ROLE_MIDDLE, CB_GETCOUNT, 0, 0), offeredRoles);
    EXPECT_EQ(ShownItems(buttons), "12300");
    ChooseIn(buttons, IDC_ROLE_MIDDLE, 0);  // nothing
    ChooseIn(buttons, buttonsWhere, wherePreview);
    EXPECT_EQ(ShownItems(buttons), "52000") << "the preview's choices were kept";
    ChooseIn(buttons, IDC_ROLE_MIDDLE, 0);  // as anywhere again
    EXPECT_EQ(IniValue(plugin.IniPath(), "buttons.tree", "tilt_left"), "(absent)") << "nothing before OK";
    ClickOn(GetDlgItem(buttons, IDOK));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(buttons); }));

    auto value = [&](const char* section, const char* key) { return IniValue(plugin.IniPath(), section, key); };
    EXPECT_EQ(value("buttons", "middle"), "0");
    EXPECT_EQ(value("buttons", "back"), "2");
    EXPECT_EQ(value("buttons.preview", "middle"), "(absent)");
    EXPECT_EQ(value("buttons.preview", "middle_keys"), "(absent)");
    EXPECT_EQ(value("buttons.preview", "back"), "1");
    EXPECT_EQ(value("buttons.preview", "back_keys"), "");
    EXPECT_EQ(value("buttons.tree", "tilt_left"), "4");
    EXPECT_EQ(value("buttons.tree", "tilt_left_keys"), "F9");
    EXPECT_EQ(value("buttons.tree", "middle"), "(absent)");
    EXPECT_EQ(value("buttons.list", "back"), "9") << "a pane left alone";
    EXPECT_EQ(value("buttons.list", "middle"), "(absent)");
}

// Defaults sets the place shown, and no other, to its defaults: for a pane,
// as anywhere in every row, which OK writes by taking the pane's keys away.
// Cancel writes no place.
TEST_F(WorldwideTest, DefaultsSetThePlaceShownAndCancelWritesNoPlace)
{
    PluginCopy plugin;
    WriteIniValue(plugin.IniPath(), "buttons", "middle", "0");
    WriteIniValue(plugin.IniPath(), "buttons.tree", "middle", "4");
    WriteIniValue(plugin.IniPath(), "buttons.tree", "middle_keys", "F9");
    std::string before = FileText(plugin.IniPath());
    HWND buttons = OpenMouseButtons(plugin, ExpectedButtonsTexts().title);
    ASSERT_NE(buttons, nullptr);
    ChooseIn(buttons, buttonsWhere, whereTree);
    EXPECT_EQ(ShownItems(buttons), "50000");

    ClickOn(GetDlgItem(buttons, IDC_BUTTONS_DEFAULTS));
    EXPECT_EQ(ShownItems(buttons), "00000");
    EXPECT_EQ(WideWindowText(GetDlgItem(buttons, IDC_KEYS_MIDDLE)), L"");
    ChooseIn(buttons, buttonsWhere, whereAnywhere);
    EXPECT_EQ(ShownItems(buttons), "02300") << "anywhere as it was";
    ClickOn(GetDlgItem(buttons, IDCANCEL));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(buttons); }));
    EXPECT_EQ(FileText(plugin.IniPath()), before);

    SendMessageW(setup, WM_SYSCOMMAND, IDM_MOUSE_BUTTONS, 0);
    buttons = ThreadDialogsTitled(ExpectedButtonsTexts().title).at(0);
    ChooseIn(buttons, buttonsWhere, whereTree);
    EXPECT_EQ(ShownItems(buttons), "50000") << "Cancel kept nothing";
    ClickOn(GetDlgItem(buttons, IDC_BUTTONS_DEFAULTS));
    ClickOn(GetDlgItem(buttons, IDOK));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(buttons); }));

    EXPECT_EQ(IniValue(plugin.IniPath(), "buttons.tree", "middle"), "(absent)");
    EXPECT_EQ(IniValue(plugin.IniPath(), "buttons.tree", "middle_keys"), "(absent)");
    EXPECT_EQ(IniValue(plugin.IniPath(), "buttons", "middle"), "0");
}

TEST_F(WorldwideTest, AltWGoesToWhereInTheMouseButtonsDialog)
{
    PluginCopy plugin;
    HWND buttons = OpenMouseButtons(plugin, ExpectedButtonsTexts().title);
    ASSERT_NE(buttons, nullptr);
    ExpectAltWToFocusWhere(buttons, buttonsWhere, IDC_ROLE_TILT_RIGHT);
}

// The Gestures dialog ---------------------------------------------------------

const GesturesDialogTexts& ExpectedGesturesTexts()
{
    return ThisSystem().japaneseDisplay ? japaneseGesturesTexts : englishGesturesTexts;
}

const UINT gesturesItem = 0x0110;
const int useGesturesBox = 1201;
const int gesturesWhere = 1203;
// The rows' lists and key boxes: the eight drawn gestures', then the three
// inputs' made while the right button is held.
const int firstGestureList = 1211;
const int firstGestureKeyBox = 1221;
const int firstHeldInputList = 1241;
const int firstHeldInputKeyBox = 1251;
const int drawnGestures = 8;
const char* const gestureKeys[] = {"enabled", "L", "R", "U", "D", "DL", "DR", "UL", "UR",
                                   "wheel_down", "wheel_up", "left_click",
                                   "L_keys", "R_keys", "U_keys", "D_keys",
                                   "DL_keys", "DR_keys", "UL_keys", "UR_keys",
                                   "wheel_down_keys", "wheel_up_keys", "left_click_keys"};

int GestureListId(int gesture)
{
    return gesture < drawnGestures ? firstGestureList + gesture : firstHeldInputList + gesture - drawnGestures;
}
int GestureKeyBoxId(int gesture)
{
    return gesture < drawnGestures ? firstGestureKeyBox + gesture : firstHeldInputKeyBox + gesture - drawnGestures;
}

class GesturesDialogTest : public WorldwideTest {
protected:
    HWND OpenGestures()
    {
        gestures = OpenFromSystemMenu(plugin, gesturesItem, ExpectedGesturesTexts().title);
        return gestures;
    }
    HWND List(int gesture) const { return GetDlgItem(gestures, GestureListId(gesture)); }
    HWND KeyBox(int gesture) const { return GetDlgItem(gestures, GestureKeyBoxId(gesture)); }
    int Role(int gesture) const { return static_cast<int>(SendMessageW(List(gesture), CB_GETCURSEL, 0, 0)); }
    // A choice in a list, as the user makes it: the list tells the dialog.
    void Choose(int gesture, int role) const
    {
        SendMessageW(List(gesture), CB_SETCURSEL, static_cast<WPARAM>(role), 0);
        SendMessageW(gestures, WM_COMMAND, MAKEWPARAM(GestureListId(gesture), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(List(gesture)));
    }
    std::string Roles() const
    {
        std::string roles;
        for (int gesture = 0; gesture < listedGestures; ++gesture) roles += static_cast<char>('0' + Role(gesture));
        return roles;
    }
    // The [gestures] section, each key's value followed by a blank.
    std::string FileGestures() const
    {
        std::string values;
        for (const char* key : gestureKeys) values += IniValue(plugin.IniPath(), "gestures", key) + " ";
        return values;
    }
    bool Checked() const { return SendDlgItemMessageW(gestures, useGesturesBox, BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool RowEnabled(int gesture) const { return IsWindowEnabled(List(gesture)) != FALSE; }
    void ClickIn(int id) const { ClickOn(GetDlgItem(gestures, id)); }

    PluginCopy plugin;
    HWND gestures = NULL;
};

// Its children in tab order, as the user meets them: Where, the check box, each
// gesture's label, list and key box, Defaults, OK and Cancel.
TEST_F(GesturesDialogTest, ReadsInTheDisplayLanguageInTheOrderOfTheRows)
{
    ASSERT_NE(OpenGestures(), nullptr);
    wchar_t item[64] = L"";
    GetMenuStringW(GetSystemMenu(setup, FALSE), gesturesItem, item, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(item), ExpectedGesturesTexts().menuItem);
    EXPECT_FALSE(IsWindowEnabled(setup)) << "over the disabled setup";

    HWND child = GetWindow(gestures, GW_CHILD);
    auto next = [&child] {
        HWND current = child;
        child = current ? GetWindow(current, GW_HWNDNEXT) : NULL;
        return current;
    };
    ExpectWhereFirst(next, gesturesWhere);
    HWND box = next();
    EXPECT_EQ(GetDlgCtrlID(box), useGesturesBox);
    EXPECT_EQ(WideWindowText(box), ExpectedGesturesTexts().useGestures);
    for (int gesture = 0; gesture < listedGestures; ++gesture) {
        EXPECT_EQ(WideWindowText(next()), ExpectedGesturesTexts().gestures[gesture]);
        HWND list = next();
        EXPECT_EQ(GetDlgCtrlID(list), GestureListId(gesture));
        ASSERT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), offeredRoles);
        for (int role = 0; role < offeredRoles; ++role) {
            wchar_t text[64] = L"";
            SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(role), reinterpret_cast<LPARAM>(text));
            EXPECT_EQ(std::wstring(text), ExpectedButtonsTexts().roles[role]);
        }
        EXPECT_EQ(GetDlgCtrlID(next()), GestureKeyBoxId(gesture));
    }
    EXPECT_EQ(WideWindowText(next()), ExpectedButtonsTexts().defaults);
    EXPECT_EQ(WideWindowText(next()), ExpectedButtonsTexts().ok);
    EXPECT_EQ(WideWindowText(next()), ExpectedButtonsTexts().cancel);
    EXPECT_EQ(next(), nullptr) << "nothing more";
}

TEST_F(GesturesDialogTest, EveryLabelFitsItsControl)
{
    ASSERT_NE(OpenGestures(), nullptr);
    ExpectEveryLabelToFit(gestures);
}

// Off at first, with every row disabled; on, the rows take part, a key box
// only in "Press keys". OK writes every key at once.
TEST_F(GesturesDialogTest, TheRowsFollowTheCheckBoxAndOkWritesEveryKey)
{
    ASSERT_NE(OpenGestures(), nullptr);
    EXPECT_FALSE(Checked());
    EXPECT_EQ(Roles(), "01320000230");
    for (int gesture = 0; gesture < listedGestures; ++gesture) EXPECT_FALSE(RowEnabled(gesture));

    ClickIn(useGesturesBox);
    ASSERT_TRUE(PumpUntil([&] { return RowEnabled(0); }));
    for (int gesture = 0; gesture < listedGestures; ++gesture) {
        EXPECT_TRUE(RowEnabled(gesture));
        EXPECT_FALSE(IsWindowEnabled(KeyBox(gesture)));
    }
    Choose(5, 4);  // down, then right: press keys
    EXPECT_TRUE(IsWindowEnabled(KeyBox(5)));
    SetWindowTextW(KeyBox(5), L"Ctrl+R");
    Choose(0, 1);
    Choose(10, 4);  // the left click: press keys
    SetWindowTextW(KeyBox(10), L"Delete");
    Choose(8, 1);   // the wheel down: the next unread message
    std::string absent;
    for (size_t key = 0; key < std::size(gestureKeys); ++key) absent += "(absent) ";
    EXPECT_EQ(FileGestures(), absent) << "nothing written before OK";
    ClickIn(IDOK);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(gestures); }));

    EXPECT_EQ(FileGestures(), "1 1 1 3 2 0 4 0 0 1 3 4      Ctrl+R     Delete ");
}

// A gesture's key box takes the keys pressed in it as a Mouse buttons key
// box does, Esc too.
TEST_F(GesturesDialogTest, AKeyBoxTakesTheKeysPressedInIt)
{
    WriteIniValue(plugin.IniPath(), "gestures", "enabled", "1");
    ASSERT_NE(OpenGestures(), nullptr);
    Choose(5, 4);  // down, then right: press keys
    BringToFront(gestures);
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == gestures; }));
    HWND box = KeyBox(5);
    ASSERT_TRUE(IsWindowEnabled(box));
    SetFocus(box);

    SendKeyChord({VK_CONTROL, VK_SHIFT, 'F'});
    EXPECT_TRUE(PumpUntil([&] { return WindowText(box) == "Ctrl+Shift+F"; })) << WindowText(box);
    SendKeyChord({VK_ESCAPE});
    EXPECT_TRUE(PumpUntil([&] { return WindowText(box) == "Escape"; })) << WindowText(box);
    EXPECT_TRUE(IsWindow(gestures)) << "Esc in a key box closed the dialog";
    ClickIn(IDOK);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(gestures); }));

    EXPECT_EQ(IniValue(plugin.IniPath(), "gestures", "DR"), "4");
    EXPECT_EQ(IniValue(plugin.IniPath(), "gestures", "DR_keys"), "Escape");
}

TEST_F(GesturesDialogTest, CancelWritesNothingAndDefaultsShowTheDefaults)
{
    WriteIniValue(plugin.IniPath(), "gestures", "enabled", "1");
    WriteIniValue(plugin.IniPath(), "gestures", "L", "4");
    WriteIniValue(plugin.IniPath(), "gestures", "L_keys", "Delete");
    WriteIniValue(plugin.IniPath(), "gestures", "U", "0");
    std::string before = FileGestures();
    ASSERT_NE(OpenGestures(), nullptr);
    EXPECT_TRUE(Checked());
    EXPECT_EQ(Roles(), "41020000230");
    EXPECT_EQ(WideWindowText(KeyBox(0)), L"Delete");

    ClickIn(1202);  // Defaults
    EXPECT_FALSE(Checked());
    EXPECT_EQ(Roles(), "01320000230");
    EXPECT_EQ(WideWindowText(KeyBox(0)), L"");
    EXPECT_FALSE(RowEnabled(0));
    ClickIn(IDCANCEL);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(gestures); }));

    EXPECT_EQ(FileGestures(), before);
    EXPECT_TRUE(IsWindowEnabled(setup)) << "the setup is the user's again";
}

// Where switches the rows between the places; the check box that turns
// gestures on is the same at every place. Defaults at a pane leaves the
// check box alone, and OK writes the rows changed at each pane.
TEST_F(GesturesDialogTest, WhereSwitchesTheRowsAndTheCheckBoxIsEveryPlaces)
{
    ASSERT_NE(OpenGestures(), nullptr);
    ClickIn(useGesturesBox);
    ASSERT_TRUE(PumpUntil([&] { return Checked(); }));

    ChooseIn(gestures, gesturesWhere, whereList);
    ExpectAPanesRoles(List(0));
    EXPECT_EQ(Roles(), "00000000000");
    EXPECT_TRUE(Checked());
    EXPECT_TRUE(RowEnabled(0));
    Choose(3, 5);  // down: press keys
    SetWindowTextW(KeyBox(3), L"F9");
    ChooseIn(gestures, gesturesWhere, whereAnywhere);
    EXPECT_EQ(Roles(), "01320000230");
    ChooseIn(gestures, gesturesWhere, whereList);
    EXPECT_EQ(Roles(), "00050000000") << "the list's choices were kept";
    EXPECT_EQ(WideWindowText(KeyBox(3)), L"F9");
    ClickIn(1202);  // Defaults
    EXPECT_EQ(Roles(), "00000000000");
    EXPECT_TRUE(Checked()) << "not a pane's";
    Choose(0, 2);  // left: the next unread message
    ChooseIn(gestures, gesturesWhere, wherePreview);
    Choose(8, 1);  // the wheel down: nothing
    ClickIn(IDOK);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(gestures); }));

    auto value = [&](const char* section, const char* key) { return IniValue(plugin.IniPath(), section, key); };
    EXPECT_EQ(value("gestures", "enabled"), "1");
    EXPECT_EQ(value("gestures.list", "L"), "1");
    EXPECT_EQ(value("gestures.list", "L_keys"), "");
    EXPECT_EQ(value("gestures.list", "D"), "(absent)");
    EXPECT_EQ(value("gestures.list", "enabled"), "(absent)");
    EXPECT_EQ(value("gestures.preview", "wheel_down"), "0");
    EXPECT_EQ(value("gestures.tree", "L"), "(absent)");
}

TEST_F(GesturesDialogTest, AltWGoesToWhere)
{
    ASSERT_NE(OpenGestures(), nullptr);
    ExpectAltWToFocusWhere(gestures, gesturesWhere, useGesturesBox);
}

// The client shows the record's 8-bit texts as they are: Japanese in code
// page 932, English in ASCII, which reads the same in every code page.
TEST_F(WorldwideTest, ThePlugInListReadsInTheDisplayLanguage)
{
    PluginCopy plugin;
    ASSERT_TRUE(plugin.Load());
    PluginInfoRecord info;
    memset(&info, 0, sizeof info);

    EXPECT_EQ(plugin.OnPlugInInfo(&info), 0);

    EXPECT_STREQ(info.name, pluginListName);
    EXPECT_STREQ(info.vendor, pluginListVendor);
    EXPECT_STREQ(info.version, pluginListVersion);
    EXPECT_EQ(std::string(info.description), InCodePage932(ExpectedTexts().description));
}

}  // namespace
