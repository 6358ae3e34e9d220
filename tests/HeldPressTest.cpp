// A right press held back, then given back or swallowed, as a window of the
// client sees it come: where, marked as the plug-in's, as a fresh press or
// a double click, with its release or without.
#include "NavigationFixture.h"
#include "input/HeldPress.h"

#include <vector>

namespace {

struct Arrived {
    UINT message;
    POINT at;  // in the window
    bool marked;
};

std::vector<Arrived> arrived;

LRESULT CALLBACK RecordingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK || message == WM_RBUTTONUP)
        arrived.push_back({message, {LOWORD(lParam), HIWORD(lParam)}, GetMessageExtraInfo() != 0});
    if (message == WM_CONTEXTMENU) return 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

// What happens to the press once it is held.
enum class Ending { click, drag, drop };

struct HeldPressCase {
    const char* name;
    bool clickedThereJustBefore;  // a click of the user's at the point, which the next press would double
    Ending ending;
    std::vector<UINT> messages;   // that the window gets after the user's own click, if any
    std::vector<bool> marked;
};

const HeldPressCase heldPressCases[] = {
    {"AClickIsGivenBackWhole", false, Ending::click, {WM_RBUTTONDOWN, WM_RBUTTONUP}, {true, true}},
    {"AClickGivenBackAfterAnotherIsAFreshPress", true, Ending::click, {WM_RBUTTONDOWN, WM_RBUTTONUP},
     {true, true}},
    {"ADragGivesBackThePressAndTheReleaseIsTheUsers", false, Ending::drag, {WM_RBUTTONDOWN, WM_RBUTTONUP},
     {true, false}},
    {"ADroppedPressSwallowsItsRelease", false, Ending::drop, {}, {}},
};

class HeldPressTest : public NavigationTest, public testing::WithParamInterface<HeldPressCase> {
protected:
    void SetUp() override
    {
        NavigationTest::SetUp();
        WNDCLASSA windowClass = {};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = RecordingWindowProc;
        windowClass.hInstance = GetModuleHandleA(NULL);
        windowClass.lpszClassName = "HeldPressTestWindow";
        RegisterClassA(&windowClass);
        window = CreateWindowExA(0, "HeldPressTestWindow", "held press", WS_POPUP | WS_VISIBLE, 100, 100, 300,
                                 200, NULL, NULL, GetModuleHandleA(NULL), NULL);
        ASSERT_NE(window, nullptr);
        BringToFront(window);
        arrived.clear();
    }
    void TearDown() override
    {
        EndHeldPress();
        DestroyWindow(window);
        NavigationTest::TearDown();
    }

    POINT InWindow(int x, int y) const
    {
        POINT point = {x, y};
        ClientToScreen(window, &point);
        return point;
    }

    // A press of the user's at the point, as the hook hands it on.
    InputEvent PressAt(POINT at) const
    {
        InputEvent press = {};
        press.what = InputKind::button;
        press.button = MouseButton::right;
        press.down = true;
        press.at = at;
        press.window = window;
        return press;
    }

    static bool StopAtTheFirstTick() { return false; }

    HWND window = NULL;
};

TEST_P(HeldPressTest, ComesToTheWindowAsItsEndingSays)
{
    const HeldPressCase& row = GetParam();
    POINT at = InWindow(120, 80);
    MoveCursorTo(at);
    if (row.clickedThereJustBefore) {
        SendMouseEventsAt({{at, MOUSEEVENTF_RIGHTDOWN}, {at, MOUSEEVENTF_RIGHTUP}});
        ASSERT_TRUE(PumpUntil([] { return arrived.size() == 2; })) << "the user's click did not come";
        arrived.clear();
    }
    InputEvent press = PressAt(at);
    HoldPress(press, NULL, StopAtTheFirstTick, 16);
    EXPECT_EQ(heldPress.state, PressState::held);
    switch (row.ending) {
    case Ending::click: GiveBackHeldPress(true); break;
    case Ending::drag: GiveBackHeldPress(false); break;
    case Ending::drop: DropHeldPress(); break;
    }
    if (row.ending != Ending::click) SendMouseEventsAt({{at, MOUSEEVENTF_RIGHTUP}});
    SendSentinel();

    std::vector<UINT> messages;
    std::vector<bool> marked;
    for (const Arrived& message : arrived) {
        messages.push_back(message.message);
        marked.push_back(message.marked);
        EXPECT_EQ(message.at.x, 120) << "where it was pressed";
        EXPECT_EQ(message.at.y, 80) << "where it was pressed";
    }
    EXPECT_EQ(messages, row.messages);
    EXPECT_EQ(marked, row.marked);
    EXPECT_EQ(heldPress.state, PressState::none) << "the button is free once its release has come";
}

INSTANTIATE_TEST_SUITE_P(Endings, HeldPressTest, testing::ValuesIn(heldPressCases),
                         [](const testing::TestParamInfo<HeldPressCase>& row) { return row.param.name; });

}  // namespace
