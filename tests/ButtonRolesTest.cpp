// Each native mouse input in each role the user may give it, with the
// setup's switch for that role on and off: what the client sees, and whether
// the input still reaches it.
#include "NavigationFixture.h"
#include "settings/SettingDefaults.h"

namespace {

const char* const inputNames[] = {"Middle", "Back", "Forward", "TiltLeft", "TiltRight"};
const char* const roleNames[] = {"Nothing", "NextUnread", "LikeBack", "LikeForward"};

// What the client sees of one input.
struct Outcome {
    int nextUnreadCalls;
    int step;       // how far the selection moves down (up when negative)
    bool passedOn;  // the input reaches later hooks and the window
};

struct RoleCase {
    MouseInput input;
    InputRole role;
    PluginSettings switchOn;  // the role's switch on, every other setting off
    Outcome whenOff;          // with every setting off
    Outcome whenOn;
};

class ButtonRoleTest : public NavigationTest, public testing::WithParamInterface<RoleCase> {
protected:
    // Sends the input over the mail list, once the guards have passed.
    void SendTheInput()
    {
        WaitOutRepeatGuard();
        SendNativeInput(GetParam().input);
        SendSentinel();
    }

    UINT Arrival() const { return ArrivalOf(GetParam().input); }

    void StartWith(PluginSettings settings)
    {
        Start(settings);
        buttonRoles = defaultButtonRoles;
        buttonRoles.of[GetParam().input] = GetParam().role;
    }
};

TEST_P(ButtonRoleTest, ActsOnlyWhileItsSwitchIsOnAndIsTheClientsOtherwise)
{
    const PluginSettings allOff = {.nextUnreadOn = false, .backspaceTrigger = 0,
                                   .sideButtonsMoveList = false, .sideButtonsSwapped = false};
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        const Outcome& expected = on ? GetParam().whenOn : GetParam().whenOff;
        StartWith(on ? GetParam().switchOn : allOff);
        StandInResetRecords();
        int selection = StandInSelectedMessage();
        int arrivals = chain.MouseMessages(Arrival());

        SendTheInput();

        EXPECT_EQ(StandInNextUnreadCalls(), expected.nextUnreadCalls);
        EXPECT_EQ(StandInSelectedMessage(), selection + expected.step);
        if (expected.step) {
            EXPECT_EQ(StandInSelectionCount(), 1) << "the selection collapsed";
        }
        EXPECT_EQ(chain.MouseMessages(Arrival()) - arrivals, expected.passedOn ? 1 : 0) << "passed on";
    }
}

const PluginSettings nextUnreadSwitch = {.nextUnreadOn = true, .backspaceTrigger = 0,
                                         .sideButtonsMoveList = false, .sideButtonsSwapped = false};
const PluginSettings sideButtonSwitch = {.nextUnreadOn = false, .backspaceTrigger = 0,
                                         .sideButtonsMoveList = true, .sideButtonsSwapped = false};
const PluginSettings bothSwitches = {.nextUnreadOn = true, .backspaceTrigger = 0,
                                     .sideButtonsMoveList = true, .sideButtonsSwapped = false};
// With the switch off, nothing acts, and every input is the client's.
const Outcome untouched = {0, 0, true};

// The middle button's release always reaches its window; the other inputs
// are the plug-in's once they act. Back moves down, forward up.
const RoleCase everyInputInEveryRole[] = {
    {middleButton, roleNothing, bothSwitches, untouched, {0, 0, true}},
    {middleButton, roleNextUnread, nextUnreadSwitch, untouched, {1, 0, true}},
    {middleButton, roleBackButton, sideButtonSwitch, untouched, {0, +1, true}},
    {middleButton, roleForwardButton, sideButtonSwitch, untouched, {0, -1, true}},
    {backButton, roleNothing, bothSwitches, untouched, {0, 0, true}},
    {backButton, roleNextUnread, nextUnreadSwitch, untouched, {1, 0, false}},
    {backButton, roleBackButton, sideButtonSwitch, untouched, {0, +1, false}},
    {backButton, roleForwardButton, sideButtonSwitch, untouched, {0, -1, false}},
    {forwardButton, roleNothing, bothSwitches, untouched, {0, 0, true}},
    {forwardButton, roleNextUnread, nextUnreadSwitch, untouched, {1, 0, false}},
    {forwardButton, roleBackButton, sideButtonSwitch, untouched, {0, +1, false}},
    {forwardButton, roleForwardButton, sideButtonSwitch, untouched, {0, -1, false}},
    {tiltLeft, roleNothing, bothSwitches, untouched, {0, 0, true}},
    {tiltLeft, roleNextUnread, nextUnreadSwitch, untouched, {1, 0, false}},
    {tiltLeft, roleBackButton, sideButtonSwitch, untouched, {0, +1, false}},
    {tiltLeft, roleForwardButton, sideButtonSwitch, untouched, {0, -1, false}},
    {tiltRight, roleNothing, bothSwitches, untouched, {0, 0, true}},
    {tiltRight, roleNextUnread, nextUnreadSwitch, untouched, {1, 0, false}},
    {tiltRight, roleBackButton, sideButtonSwitch, untouched, {0, +1, false}},
    {tiltRight, roleForwardButton, sideButtonSwitch, untouched, {0, -1, false}},
};

