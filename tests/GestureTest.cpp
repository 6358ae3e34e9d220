// Gestures drawn with the right button over the mail list, and what the
// client gets of each: the gesture's action and nothing of the button, or,
// for a click, the button as if the plug-in were not there.
#include "GestureFixture.h"

namespace {

// What a path comes to, as the client sees it.
enum class Outcome {
    nextUnread,  // the next unread message, and nothing of the button
    listUp,      // the selection one up
    listDown,    // the selection one down
    keys,        // the keys of the row typed
    nothing,     // nothing at all
    rightClick,  // the button's press and release, and the context menu
};

struct PathCase {
    const char* name;
    std::vector<Step> steps;
    Outcome outcome;
    WORD key = 0;  // for Outcome::keys
};

std::ostream& operator<<(std::ostream& out, const PathCase& path)
{
    return out << path.name;
}

class DrawnPathTest : public GestureTest, public testing::WithParamInterface<PathCase> {};

TEST_P(DrawnPathTest, TheClientGetsWhatThePathMeans)
{
    const PathCase& path = GetParam();
    Start();
    PressAt(RowPoint(pressedRow));
    for (const Step& step : path.steps) MoveAlong({step});
    Release();
    Play();
    SendSentinel();

    bool click = path.outcome == Outcome::rightClick;
    EXPECT_EQ(StandInNextUnreadCalls(), path.outcome == Outcome::nextUnread ? 1 : 0);
    int selection = path.outcome == Outcome::listUp     ? firstSelection - 1
                    : path.outcome == Outcome::listDown ? firstSelection + 1
                    : click                             ? pressedRow
                                                        : firstSelection;
    EXPECT_EQ(StandInSelectedMessage(), selection);
    for (WPARAM key : {WPARAM{VK_F2}, WPARAM{VK_F3}, WPARAM{VK_F4}, WPARAM{VK_F7}, WPARAM{VK_F8}}) {
        EXPECT_EQ(chain.KeyPresses(key), path.outcome == Outcome::keys && key == path.key ? 1 : 0)
            << "key " << key;
    }
    if (click) {
        // A fresh press, not a double click, and its release, which the
        // list takes from the queue itself.
        EXPECT_EQ(RightButtonMessages(), (std::vector<UINT>{WM_RBUTTONDOWN, WM_CONTEXTMENU}));
        EXPECT_EQ(chain.MouseMessages(WM_RBUTTONDOWN), 1);
        EXPECT_EQ(chain.MouseMessages(WM_RBUTTONUP), 1);
        EXPECT_EQ(StandInContextMenusOpened(), 1);
        POINT menu = StandInLastContextMenuPoint();
        EXPECT_EQ(menu.x, press.x);
        EXPECT_EQ(menu.y, press.y);
    } else {
        // Neither the list nor the client's own hooks.
        EXPECT_EQ(RightButtonMessages(), std::vector<UINT>{}) << "nothing of the button after a gesture";
        EXPECT_EQ(chain.MouseMessages(WM_RBUTTONDOWN) + chain.MouseMessages(WM_RBUTTONDBLCLK), 0);
        EXPECT_EQ(chain.MouseMessages(WM_RBUTTONUP), 0);
        EXPECT_EQ(StandInContextMenusOpened(), 0);
    }
}

// Down and up move the list as the back and forward buttons do; right goes
// to the next unread message; the other five press the fixture's keys.
INSTANTIATE_TEST_SUITE_P(
    Paths, DrawnPathTest,
    testing::Values(
        PathCase{"Left", {{-40, 0}}, Outcome::keys, VK_F2},
        PathCase{"Right", {{40, 0}}, Outcome::nextUnread},
        PathCase{"Up", {{0, -40}}, Outcome::listUp},
        PathCase{"Down", {{0, 40}}, Outcome::listDown},
        PathCase{"DownLeft", {{0, 40}, {-40, 0}}, Outcome::keys, VK_F3},
        PathCase{"DownRight", {{0, 40}, {40, 0}}, Outcome::keys, VK_F4},
        PathCase{"UpLeft", {{0, -40}, {-40, 0}}, Outcome::keys, VK_F7},
        PathCase{"UpRight", {{0, -40}, {40, 0}}, Outcome::keys, VK_F8},
        // Within 8 pixels of the press, wherever the hand shakes.
        PathCase{"JitterIsAClick", {{5, 0}, {-3, 6}, {6, -2}, {-7, -7}}, Outcome::rightClick},
        // Out of the click's reach, but no stroke's length.
        PathCase{"JustUnderAStroke", {{22, 0}}, Outcome::nothing},
        PathCase{"JustOverAStroke", {{25, 0}}, Outcome::nextUnread},
        PathCase{"ExactlyAStroke", {{24, 0}}, Outcome::nextUnread},
        // As far across as down goes across.
        PathCase{"AsFarAcrossAsDownIsAcross", {{30, 30}}, Outcome::nextUnread},
        // The larger movement decides.
        PathCase{"MostlyRightIsRight", {{40, 25}}, Outcome::nextUnread},
        PathCase{"SameStrokeTwiceIsOne", {{0, 30}, {3, 30}}, Outcome::listDown},
        PathCase{"ThreeStrokesAreNoGesture", {{0, 40}, {40, 0}, {0, -40}}, Outcome::nothing},
        PathCase{"LeftRightIsNoGesture", {{-40, 0}, {80, 0}}, Outcome::nothing}),
    [](const testing::TestParamInfo<PathCase>& row) { return std::string(row.param.name); });

TEST_F(GestureTest, APathMayLeaveTheMainWindow)
{
    Start();
    RECT main;
    GetWindowRect(StandInMainWindow(), &main);
    POINT start = RowPoint(pressedRow);
    PressAt(start);
    // Far enough right, at the display's DPI, to end 40 pixels past the edge,
    // in moves long enough that a busy machine sends them all well within
    // the time a gesture may take.
    MoveAlong({{MulDiv(main.right - start.x + Px(40), 96, dpi), 0}}, 16);
    EXPECT_GT(cursor.x, main.right);
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(StandInNextUnreadCalls(), 1);
    EXPECT_EQ(RightButtonMessages(), std::vector<UINT>{});
}

TEST_F(GestureTest, AGestureReleasedRightAfterItsLastMoveOpensNoMenu)
{
    Start();
    POINT start = RowPoint(pressedRow);
    PressAt(start);
    MoveAlong({{0, 30}});
    // The last move and the release in one batch: no time between them.
    POINT end = {cursor.x + Px(40), cursor.y};
    Queue({{end, 0}, {end, MOUSEEVENTF_RIGHTUP}});
    Play();
    SendSentinel();
    EXPECT_EQ(chain.KeyPresses(VK_F4), 1) << "down, then right";
    EXPECT_EQ(chain.MouseMessages(WM_RBUTTONUP), 0);
    EXPECT_EQ(RightButtonMessages(), std::vector<UINT>{});
    EXPECT_EQ(StandInContextMenusOpened(), 0);
}

TEST_F(GestureTest, TwoRightClicksInARowAreTwoFreshClicks)
{
    Start();
    Draw({});
    Draw({});
    EXPECT_EQ(RightButtonMessages(),
              (std::vector<UINT>{WM_RBUTTONDOWN, WM_CONTEXTMENU, WM_RBUTTONDOWN, WM_CONTEXTMENU}));
    EXPECT_EQ(chain.MouseMessages(WM_RBUTTONDBLCLK), 0);
    EXPECT_EQ(StandInContextMenusOpened(), 2);
}

TEST_F(GestureTest, AButtonHeldStillIsARightDragOfTheClient)
{
    Start();
    PressAt(RowPoint(pressedRow));
    Pause(600);  // twice the time that makes a drag
    MoveAlong({{0, 60}});
    Play();
    EXPECT_EQ(StandInRightDragsStarted(), 1);
    EXPECT_EQ(Label(), nullptr) << "no label for a drag";
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(RightButtonMessages().front(), static_cast<UINT>(WM_RBUTTONDOWN));
    EXPECT_EQ(StandInNextUnreadCalls(), 0) << "a drag down is no gesture";
    EXPECT_EQ(StandInSelectedMessage(), pressedRow) << "the dragged message, as the list selects it";
    // The release is the client's: it drops where the button was let go.
    EXPECT_EQ(StandInDropMenusOpened(), 1);
    EXPECT_EQ(StandInLastDropMenuPoint().x, cursor.x);
    EXPECT_EQ(StandInLastDropMenuPoint().y, cursor.y);
}

// The drag comes with the drag time, not much later: a move a little past
// it is the drag's.
TEST_F(GestureTest, AButtonHeldStillForTheDragTimeIsADragRightThen)
{
    Start();
    PressAt(RowPoint(pressedRow));
    Pause(380);
    MoveAlong({{0, 60}});
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(StandInRightDragsStarted(), 1) << "the move was taken for a gesture";
    EXPECT_EQ(StandInSelectedMessage(), pressedRow);
}

// Mouse events sent at once, each with its own time.
void SendStamped(std::vector<std::tuple<POINT, DWORD, DWORD>> events)
{
    std::vector<INPUT> inputs;
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    for (const auto& [point, flags, time] : events) {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(point.x - left, 65536, width) + 1;
        input.mi.dy = MulDiv(point.y - top, 65536, height) + 1;
        input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
        input.mi.time = time;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A gesture may take five seconds, by the input's own times, however soon
// the client takes the input: a release stamped just before them acts, one
// just after does nothing.
TEST_F(GestureTest, AGestureMayTakeFiveSecondsByTheInputsOwnTimes)
{
    Start();
    POINT row = RowPoint(pressedRow);
    MoveCursorTo(row);
    POINT end = {row.x + Px(40), row.y};
    // The one given up first: it starts no guard for the one that acts.
    for (DWORD heldMs : {5100u, 4900u}) {
        int calls = StandInNextUnreadCalls();
        DWORD pressed = GetTickCount();
        SendStamped({{row, MOUSEEVENTF_RIGHTDOWN, pressed}, {end, 0, pressed + 100}});
        // The release alone, once the path is drawn: queued with the move,
        // the two would be merged into one move that carries its time.
        ASSERT_TRUE(PumpUntil([] { return Label() != NULL; })) << "the path did not start";
        SendStamped({{end, MOUSEEVENTF_RIGHTUP, pressed + heldMs}});
        SendSentinel();
        EXPECT_EQ(StandInNextUnreadCalls(), calls + (heldMs < 5000 ? 1 : 0)) << "held " << heldMs << " ms";
        EXPECT_EQ(RightButtonMessages(), std::vector<UINT>{});
        MoveCursorTo(row);
    }
}

// Another program's mouse hook, installed after the plug-in's so that it runs
// first, swallows the next right press that follows a release: the press
// the plug-in gives back for a click.
bool rightReleaseSeen;
bool pressSwallowed;
LRESULT CALLBACK SwallowThePressGivenBack(int code, WPARAM message, LPARAM lParam)
{
    if (code == HC_ACTION && message == WM_RBUTTONUP) rightReleaseSeen = true;
    bool press = message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK;
    if (code == HC_ACTION && press && rightReleaseSeen && !pressSwallowed) {
        pressSwallowed = true;
        return 1;
    }
    return CallNextHookEx(NULL, code, message, lParam);
}

// The click given back never comes, and the input after it is not lost.
TEST_F(GestureTest, APressGivenBackThatAnotherHookTakesLosesNoInputAfterIt)
{
    Start();
    rightReleaseSeen = pressSwallowed = false;
    HHOOK other = SetWindowsHookExA(WH_MOUSE, SwallowThePressGivenBack, NULL, GetCurrentThreadId());
    ASSERT_NE(other, nullptr);
    Draw({});
    EXPECT_TRUE(pressSwallowed) << "the press given back did not come";
    POINT row = RowPoint(pressedRow + 3);
    Queue({{row, MOUSEEVENTF_LEFTDOWN}, {row, MOUSEEVENTF_LEFTUP}});
    Play();
    SendSentinel();
    UnhookWindowsHookEx(other);
    EXPECT_EQ(StandInSelectedMessage(), pressedRow + 3) << "the left click after it was lost";
}

// Each way of giving a gesture up: nothing done, nothing of the right button
// for the client, the label gone.
TEST_F(GestureTest, TheLeftButtonGivesTheGestureUpAndReachesTheList)
{
    Start();
    PressAt(RowPoint(pressedRow));
    MoveAlong({{40, 0}});
    POINT row = RowPoint(pressedRow + 3);
    MoveAlong({{0, MulDiv(row.y - cursor.y, 96, dpi)}});
    Queue({{cursor, MOUSEEVENTF_LEFTDOWN}, {cursor, MOUSEEVENTF_LEFTUP}});
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    EXPECT_EQ(RightButtonMessages(), std::vector<UINT>{});
    EXPECT_EQ(StandInSelectedMessage(), pressedRow + 3) << "the left click selected the row under it";
    EXPECT_EQ(Label(), nullptr);
    int presses = 0;
    for (const ListMouseMessage& message : StandInListMouseMessages())
        presses += message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK;
    EXPECT_EQ(presses, 1) << "the left press reaches the list once";
    EXPECT_EQ(chain.MouseMessages(WM_LBUTTONDOWN) + chain.MouseMessages(WM_LBUTTONDBLCLK), 1)
        << "the client's hooks saw the left press twice";
}

TEST_F(GestureTest, EscGivesTheGestureUp)
{
    Start();
    PressAndDraw({{0, 40}});
    SendKeyChord({VK_ESCAPE});
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(chain.KeyPresses(VK_ESCAPE), 0) << "the Esc was the gesture's";
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    EXPECT_EQ(RightButtonMessages(), std::vector<UINT>{});
    EXPECT_EQ(Label(), nullptr);
}

TEST_F(GestureTest, AGestureHeldForFiveSecondsIsGivenUp)
{
    Start();
    DWORD pressed = GetTickCount();
    PressAndDraw({{0, 40}});
    ASSERT_NE(Label(), nullptr);
    PumpMessagesFor(4000 - (GetTickCount() - pressed));
    EXPECT_NE(Label(), nullptr) << "still drawing after four seconds";
    ASSERT_TRUE(PumpUntil([] { return Label() == NULL; }, 3000)) << "given up after five";
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    EXPECT_EQ(RightButtonMessages(), std::vector<UINT>{});
}

// The client's own box, shown while the button is held and closed by its
// user: it took the capture and the activation, and the gesture ended with
// it; its release does nothing.
VOID CALLBACK CloseTheClientsBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    for (HWND box : ThreadWindowsOfClass("#32770"))
        if (WindowText(box) == "The client's box") PostMessageA(box, WM_COMMAND, IDOK, 0);
    KillTimer(NULL, timer);
}

TEST_F(GestureTest, AClientsBoxShownMidGestureEndsIt)
{
    Start();
    PressAndDraw({{0, 40}});
    ASSERT_NE(Label(), nullptr);
    SetTimer(NULL, 0, 400, CloseTheClientsBox);
    MessageBoxA(StandInMainWindow(), "Opening the folder failed.", "The client's box", MB_OK);
    EXPECT_EQ(Label(), nullptr) << "the label outlived the gesture";
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(StandInSelectedMessage(), firstSelection) << "the gesture acted after the box";
    EXPECT_EQ(RightButtonMessages(), std::vector<UINT>{});
}

// The client takes the capture back: the plug-in gives the gesture up at
// once, and an Esc typed meanwhile is the list's.
TEST_F(GestureTest, TheClientTakingTheCaptureBackEndsTheGesture)
{
    Start();
    PressAndDraw({{0, 40}});
    ASSERT_NE(Label(), nullptr);
    ReleaseCapture();
    EXPECT_TRUE(PumpUntil([] { return Label() == NULL; }, 1000)) << "the label stayed";
    int escapes = chain.KeyPresses(VK_ESCAPE);
    SendKeyChord({VK_ESCAPE});
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(chain.KeyPresses(VK_ESCAPE), escapes + 1) << "the Esc was swallowed";
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
}

TEST_F(GestureTest, TheLabelShowsTheStrokesAndTheRoleWithoutTakingTheActivation)
{
    Start();
    PressAndDraw({{0, 40}});
    HWND label = Label();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(IsWindowVisible(label));
    std::wstring down = Japanese() ? L"↓ 戻るボタンの動き" : L"↓ Move like the back button";
    EXPECT_EQ(WideWindowText(label), down);
    MoveAlong({{40, 0}});
    Play();
    EXPECT_EQ(WideWindowText(label), Japanese() ? L"↓→ キーを押す: F4" : L"↓→ Press keys: F4");
    MoveAlong({{0, -40}});
    Play();
    EXPECT_EQ(WideWindowText(label), Japanese() ? L"↓→↑ なし" : L"↓→↑ Nothing");
    LONG exStyle = GetWindowLongW(label, GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TRANSPARENT);
    EXPECT_EQ(GetForegroundWindow(), StandInMainWindow());
    EXPECT_EQ(GetActiveWindow(), StandInMainWindow());
    RECT rect;
    GetWindowRect(label, &rect);
    EXPECT_GT(rect.left, cursor.x) << "beside the cursor";
    EXPECT_GT(rect.top, cursor.y);
    Release();
    Play();
    DWORD released = GetTickCount();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(label); }, 2000));
    EXPECT_LT(GetTickCount() - released, 500u);
}

