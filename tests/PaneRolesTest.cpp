// Each pane its own roles: an input over the folder tree, the mail list or
// the preview does what that pane gives it, or what it does anywhere in the
// main window; a pane's keys go to that pane. The built plug-in, with its
// settings file, and real input.
#include "GestureFixture.h"

#include <commctrl.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Kind { middle, backButton, tiltRight, gestureRight };
enum class Over { tree, list, preview, elsewhere };

const char* const kindNames[] = {"Middle", "BackButton", "TiltRight", "GestureRight"};
const char* const overNames[] = {"Tree", "List", "Preview", "Elsewhere"};
// The keys of the inputs in the settings file, and of the panes' sections.
const char* const kindKeys[] = {"middle", "back", "tilt_right", "R"};
const char* const paneSuffixes[] = {".tree", ".list", ".preview"};

// The windows the client's keys may come to, by name.
struct KeyWitness {
    const char* name;
    HWND (*window)();
};
const KeyWitness keyWitnesses[] = {
    {"tree", StandInFolderTree},
    {"list", StandInMailList},
    {"preview", StandInPreview},
    {"search box", StandInSearchBox},
};

class PaneRolesTest : public GestureTest {
protected:
    void SetUp() override
    {
        GestureTest::SetUp();
        // Anywhere: the middle button, the tilt and the right stroke go to
        // the next unread message; the back button moves the list down.
        Set("buttons", "tilt_right", "1");
        SetFocus(StandInMailList());
    }

    // A pane's own role for the input: press the keys.
    void GivePaneKeys(Kind kind, Over pane, const char* keys)
    {
        std::string section = std::string(IsButton(kind) ? "buttons" : "gestures") +
                              paneSuffixes[static_cast<int>(pane)];
        Set(section.c_str(), kindKeys[static_cast<int>(kind)], "4");
        Set(section.c_str(), (std::string(kindKeys[static_cast<int>(kind)]) + "_keys").c_str(), keys);
    }

    static bool IsButton(Kind kind) { return kind != Kind::gestureRight; }

    // A point over the place: inside the pane's window, or over the search
    // box, which is the main window's but no pane.
    POINT PointOver(Over over) const
    {
        if (over == Over::list) return RowPoint(pressedRow);
        HWND window = over == Over::tree      ? StandInFolderTree()
                      : over == Over::preview ? StandInPreview()
                                              : StandInSearchBox();
        RECT rect;
        GetWindowRect(window, &rect);
        return {(rect.left + rect.right) / 2 - Px(20), (rect.top + rect.bottom) / 2};
    }

    // The input, once, over the point.
    void Send(Kind kind, POINT at)
    {
        switch (kind) {
        case Kind::middle: MoveCursorTo(at); SendMiddleClicks(1); break;
        case Kind::backButton: MoveCursorTo(at); SendSideClick(XBUTTON1); break;
        case Kind::tiltRight: MoveCursorTo(at); SendTilt(WHEEL_DELTA); break;
        case Kind::gestureRight:
            PressAt(at);
            MoveAlong({{60, 0}});
            Release();
            Play();
            break;
        }
    }

    // Everything the input made has been taken: the keys it typed were sent
    // while it was taken, before the first sentinel went through, and so
    // come before the second.
    void Settle()
    {
        SendSentinel();
        SendSentinel();
    }

    // Records, from now on, which window took the first press of the key:
    // the one with the focus when it came.
    void WatchForKey(WPARAM key)
    {
        for (const KeyWitness& witness : keyWitnesses)
            watchers.emplace_back(std::make_unique<WindowObserver>(
                witness.window(), [this, key, name = witness.name](HWND, UINT message, WPARAM wParam, LPARAM) {
                    if (message == WM_KEYDOWN && wParam == key && keysCameTo.empty()) keysCameTo = name;
                }));
    }

    std::string keysCameTo;
    std::vector<std::unique_ptr<WindowObserver>> watchers;
};

// What the client got of one input.
struct Got {
    int nextUnread;
    int listMoved;           // rows the selection moved down
    std::string keysCameTo;  // the window that had the focus when the keys came, or ""

    bool operator==(const Got&) const = default;
};

void PrintTo(const Got& got, std::ostream* out)
{
    *out << "{next unread " << got.nextUnread << ", list moved " << got.listMoved << ", keys to \""
         << got.keysCameTo << "\"}";
}

struct PaneCase {
    Kind kind;
    Over over;
    bool paneHasItsOwn;  // each of the three panes gives the input keys of its own
};

// Anywhere's role, or the pane's keys in the pane's window: F9 for the tree
// and the list, Space for the preview, which pages.
Got Expected(const PaneCase& row)
{
    if (row.paneHasItsOwn && row.over != Over::elsewhere)
        return {0, 0, keyWitnesses[static_cast<int>(row.over)].name};
    if (row.kind == Kind::backButton) return {0, 1, ""};
    return {1, 0, ""};
}

