// A client whose thread is busy for a moment (a folder opening, a message
// being parsed) while the user goes on: the input waits in the queue and
// reaches the hooks late and all at once. The client must get what the user
// did, in the order the user did it, as it does without the plug-in.
#include "GestureFixture.h"

namespace {

// Mouse events that another thread sends while the client's thread sleeps,
// each batch that long after the sleep started.
struct TimedBatch {
    DWORD afterMs;
    std::vector<MouseEventAt> events;
};

struct Batches {
    HANDLE started;
    std::vector<TimedBatch> batches;
};

DWORD WINAPI SendWhileBusy(LPVOID parameter)
{
    const Batches& spell = *static_cast<const Batches*>(parameter);
    if (WaitForSingleObject(spell.started, 10000) != WAIT_OBJECT_0) return 1;
    DWORD start = GetTickCount();
    for (const TimedBatch& batch : spell.batches) {
        DWORD now = GetTickCount() - start;
        if (batch.afterMs > now) Sleep(batch.afterMs - now);
        SendMouseEventsAt(batch.events);
    }
    return 0;
}

// The client's thread sleeps for a while, starting a while from now, and
// the batches are sent meanwhile, by a thread of their own.
class BusySpell {
public:
    BusySpell(DWORD afterMs, DWORD busyMs, std::vector<TimedBatch> batches)
        : spell_{CreateEventA(NULL, TRUE, FALSE, NULL), std::move(batches)}
    {
        EXPECT_LT(spell_.batches.back().afterMs + 50, busyMs) << "the input would not all come while busy";
        StandInBeBusy(afterMs, busyMs, spell_.started);
        sender_ = CreateThread(NULL, 0, SendWhileBusy, &spell_, 0, NULL);
    }
    ~BusySpell()
    {
        if (sender_) {
            WaitForSingleObject(sender_, 15000);
            CloseHandle(sender_);
        }
        CloseHandle(spell_.started);
    }
    BusySpell(const BusySpell&) = delete;
    BusySpell& operator=(const BusySpell&) = delete;

    // Until every batch was sent and the client, no longer busy, took them.
    bool Over()
    {
        bool sent = sender_ && PumpUntil([&] { return WaitForSingleObject(sender_, 0) == WAIT_OBJECT_0; }, 15000);
        DWORD status = 1;
        if (sent) GetExitCodeThread(sender_, &status);
        PumpMessagesFor(50);
        return sent && status == 0;
    }

private:
    Batches spell_;
    HANDLE sender_ = NULL;
};

// The spell, from now on, and until it is over.
void WhileBusy(DWORD busyMs, std::vector<TimedBatch> batches)
{
    BusySpell spell(0, busyMs, std::move(batches));
    ASSERT_TRUE(spell.Over()) << "the input could not be sent while the client was busy";
}

class BusyClientTest : public GestureTest, public testing::WithParamInterface<bool> {
protected:
    // With or without the plug-in, as the row says.
    void StartTheClient()
    {
        if (GetParam()) {
            Start();
        } else {
            StandInResetRecords();
        }
    }

    // What the client's own hooks saw of the right button: presses (double
    // clicks too) and releases.
    int RightPresses() const
    {
        return chain.MouseMessages(WM_RBUTTONDOWN) + chain.MouseMessages(WM_RBUTTONDBLCLK);
    }
    int RightReleases() const { return chain.MouseMessages(WM_RBUTTONUP); }

    static std::vector<MouseEventAt> RightClickAt(POINT point)
    {
        return {{point, MOUSEEVENTF_RIGHTDOWN}, {point, MOUSEEVENTF_RIGHTUP}};
    }
};

// Each press with its own release, and the click's menu: whether the
// client's thread was busy changes nothing.
TEST_P(BusyClientTest, TwoRightClicksWhileBusyAreTwoWholeClicks)
{
    StartTheClient();
    POINT row = RowPoint(pressedRow);
    MoveCursorTo(row);
    WhileBusy(400, {{0, RightClickAt(row)}, {100, RightClickAt(row)}});
    SendSentinel();
    EXPECT_EQ(RightPresses(), 2);
    EXPECT_EQ(RightReleases(), 2) << "a press without its release";
    EXPECT_GE(StandInContextMenusOpened(), 1);
    EXPECT_EQ(GetCapture(), nullptr) << "a capture was left set";
}

// Held still for longer than the drag time, then moved, while the client was
// busy when that time passed: a drag, and its drop where the button was
// let go.
TEST_P(BusyClientTest, AButtonHeldStillWhileBusyThenMovedIsADrag)
{
    StartTheClient();
    POINT row = RowPoint(pressedRow);
    POINT end = {row.x, row.y + Px(60)};
    // Busy from about 150 to 600 ms after the press, moved at 400.
    BusySpell spell(150, 450, {{250, {{end, 0}}}});
    PressAt(row);
    Play();
    ASSERT_TRUE(spell.Over()) << "the input could not be sent while the client was busy";
    Queue({{end, MOUSEEVENTF_RIGHTUP}});
    Play();
    SendSentinel();
    EXPECT_EQ(StandInRightDragsStarted(), 1) << "the move was taken for a gesture";
    EXPECT_EQ(StandInDropMenusOpened(), 1) << "the release did not reach the client";
    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    EXPECT_EQ(StandInSelectedMessage(), pressedRow) << "the dragged message, as the list selects it";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutThePlugIn, BusyClientTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "WithThePlugIn" : "WithoutThePlugIn");
                         });

