// The wheel rolled, and the left button clicked, while the right button is
// held over the mail list: each notch acts at once, and the hold is then
// the wheel's, whose release gives the client nothing. By default the wheel
// down moves the list as the back button does (one down), the wheel up as
// the forward button (one up), and the left click does nothing.
#include "GestureFixture.h"

#include <functional>

namespace {

const int notch = WHEEL_DELTA;

class WheelHoldTest : public GestureTest {
public:
    // The steps of a right click or a drag: the list selects the row pressed.
    static constexpr int toThePressedRow = pressedRow - firstSelection;

    void Press() { PressAt(RowPoint(pressedRow)); }
    void Move(Step step) { MoveAlong({step}); }
    void Roll(int delta, int times = 1)
    {
        for (int time = 0; time < times; ++time) Queue({{cursor, MOUSEEVENTF_WHEEL, delta}});
    }
    void LeftClick() { Queue({{cursor, MOUSEEVENTF_LEFTDOWN}, {cursor, MOUSEEVENTF_LEFTUP}}); }
    void Let() { Release(); }
    // The release and a notch of the wheel still spinning, sent at once.
    void LetGoWhileRolling(int delta) { Queue({{cursor, MOUSEEVENTF_RIGHTUP}, {cursor, MOUSEEVENTF_WHEEL, delta}}); }
    void Wait(DWORD ms) { Pause(ms); }