// Each stroke to the left shows as its own arrow.
TEST_F(GestureTest, TheLabelShowsEachStrokeToTheLeftAsItsArrow)
{
    struct LabelCase {
        std::vector<Step> steps;
        const wchar_t* japanese;
        const wchar_t* english;
    };
    const LabelCase cases[] = {
        {{{-40, 0}}, L"← キーを押す: F2", L"← Press keys: F2"},
        {{{0, 40}, {-40, 0}}, L"↓← キーを押す: F3", L"↓← Press keys: F3"},
        {{{0, -40}, {-40, 0}}, L"↑← キーを押す: F7", L"↑← Press keys: F7"},
    };
    Start();
    for (const LabelCase& row : cases) {
        PressAt(RowPoint(pressedRow));
        for (const Step& step : row.steps) MoveAlong({step});
        Play();
        ASSERT_NE(Label(), nullptr);
        EXPECT_EQ(WideWindowText(Label()), Japanese() ? row.japanese : row.english);
        SendKeyChord({VK_ESCAPE});
        Release();
        Play();
        SendSentinel();
    }
}

// The main window leaves the front while the gesture is drawn: no label
// shows, and the release does nothing, as over another window.
TEST_F(GestureTest, AGestureWhoseMainWindowLeftTheFrontDoesNothing)
{
    Start();
    PressAndDraw({{0, 40}});
    ASSERT_NE(Label(), nullptr);
    HWND other = CreateOtherTopLevelWindow();
    BringToFront(other);
    MoveAlong({{0, 20}});
    Play();
    HWND label = Label();
    EXPECT_TRUE(label == NULL || !IsWindowVisible(label)) << "the label showed over another window";
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(StandInSelectedMessage(), firstSelection) << "the gesture acted";
    DestroyWindow(other);
}