// A right click, then a gesture, while busy: the click's press and release
// both reach the client, whose menu opens, and nothing of the gesture's
// button does.
TEST_F(GestureTest, ARightClickThenAGestureWhileTheClientIsBusy)
{
    Start();
    POINT row = RowPoint(pressedRow);
    MoveCursorTo(row);
    POINT right = {row.x + Px(40), row.y};
    WhileBusy(300, {{0, {{row, MOUSEEVENTF_RIGHTDOWN}, {row, MOUSEEVENTF_RIGHTUP}}},
                    {60, {{row, MOUSEEVENTF_RIGHTDOWN}}},
                    {90, {{{row.x + Px(20), row.y}, 0}}},
                    {120, {{right, 0}}},
                    {150, {{right, MOUSEEVENTF_RIGHTUP}}}});
    SendSentinel();
    EXPECT_EQ(StandInContextMenusOpened(), 1) << "the click's menu";
    EXPECT_EQ(chain.MouseMessages(WM_RBUTTONUP), chain.MouseMessages(WM_RBUTTONDOWN) +
                                                     chain.MouseMessages(WM_RBUTTONDBLCLK))
        << "a press without its release";
    EXPECT_GE(chain.MouseMessages(WM_RBUTTONUP), 1);
    EXPECT_EQ(GetCapture(), nullptr) << "a capture was left set";
}

// Drawn at once after the press, while the client was busy: the moves reach
// the hook merged into one, with the time of the last, past the drag time;
// the hand never held still, and the path is a gesture, not a drag.
TEST_F(GestureTest, AGestureDrawnAtOnceWhileTheClientIsBusyIsNoDrag)
{
    Start();
    POINT row = RowPoint(pressedRow);
    PressAt(row);
    Play();
    auto down = [&](int at96) { return POINT{row.x, row.y + Px(at96)}; };
    WhileBusy(700, {{30, {{down(10), 0}}}, {80, {{down(25), 0}}}, {150, {{down(40), 0}}}, {450, {{down(45), 0}}}});
    cursor = down(45);
    Release();
    Play();
    SendSentinel();
    EXPECT_EQ(StandInRightDragsStarted(), 0) << "taken for a drag";
    EXPECT_EQ(StandInSelectedMessage(), firstSelection + 1) << "the gesture Down";
    EXPECT_EQ(RightButtonMessages(), std::vector<UINT>{});
}

// A left press that gives a gesture up, and its release, while busy: the
// list gets the press once, then the release, and keeps no capture.
TEST_F(GestureTest, ALeftClickThatGivesAGestureUpWhileTheClientIsBusy)
{
    Start();
    PressAndDraw({{40, 0}});
    ASSERT_NE(Label(), nullptr);
    POINT row = RowPoint(pressedRow + 3);
    WhileBusy(300, {{0, {{row, MOUSEEVENTF_LEFTDOWN}}}, {40, {{row, MOUSEEVENTF_LEFTUP}}}});
    cursor = row;
    Release();
    Play();
    SendSentinel();
    std::vector<UINT> left;
    for (const ListMouseMessage& message : StandInListMouseMessages())
        if (message.message != WM_RBUTTONDOWN && message.message != WM_RBUTTONUP) left.push_back(message.message);
    EXPECT_EQ(left, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(GetCapture(), nullptr) << "the list kept the capture";
    EXPECT_EQ(StandInSelectedMessage(), pressedRow + 3);
    EXPECT_EQ(StandInNextUnreadCalls(), 0);
}

// Notches, the release and a wheel still spinning, while busy: by the time
// the hook sees the first notch the button is up, but its release waits in
// the queue behind the notches, so each notch acts; the release gives the
// client nothing, and the wheel after it, by its own time, is swallowed.
TEST_F(GestureTest, NotchesAndTheReleaseWhileTheClientIsBusy)
{
    Start();
    POINT row = RowPoint(pressedRow);
    PressAt(row);
    Play();
    auto wheel = [&](int delta) { return MouseEventAt{row, MOUSEEVENTF_WHEEL, delta}; };
    WhileBusy(400, {{0, {wheel(-WHEEL_DELTA)}},
                    {30, {wheel(-WHEEL_DELTA)}},
                    {60, {wheel(-WHEEL_DELTA)}},
                    {100, {{row, MOUSEEVENTF_RIGHTUP}}},
                    {150, {wheel(-WHEEL_DELTA)}}});
    SendSentinel();
    EXPECT_EQ(StandInSelectedMessage(), firstSelection + 3) << "each notch a step";
    EXPECT_EQ(RightButtonMessages(), std::vector<UINT>{});
    EXPECT_EQ(chain.MouseMessages(WM_RBUTTONUP), 0) << "the release reached the client";
    EXPECT_EQ(chain.MouseMessages(WM_MOUSEWHEEL), 0) << "the wheel after the release reached the client";
    EXPECT_EQ(StandInListWheelDelta(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