    // What the client got of it.
    int Steps() const { return StandInSelectedMessage() - firstSelection; }
    int WheelPassedOn() const { return chain.MouseMessages(WM_MOUSEWHEEL); }
    static int LeftPressesOfTheList()
    {
        int presses = 0;
        for (const ListMouseMessage& message : StandInListMouseMessages())
            presses += message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK;
        return presses;
    }
    bool RightButtonReachedTheClient() const
    {
        return !RightButtonMessages().empty() || chain.MouseMessages(WM_RBUTTONDOWN) > 0 ||
               chain.MouseMessages(WM_RBUTTONUP) > 0 || chain.MouseMessages(WM_RBUTTONDBLCLK) > 0;
    }
};

// A value of the settings file, written before the start.
struct Setting {
    const char* section;
    const char* key;
    const char* value;
};

// What became of the wheel that was not the plug-in's.
enum class Wheel {
    swallowed,       // none of it reached the client
    scrollsTheList,  // the list under the cursor got it
    passedOn,        // the client's hooks got it, after the plug-in's
};

// A sequence of real input and what the client got of it.
struct HoldCase {
    const char* name;
    std::vector<Setting> settings = {};
    std::function<void(WheelHoldTest&)> play;  // the input, from the press to the release
    int steps = 0;                             // the selection moved by, down positive
    int nextUnread = 0;
    Wheel wheel = Wheel::swallowed;
    bool rightButtonOfTheClient = false;  // the press came back: a click with its menu, or a drag
    int contextMenus = 0;
    int drags = 0;
    int leftClicks = 0;  // left presses that reached the list, and releases the client's hooks got
    int f9Presses = 0;   // keys of the left click's role, where it has one
};

std::ostream& operator<<(std::ostream& out, const HoldCase& row)
{
    return out << row.name;
}

class HoldSequenceTest : public WheelHoldTest, public testing::WithParamInterface<HoldCase> {};

TEST_P(HoldSequenceTest, TheClientGetsWhatTheHoldMeans)
{
    const HoldCase& row = GetParam();
    for (const Setting& setting : row.settings) Set(setting.section, setting.key, setting.value);
    Start();
    row.play(*this);
    Play();
    SendSentinel();

    EXPECT_EQ(Steps(), row.steps);
    EXPECT_EQ(StandInNextUnreadCalls(), row.nextUnread);
    switch (row.wheel) {
    case Wheel::swallowed:
        EXPECT_EQ(WheelPassedOn(), 0) << "the client's hooks got the wheel";
        EXPECT_EQ(StandInListWheelDelta(), 0) << "the list got the wheel";
        break;
    case Wheel::scrollsTheList: EXPECT_NE(StandInListWheelDelta(), 0) << "the list did not get the wheel"; break;
    case Wheel::passedOn: EXPECT_GT(WheelPassedOn(), 0) << "the client's hooks did not get the wheel"; break;
    }
    EXPECT_EQ(RightButtonReachedTheClient(), row.rightButtonOfTheClient);
    EXPECT_EQ(StandInContextMenusOpened(), row.contextMenus);
    EXPECT_EQ(StandInRightDragsStarted(), row.drags);
    EXPECT_EQ(LeftPressesOfTheList(), row.leftClicks);
    EXPECT_EQ(chain.MouseMessages(WM_LBUTTONUP), row.leftClicks);
    EXPECT_EQ(chain.KeyPresses(VK_F9), row.f9Presses);
    EXPECT_EQ(chain.KeyPresses(VK_F2) + chain.KeyPresses(VK_F3) + chain.KeyPresses(VK_F4) +
                  chain.KeyPresses(VK_F7) + chain.KeyPresses(VK_F8),
              0)
        << "a gesture's keys";
    EXPECT_TRUE(PumpUntil([] { return Label() == NULL; }, 1000)) << "the label stayed";
    EXPECT_EQ(GetCapture(), nullptr);
}

const int toThePressedRow = WheelHoldTest::toThePressedRow;

INSTANTIATE_TEST_SUITE_P(
    Sequences, HoldSequenceTest,
    testing::Values(
        HoldCase{.name = "NotchesDown",
                 .play = [](WheelHoldTest& hold) { hold.Press(); hold.Roll(-notch, 3); hold.Let(); },
                 .steps = 3},
        HoldCase{.name = "NotchesBeforeAndAfterMovingEightPixels",
                 .play =
                     [](WheelHoldTest& hold) {
                         hold.Press();
                         hold.Roll(-notch);
                         hold.Move({8, 0});
                         hold.Roll(-notch);
                         hold.Let();
                     },
                 .steps = 2},
        // Right would go to the next unread message: the wheel wins.
        HoldCase{.name = "NotchesMixedWithAStrokeDrawn",
                 .play =
                     [](WheelHoldTest& hold) {
                         hold.Press();
                         hold.Roll(-notch);
                         hold.Move({40, 0});
                         hold.Roll(-notch);
                         hold.Let();
                     },
                 .steps = 2},
        HoldCase{.name = "HighResolutionDeltasMakeANotch",
                 .play = [](WheelHoldTest& hold) { hold.Press(); hold.Roll(-notch / 4, 4); hold.Let(); },
                 .steps = 1},
        HoldCase{.name = "OneMessageOfTwoNotchesIsTwoSteps",
                 .play = [](WheelHoldTest& hold) { hold.Press(); hold.Roll(-2 * notch); hold.Let(); },
                 .steps = 2},
        // Half a notch down is dropped when the wheel turns.
        HoldCase{.name = "UpAndDownInOneHold",
                 .play =
                     [](WheelHoldTest& hold) {
                         hold.Press();
                         hold.Roll(-notch, 3);
                         hold.Roll(-notch / 2);
                         hold.Roll(notch / 2, 2);
                         hold.Let();
                     },
                 .steps = 2},
        // Every notch acts, far within the guard of the action.
        HoldCase{.name = "TwentyNotchesInASecond",
                 .settings = {{"gestures", "wheel_down", "1"}},
                 .play =
                     [](WheelHoldTest& hold) {
                         hold.Press();
                         for (int step = 0; step < 20; ++step) {
                             hold.Roll(-notch);
                             hold.Wait(40);
                         }
                         hold.Let();
                     },
                 .nextUnread = 20},
        // No drag after the drag time, nor a time-out after the gesture's.
        HoldCase{.name = "EightSecondsHeldWithNotches",
                 .play =
                     [](WheelHoldTest& hold) {
                         hold.Press();
                         hold.Roll(-notch);
                         hold.Wait(6000);
                         hold.Roll(-notch);
                         hold.Wait(2000);
                         hold.Roll(notch);
                         hold.Let();
                     },
                 .steps = 1},
        HoldCase{.name = "LessThanANotchThenTheRelease",
                 .play = [](WheelHoldTest& hold) { hold.Press(); hold.Roll(-notch / 2); hold.Let(); }},
        // The wheel up is the window's, and the release is a click's.
        HoldCase{.name = "ADirectionWithoutARoleIsTheWindows",
                 .settings = {{"gestures", "wheel_up", "0"}},
                 .play = [](WheelHoldTest& hold) { hold.Press(); hold.Roll(notch); hold.Let(); },
                 .steps = toThePressedRow,
                 .wheel = Wheel::scrollsTheList,
                 .rightButtonOfTheClient = true,
                 .contextMenus = 1},
        // The other direction still acts, and the hold is the wheel's.
        HoldCase{.name = "OnlyTheDirectionWithoutARoleIsTheWindows",
                 .settings = {{"gestures", "wheel_up", "0"}},
                 .play =
                     [](WheelHoldTest& hold) {
                         hold.Press();
                         hold.Roll(notch);
                         hold.Roll(-notch);
                         hold.Let();
                     },
                 .steps = 1,
                 .wheel = Wheel::scrollsTheList},
        // The list's moves are off: the hold is the wheel's all the same.
        HoldCase{.name = "ARoleSwitchedOffMovesNothing",
                 .settings = {{"main", "send_updown", "0"}},
                 .play = [](WheelHoldTest& hold) { hold.Press(); hold.Roll(-notch); hold.Let(); }},
        // Held still for the drag time first: the drag, and the wheel while
        // dragging, are the client's.
        HoldCase{.name = "AStillHoldBeforeTheFirstNotchIsTheClientsDrag",
                 .play =
                     [](WheelHoldTest& hold) {
                         hold.Press();
                         hold.Wait(500);
                         hold.Move({0, 40});
                         hold.Roll(-notch);
                         hold.Let();
                     },
                 .steps = toThePressedRow,
                 .wheel = Wheel::scrollsTheList,
                 .rightButtonOfTheClient = true,
                 .drags = 1},
        HoldCase{.name = "TheWheelRightAfterTheReleaseIsSwallowed",
                 .play =
                     [](WheelHoldTest& hold) {
                         hold.Press();
                         hold.Roll(-notch);
                         hold.LetGoWhileRolling(-notch);
                     },
                 .steps = 1},
        HoldCase{.name = "TheWheelLaterAfterTheReleaseIsTheWindows",
                 .play =
                     [](WheelHoldTest& hold) {
                         hold.Press();
                         hold.Roll(-notch);
                         hold.Let();
                         hold.Wait(400);
                         hold.Roll(-notch);
                     },
                 .steps = 1,
                 .wheel = Wheel::scrollsTheList},
        // Only after a hold that was the wheel's.
        HoldCase{.name = "TheWheelRightAfterAClickIsTheWindows",
                 .play = [](WheelHoldTest& hold) { hold.Press(); hold.LetGoWhileRolling(-notch); },
                 .steps = toThePressedRow,
                 .wheel = Wheel::passedOn,
                 .rightButtonOfTheClient = true,
                 .contextMenus = 1},
        HoldCase{.name = "ALeftClickWithoutARoleGivesTheHoldUp",
                 .play = [](WheelHoldTest& hold) { hold.Press(); hold.LeftClick(); hold.Let(); },
                 .steps = toThePressedRow,
                 .leftClicks = 1},
        HoldCase{.name = "ALeftClickWithARoleActsAndIsSwallowed",
                 .settings = {{"gestures", "left_click", "4"}, {"gestures", "left_click_keys", "F9"}},
                 .play =
                     [](WheelHoldTest& hold) {
                         hold.Press();
                         hold.LeftClick();
                         hold.Wait(300);
                         hold.LeftClick();
                         hold.Let();
                     },
                 .f9Presses = 2},
        // The left click makes the hold the wheel's: the stroke drawn does
        // nothing.
        HoldCase{.name = "ALeftClickWithARoleWinsOverAStroke",
                 .settings = {{"gestures", "left_click", "1"}},
                 .play =
                     [](WheelHoldTest& hold) {
                         hold.Press();
                         hold.Move({0, 40});
                         hold.LeftClick();
                         hold.Let();
                     },
                 .nextUnread = 1}),
    [](const testing::TestParamInfo<HoldCase>& row) { return std::string(row.param.name); });

// The label shows the input and its role at each notch and click, and goes
// with the hold.
TEST_F(WheelHoldTest, TheLabelShowsTheInputAndItsRole)
{
    Set("gestures", "left_click", "4");
    Set("gestures", "left_click_keys", "F9");
    Start();
    Press();
    Roll(-notch);
    Play();
    ASSERT_TRUE(PumpUntil([] { return Label() != NULL; }, 1000)) << "no label at the notch";
    EXPECT_EQ(WideWindowText(Label()), Japanese() ? L"ホイール↓ 戻るボタンの動き"
                                               : L"Wheel down Move like the back button");
    Roll(notch);
    Play();
    EXPECT_EQ(WideWindowText(Label()), Japanese() ? L"ホイール↑ 進むボタンの動き"
                                               : L"Wheel up Move like the forward button");
    LeftClick();
    Play();
    EXPECT_EQ(WideWindowText(Label()), Japanese() ? L"左クリック キーを押す: F9"
                                               : L"Left click Press keys: F9");
    Release();
    Play();
    EXPECT_TRUE(PumpUntil([] { return Label() == NULL; }, 1000)) << "the label outlived the hold";
}

// Another program's mouse hook, installed after the plug-in's so that it runs
// first, keeps the right button's release from it.
LRESULT CALLBACK KeepTheRightRelease(int code, WPARAM message, LPARAM lParam)
{
    if (code == HC_ACTION && message == WM_RBUTTONUP) return 1;
    return CallNextHookEx(NULL, code, message, lParam);
}

// A release that never reached the plug-in ends the hold at its next tick,
// or at the next notch, as the release would have: nothing acts after it,
// and the wheel is the window's again.
TEST_F(WheelHoldTest, AReleaseThatNeverCameEndsTheHold)
{
    Start();
    HHOOK other = SetWindowsHookExA(WH_MOUSE, KeepTheRightRelease, NULL, GetCurrentThreadId());
    ASSERT_NE(other, nullptr);
    Press();
    Roll(-notch);
    Play();
    ASSERT_TRUE(PumpUntil([] { return Label() != NULL; }, 1000));
    // At the next notch: the release and the notch at once.
    LetGoWhileRolling(-notch);
    Play();
    SendSentinel();
    EXPECT_EQ(Steps(), 1) << "the notch after the release acted";
    EXPECT_TRUE(PumpUntil([] { return Label() == NULL; }, 1000)) << "the label stayed";
    EXPECT_EQ(GetCapture(), nullptr);
    // At the tick: nothing after the release.
    Press();
    Roll(-notch);
    Let();
    Play();
    EXPECT_TRUE(PumpUntil([] { return Label() == NULL; }, 1000)) << "the label stayed after the tick";
    EXPECT_EQ(GetCapture(), nullptr);
    Wait(400);
    Roll(-notch);
    Play();
    SendSentinel();
    UnhookWindowsHookEx(other);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(WheelPassedOn(), 1) << "the wheel after the hold was not the window's";
    EXPECT_EQ(StandInContextMenusOpened(), 0);
}

// Esc gives a wheel's hold up: the wheel is the window's after it, with the
// button still held, and its release does nothing.
TEST_F(WheelHoldTest, EscGivesTheHoldUp)
{
    Start();
    Press();
    Roll(-notch);
    Play();
    SendKeyChord({VK_ESCAPE});
    Roll(-notch);
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(chain.KeyPresses(VK_ESCAPE), 0) << "the Esc was the hold's";
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(WheelPassedOn(), 1) << "the wheel after the Esc";
    EXPECT_FALSE(RightButtonReachedTheClient());
    EXPECT_EQ(StandInContextMenusOpened(), 0);
}

// The exit and the unload while a wheel's hold lasts.
class WheelHoldAtTheEndTest : public WheelHoldTest, public testing::WithParamInterface<TheEnd> {};

TEST_P(WheelHoldAtTheEndTest, LeavesNothingBehind)
{
    AccessViolationCounter violations;
    Start();
    Press();
    Roll(-notch);
    Play();
    ASSERT_TRUE(PumpUntil([] { return Label() != NULL; }, 1000));
    End(GetParam());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(LabelWindow(), nullptr);
    Roll(-notch);
    PumpMessagesFor(400);
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(violations.Count(), 0);
    ExpectUnloadedAfter(GetParam());
    EXPECT_EQ(Steps(), 1) << "a notch acted after the end";
    EXPECT_EQ(WheelPassedOn(), 1) << "the wheel is the window's after the end";
}

INSTANTIATE_TEST_SUITE_P(ExitAndUnload, WheelHoldAtTheEndTest,
                         testing::Values(TheEnd::exit, TheEnd::exitThenUnload, TheEnd::unloadAlone),
                         NameOfTheEnd);

}  // namespace