// Windows made on the thread while it is installed.
class WindowsMade {
public:
    WindowsMade() { hook = SetWindowsHookExW(WH_CBT, Count, NULL, GetCurrentThreadId()); }
    ~WindowsMade() { UnhookWindowsHookEx(hook); }
    int Count() const { return made; }

private:
    static LRESULT CALLBACK Count(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND) {
            // The client's context menus are windows too.
            const wchar_t* className = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->lpszClass;
            if (!IS_INTRESOURCE(className) || reinterpret_cast<ULONG_PTR>(className) != 0x8000) ++made;
        }
        return CallNextHookEx(NULL, code, wParam, lParam);
    }
    static inline int made = 0;
    HHOOK hook;
};

// The label is there, hidden, from the start: no press makes a window, and
// each gesture shows the same label.
TEST_F(GestureTest, NoPressMakesAWindow)
{
    Start();
    HWND label = LabelWindow();
    ASSERT_NE(label, nullptr) << "no label made at the start";
    EXPECT_FALSE(IsWindowVisible(label));
    WindowsMade made;
    Draw({});
    Draw({{0, 40}});
    Draw({});
    EXPECT_EQ(made.Count(), 0) << "a right press made a window";
    EXPECT_EQ(LabelWindow(), label);
    EXPECT_EQ(StandInContextMenusOpened(), 2) << "the clicks were given back";
}