INSTANTIATE_TEST_SUITE_P(EveryInputInEveryRole, ButtonRoleTest,
                         testing::ValuesIn(everyInputInEveryRole),
                         [](const testing::TestParamInfo<RoleCase>& row) {
                             return std::string(inputNames[row.param.input]) + "As" +
                                    roleNames[row.param.role];
                         });

// While another program's window is in front, an input over the client's
// main window is the client's whatever its role: the click that brings the
// client to the front must reach it.
class BehindAnotherWindowTest : public ButtonRoleTest {};

TEST_P(BehindAnotherWindowTest, AnInputOverTheMainWindowPassesUntouched)
{
    StartWith(GetParam().switchOn);
    HWND other = CreateOtherTopLevelWindow();
    BringToFront(other);
    ASSERT_EQ(GetForegroundWindow(), other);
    MoveCursorOver(MailList());
    ASSERT_EQ(WindowFromPoint([] { POINT p; GetCursorPos(&p); return p; }()), MailList())
        << "the list is not under the other window";
    StandInResetRecords();
    int arrivals = chain.MouseMessages(Arrival());

    SendTheInput();

    EXPECT_EQ(chain.MouseMessages(Arrival()) - arrivals, 1) << "passed on";
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    DestroyWindow(other);
}

INSTANTIATE_TEST_SUITE_P(SideButtonsAndTiltsInTheRolesThatAct, BehindAnotherWindowTest,
                         testing::Values(RoleCase{backButton, roleBackButton, bothSwitches, {}, {}},
                                         RoleCase{backButton, roleNextUnread, bothSwitches, {}, {}},
                                         RoleCase{forwardButton, roleForwardButton, bothSwitches, {}, {}},
                                         RoleCase{tiltLeft, roleBackButton, bothSwitches, {}, {}},
                                         RoleCase{tiltRight, roleNextUnread, bothSwitches, {}, {}}),
                         [](const testing::TestParamInfo<RoleCase>& row) {
                             return std::string(inputNames[row.param.input]) + "As" +
                                    roleNames[row.param.role];
                         });

// The second of two quick tilts falls in the guard of the first: it is the
// client's all the same, since the main window is not in front. (A side
// button's press activates the window under it, and so brings the main
// window to the front for the next one.)
class TiltBehindAnotherWindowTest : public ButtonRoleTest {};

TEST_P(TiltBehindAnotherWindowTest, ARepeatWithinTheGuardPassesUntouchedToo)
{
    Start({.nextUnreadOn = true, .backspaceTrigger = 0,
           .sideButtonsMoveList = true, .sideButtonsSwapped = false});
    buttonRoles = defaultButtonRoles;
    buttonRoles.of[GetParam().input] = GetParam().role;
    HWND other = CreateOtherTopLevelWindow();
    BringToFront(other);
    ASSERT_EQ(GetForegroundWindow(), other);
    MoveCursorOver(MailList());
    int arrivals = chain.MouseMessages(Arrival());

    SendNativeInput(GetParam().input);
    SendNativeInput(GetParam().input);
    SendSentinel();

    EXPECT_EQ(chain.MouseMessages(Arrival()) - arrivals, 2) << "both passed on";
    EXPECT_EQ(StandInSelectedMessage(), firstSelection);
    DestroyWindow(other);
}

INSTANTIATE_TEST_SUITE_P(TiltsInTheRolesThatAct, TiltBehindAnotherWindowTest,
                         testing::Values(RoleCase{tiltLeft, roleBackButton, bothSwitches, {}, {}},
                                         RoleCase{tiltRight, roleNextUnread, bothSwitches, {}, {}}),
                         [](const testing::TestParamInfo<RoleCase>& row) {
                             return std::string(inputNames[row.param.input]) + "As" +
                                    roleNames[row.param.role];
                         });

// A tilted wheel sends a stream of messages; it steps at most once in each
// 200 ms, as the side buttons' guard allows.
TEST_F(NavigationTest, AHeldTiltStepsAtMostOnceEach200Ms)
{
    Start(SideButtonsOn());
    buttonRoles = defaultButtonRoles;
    buttonRoles.of[tiltRight] = roleBackButton;
    DWORD elapsed = SendHeldTilt(WHEEL_DELTA);

    int steps = StandInSelectedMessage() - firstSelection;
    EXPECT_GE(steps, 2) << "a held tilt goes on stepping";
    EXPECT_LE(steps, static_cast<int>(elapsed / 200) + 1) << "in " << elapsed << " ms";
    EXPECT_EQ(chain.MouseMessages(WM_MOUSEHWHEEL), 0) << "every message of the tilt is the plug-in's";
}

// A high-resolution tilt sends a notch in parts: each full notch steps once,
// and no part of it reaches the window.
TEST_F(NavigationTest, AHighResolutionTiltStepsOncePerNotch)
{
    Start(SideButtonsOn());
    buttonRoles = defaultButtonRoles;
    buttonRoles.of[tiltRight] = roleBackButton;
    for (int sent = 0; sent < 8; ++sent) {
        SendTilt(WHEEL_DELTA / 4);
        PumpMessagesFor(100);
    }
    SendSentinel();
    EXPECT_EQ(StandInSelectedMessage() - firstSelection, 2) << "two notches";
    EXPECT_EQ(chain.MouseMessages(WM_MOUSEHWHEEL), 0) << "every part of a notch is the plug-in's";
}

}  // namespace
