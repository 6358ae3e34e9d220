// Each native mouse input in each role the user may give it, with the
// setup's switch for that role on and off: what the client sees, and whether
// the input still reaches it.
#include "NavigationFixture.h"
#include "settings/ButtonRoles.h"

namespace {

const char* const inputNames[] = {"Middle", "Back", "Forward", "TiltLeft", "TiltRight"};
const char* const roleNames[] = {"Nothing", "NextUnread", "LikeBack", "LikeForward"};

struct RoleCase {
    int input;  // a MouseInput
    int role;   // a ButtonRole
};

class ButtonRoleTest : public NavigationTest, public testing::WithParamInterface<RoleCase> {
protected:
    // Sends the input over the mail list, once the guards have passed.
    void SendTheInput()
    {
        WaitOutRepeatGuard();
        switch (GetParam().input) {
        case middleButton: SendMiddleClicks(1); break;
        case backButton: SendSideClick(XBUTTON1); break;
        case forwardButton: SendSideClick(XBUTTON2); break;
        case tiltLeft: SendTilt(-WHEEL_DELTA); break;
        case tiltRight: SendTilt(WHEEL_DELTA); break;
        }
        SendSentinel();
    }

    // What later hooks and the window see of the input: its release, or the
    // tilt itself.
    UINT Arrival() const
    {
        switch (GetParam().input) {
        case middleButton: return WM_MBUTTONUP;
        case backButton:
        case forwardButton: return WM_XBUTTONUP;
        default: return WM_MOUSEHWHEEL;
        }
    }

    // Every setting off but the one switch, which is on or off, and no swap.
    void StartWithTheSwitch(bool on)
    {
        int role = GetParam().role;
        bool nextUnread = on && (role == roleNextUnread || role == roleNothing);
        bool updown = on && (role == roleBackButton || role == roleForwardButton || role == roleNothing);
        Start({nextUnread, 0, updown, false});
        buttonRoles = defaultButtonRoles;
        buttonRoles.of[GetParam().input] = GetParam().role;
    }
};

TEST_P(ButtonRoleTest, ActsOnlyWhileItsSwitchIsOnAndIsTheClientsOtherwise)
{
    int role = GetParam().role;
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        StartWithTheSwitch(on);
        StandInResetRecords();
        int selection = SelectedIndex(MailList());
        int arrivals = chain.MouseMessages(Arrival());

        SendTheInput();

        bool acts = on && role != roleNothing;
        EXPECT_EQ(StandInNextUnreadCalls(), acts && role == roleNextUnread ? 1 : 0);
        int step = !acts ? 0 : role == roleBackButton ? +1 : role == roleForwardButton ? -1 : 0;
        EXPECT_EQ(SelectedIndex(MailList()), selection + step);
        if (step) {
            EXPECT_EQ(SelectionCount(MailList()), 1) << "the selection collapsed";
        }
        // The middle button's release always reaches its window.
        bool passedOn = !acts || GetParam().input == middleButton;
        EXPECT_EQ(chain.MouseMessages(Arrival()) - arrivals, passedOn ? 1 : 0) << "passed on";
    }
}

std::vector<RoleCase> EveryInputInEveryRole()
{
    std::vector<RoleCase> cases;
    for (int input = 0; input < mouseInputCount; ++input)
        for (int role = 0; role < roleCount; ++role) cases.push_back({input, role});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryInputInEveryRole, ButtonRoleTest,
                         testing::ValuesIn(EveryInputInEveryRole()),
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
    Start({true, 0, true, false});
    buttonRoles = defaultButtonRoles;
    buttonRoles.of[GetParam().input] = GetParam().role;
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
    EXPECT_EQ(SelectedIndex(MailList()), firstSelection);
    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    DestroyWindow(other);
}

INSTANTIATE_TEST_SUITE_P(SideButtonsAndTiltsInTheRolesThatAct, BehindAnotherWindowTest,
                         testing::Values(RoleCase{backButton, roleBackButton},
                                         RoleCase{backButton, roleNextUnread},
                                         RoleCase{forwardButton, roleForwardButton},
                                         RoleCase{tiltLeft, roleBackButton},
                                         RoleCase{tiltRight, roleNextUnread}),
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
    DWORD start = GetTickCount();
    for (int sent = 0; sent < 16; ++sent) {
        SendTilt(WHEEL_DELTA);
        PumpMessagesFor(50);
    }
    SendSentinel();
    DWORD elapsed = GetTickCount() - start;

    int steps = SelectedIndex(MailList()) - firstSelection;
    EXPECT_GE(steps, 2) << "a held tilt goes on stepping";
    EXPECT_LE(steps, static_cast<int>(elapsed / 200) + 1) << "in " << elapsed << " ms";
    EXPECT_EQ(chain.MouseMessages(WM_MOUSEHWHEEL), 0) << "every message of the tilt is the plug-in's";
}

}  // namespace