class EachPlaceTest : public PaneRolesTest, public testing::WithParamInterface<PaneCase> {};

TEST_P(EachPlaceTest, DoesWhatThePaneUnderTheCursorGivesIt)
{
    const PaneCase& row = GetParam();
    if (row.paneHasItsOwn) {
        GivePaneKeys(row.kind, Over::tree, "F9");
        GivePaneKeys(row.kind, Over::list, "F9");
        GivePaneKeys(row.kind, Over::preview, "Space");
    }
    Start();
    ASSERT_EQ(GetFocus(), StandInMailList()) << "the list has the focus at first";
    WPARAM key = row.over == Over::preview ? VK_SPACE : VK_F9;
    WatchForKey(key);
    int selected = StandInSelectedMessage();

    Send(row.kind, PointOver(row.over));
    Settle();

    Got got = {StandInNextUnreadCalls(), StandInSelectedMessage() - selected, keysCameTo};
    EXPECT_EQ(got, Expected(row));
    if (Expected(row).keysCameTo == "preview") {
        EXPECT_EQ(StandInPreviewPages(), 1) << "Space pages the preview";
        EXPECT_EQ(GetFocus(), StandInPreview()) << "the pane keeps the focus";
    }
}

std::vector<PaneCase> EveryPlaceOfEveryKind()
{
    std::vector<PaneCase> rows;
    for (Kind kind : {Kind::middle, Kind::backButton, Kind::tiltRight, Kind::gestureRight})
        for (Over over : {Over::tree, Over::list, Over::preview, Over::elsewhere})
            for (bool own : {true, false}) rows.push_back({kind, over, own});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Places, EachPlaceTest, testing::ValuesIn(EveryPlaceOfEveryKind()),
                         [](const testing::TestParamInfo<PaneCase>& row) {
                             return std::string(kindNames[static_cast<int>(row.param.kind)]) + "Over" +
                                    overNames[static_cast<int>(row.param.over)] +
                                    (row.param.paneHasItsOwn ? "WithItsOwn" : "AsAnywhere");
                         });