// The client destroyed the label (as it goes with its owner): the next
// gesture has one again, made outside the hooks, holding the capture.
TEST_F(GestureTest, ALabelThatWentIsMadeAgainForTheNextGesture)
{
    Start();
    ASSERT_NE(LabelWindow(), nullptr);
    DestroyWindow(LabelWindow());
    PressAndDraw({{0, 40}});
    HWND label = Label();
    ASSERT_NE(label, nullptr) << "no label for the gesture";
    EXPECT_EQ(GetCapture(), label);
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(StandInSelectedMessage(), firstSelection + 1) << "the gesture Down";
}

TEST_F(GestureTest, AClickNeedsNoLabel)
{
    Start();
    PressAndDraw({{4, 4}});
    HWND label = Label();
    EXPECT_TRUE(label == NULL || !IsWindowVisible(label));
    Release();
    Play();
    SendSentinel();
}

// The right button stays the client's wherever gestures do not apply.
TEST_F(GestureTest, WithGesturesOffTheButtonIsUntouched)
{
    Set("gestures", "enabled", "0");
    Start();
    Draw({{0, 40}});
    EXPECT_EQ(StandInSelectedMessage(), pressedRow) << "the list's own right click selects";
    EXPECT_EQ(RightButtonMessages().front(), static_cast<UINT>(WM_RBUTTONDOWN));
    EXPECT_EQ(Label(), nullptr);
}

TEST_F(GestureTest, OverAnotherWindowTheButtonIsUntouched)
{
    Start();
    HWND other = CreateOtherTopLevelWindow();
    BringToFront(other);
    WindowMessageCounter counter(other);
    RECT rect;
    GetWindowRect(other, &rect);
    PressAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    MoveAlong({{0, 40}});
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(counter.Count(WM_RBUTTONDOWN), 1);
    EXPECT_EQ(counter.Count(WM_RBUTTONUP), 1);
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    DestroyWindow(other);
}

TEST_F(GestureTest, OverTheMainWindowBehindAnotherTheButtonIsUntouched)
{
    Start();
    HWND other = CreateOtherTopLevelWindow();
    BringToFront(other);
    Draw({{0, 40}});
    EXPECT_EQ(StandInSelectedMessage(), pressedRow) << "the list's own right click selects";
    EXPECT_EQ(RightButtonMessages().front(), static_cast<UINT>(WM_RBUTTONDOWN));
    DestroyWindow(other);
}

}  // namespace