// The client's folder tree, left of the list and the preview, has its inbox
// selected, and the client gives it to the plug-in with its other windows.
TEST_F(PaneRolesTest, TheClientsFolderTreeHasItsInboxSelected)
{
    HTREEITEM selected = reinterpret_cast<HTREEITEM>(
        SendMessageA(StandInFolderTree(), TVM_GETNEXTITEM, TVGN_CARET, 0));
    ASSERT_NE(selected, nullptr);
    char text[32] = "";
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = selected;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(StandInFolderTree(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, "Inbox");
    RECT tree, list;
    GetWindowRect(StandInFolderTree(), &tree);
    GetWindowRect(StandInMailList(), &list);
    EXPECT_LE(tree.right, list.left) << "left of the list";
}

// The middle button acts at its release: pressed over the list and released
// over the preview, it does what the preview gives it.
TEST_F(PaneRolesTest, TheMiddleButtonActsInThePaneOfItsRelease)
{
    GivePaneKeys(Kind::middle, Over::list, "F9");
    GivePaneKeys(Kind::middle, Over::preview, "Space");
    Start();
    MoveCursorTo(PointOver(Over::list));
    SendMiddleButtonDown();
    POINT preview = PointOver(Over::preview);
    SendMouseEventsAt({{preview, 0}, {preview, MOUSEEVENTF_MIDDLEUP}});
    Settle();

    EXPECT_EQ(StandInPreviewPages(), 1);
    EXPECT_EQ(GetFocus(), StandInPreview());
}

// A side button acts at its press: pressed over the list and released over
// the preview, it does what the list gives it.
TEST_F(PaneRolesTest, ASideButtonActsInThePaneOfItsPress)
{
    GivePaneKeys(Kind::backButton, Over::list, "F9");
    GivePaneKeys(Kind::backButton, Over::preview, "Space");
    Start();
    WatchForKey(VK_F9);
    MoveCursorTo(PointOver(Over::list));
    SendSideButtonDown(XBUTTON1);
    POINT preview = PointOver(Over::preview);
    SendMouseEventsAt({{preview, 0}});
    SendSideButtonUp(XBUTTON1);
    Settle();

    EXPECT_EQ(keysCameTo, "list");
    EXPECT_EQ(StandInPreviewPages(), 0);
}

// A gesture acts where it was pressed, wherever its path went, and the label
// names the role of that pane.
TEST_F(PaneRolesTest, AGestureActsInThePaneOfItsPressAndItsLabelSaysSo)
{
    Set("gestures.list", "D", "4");
    Set("gestures.list", "D_keys", "F9");
    Set("gestures.preview", "D", "4");
    Set("gestures.preview", "D_keys", "Space");
    Start();
    WatchForKey(VK_F9);
    RECT list;
    GetWindowRect(StandInMailList(), &list);
    POINT nearTheBottom = {PointOver(Over::list).x, list.bottom - Px(20)};
    POINT preview = PointOver(Over::preview);
    PressAt(nearTheBottom);
    MoveAlong({{0, MulDiv(preview.y - nearTheBottom.y, 96, dpi)}});
    Play();
    ASSERT_TRUE(PumpUntil([] { return Label() != NULL; })) << "no label";
    EXPECT_EQ(WideWindowText(Label()), Japanese() ? L"↓ キーを押す: F9" : L"↓ Press keys: F9")
        << "the label names the list's role";
    EXPECT_EQ(WindowFromPoint(cursor), StandInPreview()) << "released over the preview";
    Release();
    Play();
    Settle();

    EXPECT_EQ(keysCameTo, "list");
    EXPECT_EQ(StandInPreviewPages(), 0);
    EXPECT_EQ(StandInSelectedMessage(), firstSelection) << "not the back button's move of anywhere";
}

// While held, the back button repeats in the role of the pane under the
// cursor at each step: the list moves, then the preview pages; over a pane
// where a press does nothing, the repeat ends, and stays ended.
TEST_F(PaneRolesTest, TheRepeatFollowsThePaneUnderTheCursor)
{
    Set("buttons", "repeat", "1");
    GivePaneKeys(Kind::backButton, Over::preview, "Space");
    Set("buttons.tree", "back", "0");
    Start();
    int selected = StandInSelectedMessage();
    MoveCursorTo(PointOver(Over::list));
    SendSideButtonDown(XBUTTON1);
    ASSERT_TRUE(PumpUntil([&] { return StandInSelectedMessage() - selected >= 2; }, 10000))
        << "the list moves while the button is held";
    MoveCursorTo(PointOver(Over::preview));
    int movedInTheList = StandInSelectedMessage() - selected;
    EXPECT_TRUE(PumpUntil([] { return StandInPreviewPages() >= 2; }, 10000)) << "the preview pages";
    EXPECT_LE(StandInSelectedMessage() - selected, movedInTheList + 1) << "the list stops";

    MoveCursorTo(PointOver(Over::tree));
    PumpMessagesFor(800);  // more than two steps of the repeat
    int pagesOverTheTree = StandInPreviewPages();
    int rowOverTheTree = StandInSelectedMessage();
    MoveCursorTo(PointOver(Over::list));
    PumpMessagesFor(800);
    SendSideButtonUp(XBUTTON1);
    Settle();

    EXPECT_EQ(StandInPreviewPages(), pagesOverTheTree) << "ended over the tree";
    EXPECT_EQ(StandInSelectedMessage(), rowOverTheTree) << "not again over the list until pressed again";
}

// A client that gives no folder tree: over the tree, inputs do what they do
// anywhere.
TEST_F(PaneRolesTest, WithoutATreeFromTheClientTheTreeIsAnywhere)
{
    StandInGiveNoFolderTree(true);
    GivePaneKeys(Kind::middle, Over::tree, "F9");
    Start();
    WatchForKey(VK_F9);

    Send(Kind::middle, PointOver(Over::tree));
    Settle();

    EXPECT_EQ(StandInNextUnreadCalls(), 1);
    EXPECT_EQ(keysCameTo, "");
}

// A pane the client makes anew is found: its old window is gone, and the
// client is asked again.
TEST_F(PaneRolesTest, APaneMadeAnewIsFound)
{
    GivePaneKeys(Kind::middle, Over::preview, "Space");
    Start();
    StandInRemakePreview();

    Send(Kind::middle, PointOver(Over::preview));
    Settle();

    EXPECT_EQ(StandInPreviewPages(), 1);
    EXPECT_EQ(GetFocus(), StandInPreview());
    EXPECT_EQ(StandInNextUnreadCalls(), 0);
}

// Keys given anywhere go to the focus, over a pane too: the pane does not
// take it.
TEST_F(PaneRolesTest, KeysGivenAnywhereGoToTheFocus)
{
    Set("buttons", "middle", "4");
    Set("buttons", "middle_keys", "F9");
    Set("buttons.tree", "back", "1");  // a pane's role of another input
    Start();
    WatchForKey(VK_F9);

    Send(Kind::middle, PointOver(Over::tree));
    Settle();

    EXPECT_EQ(keysCameTo, "list");
    EXPECT_EQ(GetFocus(), StandInMailList());
}

}  // namespace
