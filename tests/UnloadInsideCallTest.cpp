// A client that ends the plug-in, BKC_OnExit and FreeLibrary, from inside a
// call that the plug-in makes into it or into the platform while the
// client's code runs there: its next-unread service, a key the plug-in sends
// to the mail list, the list losing the focus that the plug-in lent it, the
// main window's activation when the setup dialog closes and its
// deactivation when the setup dialog opens, the client's
// low-level keyboard hook inside the SendInput that types a button's keys,
// the list's hit test inside the repeat's look at the window under the
// cursor and inside the look at the pane under an input, the client's watch on WM_ENABLE when the Mouse buttons dialog
// gives its owner back, and the client's own hooks after the plug-in's,
// which run inside the plug-in's passing an input on. The call returns
// into the plug-in, which must then leave without running any more of its
// code from a module the client let go.
#include "ButtonsDialogFixture.h"

#include <functional>
#include <tuple>
#include <utility>

namespace {

enum class Inside {
    nextUnreadByMiddleClick,
    listKeyByBackButton,
    listKeyByAltLeft,
    listKeyByTilt,
    listFocusLostByBackButton,
    activationAfterOk,
    activationAfterCancel,
    deactivationByTheSetupsOpening,
    typedKeysOfTheTilt,
    typedKeysOfTheBackButton,
    typedKeysOfARepeat,
    hitTestOfARepeat,
    hitTestOfThePaneOfAMiddleClick,
    hitTestOfThePaneOfABackButton,
    hitTestOfThePaneOfAGesture,
    ownerEnabledByButtonsOk,
    ownerEnabledByButtonsCancel,
    ownerEnabledByButtonsEsc,
    laterMouseHookOfAMiddleClick,
    laterKeyboardHookOfAltLeft,
    laterMessageHookOfADialogKey,
};

struct CallCase {
    const char* name;
    Inside inside;
    ClientCode place;
    struct Ini ini;
    // Values of the file's [buttons] section, and of others.
    std::vector<std::pair<const char*, const char*>> buttons;
    std::vector<std::tuple<const char*, const char*, const char*>> otherSections = {};
};

// The client's end waits for the hit test of the plug-in's own look at the
// pane under an input: armed by a mouse hook of the test installed after
// the plug-in's, which sees the input after the platform's own hit test for
// it and before the plug-in does.
std::function<void()> armAtTheInput;
UINT armingMessage;
LRESULT CALLBACK ArmAtTheInput(int code, WPARAM message, LPARAM lParam)
{
    if (code == HC_ACTION && message == armingMessage && armAtTheInput) {
        armingMessage = 0;
        armAtTheInput();
    }
    return CallNextHookEx(NULL, code, message, lParam);
}

const DWORD typedKey = VK_F7;

// The exit then the unload, as a client ends a plug-in; or the unload alone,
// where only the hold of the entry that made the call keeps the module.
enum class TheWay { exitThenUnload, unloadAlone };

class UnloadInsideCallTest : public ButtonsDialogTest,
                             public testing::WithParamInterface<std::tuple<CallCase, TheWay>> {
protected:
    void TearDown() override
    {
        // A button that a case holds is let go, whatever became of the case;
        // the right button's release opens the list's menu, which is closed.
        if (heldButton) SendSideButtonUp(heldButton);
        if (rightButtonHeld) LetGoOfTheRightButton();
        if (armingHook) UnhookWindowsHookEx(armingHook);
        armAtTheInput = nullptr;
        ButtonsDialogTest::TearDown();
    }

    const CallCase& Case() const { return std::get<0>(GetParam()); }

    static VOID CALLBACK CloseTheMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }
    static void LetGoOfTheRightButton()
    {
        UINT_PTR menuCloser = SetTimer(NULL, 0, 20, CloseTheMenu);
        POINT at;
        GetCursorPos(&at);
        SendMouseEventsAt({{at, MOUSEEVENTF_RIGHTUP}});
        PumpMessagesFor(200);
        KillTimer(NULL, menuCloser);
    }

    // The client's code at the case's place ends the plug-in, once.
    void EndThePlugInAtThePlace()
    {
        StandInRunOnce(Case().place, [this] {
            ended = true;
            if (std::get<1>(GetParam()) == TheWay::exitThenUnload) {
                EXPECT_EQ(plugin.OnExit(), 0);
            }
            plugin.Unload();
        });
    }

    // Holds the back button until the plug-in has taken its first step, so
    // that what comes next is the repeat's.
    void HoldTheBackButtonPastItsFirstStep(const std::function<bool()>& firstStepTaken)
    {
        heldButton = XBUTTON1;
        SendSideButtonDown(XBUTTON1);
        ASSERT_TRUE(PumpUntil(firstStepTaken)) << "the press did not act";
    }

    // The client ends the plug-in inside the plug-in's own look at the pane
    // under the next input that comes as the message.
    void EndThePlugInInThePanesLookAt(UINT message)
    {
        armingMessage = message;
        armAtTheInput = [this] { EndThePlugInAtThePlace(); };
        armingHook = SetWindowsHookExA(WH_MOUSE, ArmAtTheInput, NULL, GetCurrentThreadId());
    }

    // Makes the plug-in call the client where the case says.
    void Trigger()
    {
        switch (Case().inside) {
        case Inside::hitTestOfThePaneOfAMiddleClick:
            EndThePlugInInThePanesLookAt(WM_MBUTTONUP);
            SendMiddleClicks(1);
            break;
        case Inside::hitTestOfThePaneOfABackButton:
            EndThePlugInInThePanesLookAt(WM_XBUTTONDOWN);
            SendSideClick(XBUTTON1);
            break;
        case Inside::hitTestOfThePaneOfAGesture: {
            // The press alone, let go at the end: the release would open the
            // list's menu.
            EndThePlugInInThePanesLookAt(WM_RBUTTONDOWN);
            POINT at;
            GetCursorPos(&at);
            rightButtonHeld = true;
            SendMouseEventsAt({{at, MOUSEEVENTF_RIGHTDOWN}});
            break;
        }
        case Inside::nextUnreadByMiddleClick:
        case Inside::laterMouseHookOfAMiddleClick:
            EndThePlugInAtThePlace();
            SendMiddleClicks(1);
            break;
        case Inside::listKeyByBackButton:
        case Inside::listFocusLostByBackButton:
        case Inside::typedKeysOfTheBackButton:
            EndThePlugInAtThePlace();
            SendSideClick(XBUTTON1);
            break;
        case Inside::listKeyByAltLeft:
        case Inside::laterKeyboardHookOfAltLeft:
            EndThePlugInAtThePlace();
            SendKeyChord({VK_MENU, VK_LEFT});
            break;
        case Inside::listKeyByTilt:
        case Inside::typedKeysOfTheTilt:
            EndThePlugInAtThePlace();
            SendTilt(-WHEEL_DELTA);
            break;
        case Inside::activationAfterOk:
        case Inside::activationAfterCancel:
            EndThePlugInAtThePlace();
            ASSERT_NE(OpenSetup(), nullptr);
            Click(Case().inside == Inside::activationAfterOk ? IDOK : IDCANCEL);
            break;
        case Inside::deactivationByTheSetupsOpening:
            EndThePlugInAtThePlace();
            EXPECT_EQ(plugin.OnPlugInSetup(StandInMainWindow()), 1);
            break;
        case Inside::typedKeysOfARepeat: {
            int typed = chain.KeyReleases(typedKey);
            HoldTheBackButtonPastItsFirstStep([&] { return chain.KeyReleases(typedKey) > typed; });
            EndThePlugInAtThePlace();
            break;
        }
        case Inside::hitTestOfARepeat: {
            int first = StandInSelectedMessage();
            HoldTheBackButtonPastItsFirstStep([&] { return StandInSelectedMessage() == first + 1; });
            EndThePlugInAtThePlace();
            break;
        }
        case Inside::ownerEnabledByButtonsOk:
        case Inside::ownerEnabledByButtonsCancel:
        case Inside::ownerEnabledByButtonsEsc:
            ASSERT_NE(OpenButtons(), nullptr);
            EndThePlugInAtThePlace();
            if (Case().inside == Inside::ownerEnabledByButtonsOk) {
                ClickInButtons(IDOK);
            } else if (Case().inside == Inside::ownerEnabledByButtonsCancel) {
                ClickInButtons(IDCANCEL);
            } else {
                BringToFront(buttons);
                ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == buttons; }));
                SendKeyChord({VK_ESCAPE});
            }
            break;
        case Inside::laterMessageHookOfADialogKey:
            ASSERT_NE(OpenSetup(), nullptr);
            BringToFront(dialog);
            ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == dialog; }));
            EndThePlugInAtThePlace();
            SendKeyChord({VK_TAB});
            break;
        }
    }

    bool ended = false;
    WORD heldButton = 0;
    bool rightButtonHeld = false;
    HHOOK armingHook = NULL;
};

TEST_P(UnloadInsideCallTest, ThePlugInLeavesWithoutAFaultAndLeavesNothingBehind)
{
    AccessViolationCounter violations;
    for (const auto& [key, value] : Case().buttons)
        WriteIniValue(plugin.IniPath(), "buttons", key, value);
    for (const auto& [section, key, value] : Case().otherSections)
        WriteIniValue(plugin.IniPath(), section, key, value);
    StartWith(Case().ini);

    Trigger();

    ASSERT_TRUE(PumpUntil([&] { return ended; })) << "the client's code never ran";
    PumpMessagesFor(100);
    EXPECT_EQ(violations.Count(), 0);
    EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll"), nullptr) << "the module went once the call was over";
    EXPECT_TRUE(ThreadWindowsOfClass("#32770").empty()) << "a window of the plug-in was left";

    // No hook of the plug-in is left: input flows and nothing acts on it.
    StandInResetRecords();
    BringToFront(StandInMainWindow());
    MoveCursorOver(StandInMailList());
    int releases = chain.MouseMessages(WM_MBUTTONUP);
    SendMiddleClicks(1);
    EXPECT_TRUE(PumpUntil([&] { return chain.MouseMessages(WM_MBUTTONUP) == releases + 1; }));
    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    EXPECT_EQ(violations.Count(), 0);
}

const struct Ini nextUnreadOn = {"1", "0", "0", "0"};
const struct Ini sideButtonsOn = {"1", "0", "1", "0"};

std::vector<CallCase> EveryCallIntoTheClient()
{
    const std::pair<const char*, const char*> tiltMovesTheList = {"tilt_left", "2"};
    const std::vector<std::pair<const char*, const char*>> backTypesKeys = {
        {"back", "4"}, {"back_keys", "F7"}};
    const std::pair<const char*, const char*> repeatOn = {"repeat", "1"};
    return {
        {"NextUnreadByMiddleClick", Inside::nextUnreadByMiddleClick, ClientCode::nextUnread,
         nextUnreadOn, {}},
        {"ListKeyByBackButton", Inside::listKeyByBackButton, ClientCode::listKey, sideButtonsOn, {}},
        {"ListKeyByAltLeft", Inside::listKeyByAltLeft, ClientCode::listKey, sideButtonsOn, {}},
        {"ListKeyByTilt", Inside::listKeyByTilt, ClientCode::listKey, sideButtonsOn,
         {tiltMovesTheList}},
        {"ListFocusLostByBackButton", Inside::listFocusLostByBackButton, ClientCode::listFocusLost,
         sideButtonsOn, {}},
        {"ActivationAfterOk", Inside::activationAfterOk, ClientCode::mainWindowActivated,
         nextUnreadOn, {}},
        {"ActivationAfterCancel", Inside::activationAfterCancel, ClientCode::mainWindowActivated,
         nextUnreadOn, {}},
        {"DeactivationByTheSetupsOpening", Inside::deactivationByTheSetupsOpening,
         ClientCode::mainWindowDeactivated, nextUnreadOn, {}},
        {"TypedKeysOfTheTilt", Inside::typedKeysOfTheTilt, ClientCode::lowLevelKey, nextUnreadOn,
         {{"tilt_left", "4"}, {"tilt_left_keys", "F7"}}},
        {"TypedKeysOfTheBackButton", Inside::typedKeysOfTheBackButton, ClientCode::lowLevelKey,
         nextUnreadOn, backTypesKeys},
        {"TypedKeysOfARepeat", Inside::typedKeysOfARepeat, ClientCode::lowLevelKey, nextUnreadOn,
         {backTypesKeys[0], backTypesKeys[1], repeatOn}},
        {"HitTestOfARepeat", Inside::hitTestOfARepeat, ClientCode::listHitTest, sideButtonsOn,
         {repeatOn}},
        // The look for the pane under a middle release, a back button's
        // press that would repeat, and a right press that would draw, which
        // a pane's own role for each makes.
        {"HitTestOfThePaneOfAMiddleClick", Inside::hitTestOfThePaneOfAMiddleClick, ClientCode::listHitTest,
         nextUnreadOn, {}, {{"buttons.preview", "middle", "4"}, {"buttons.preview", "middle_keys", "F7"}}},
        {"HitTestOfThePaneOfABackButton", Inside::hitTestOfThePaneOfABackButton, ClientCode::listHitTest,
         sideButtonsOn, {repeatOn}, {{"buttons.preview", "back", "4"}, {"buttons.preview", "back_keys", "F7"}}},
        {"HitTestOfThePaneOfAGesture", Inside::hitTestOfThePaneOfAGesture, ClientCode::listHitTest,
         sideButtonsOn, {}, {{"gestures", "enabled", "1"}, {"gestures.preview", "R", "4"}}},
        {"OwnerEnabledByButtonsOk", Inside::ownerEnabledByButtonsOk, ClientCode::windowEnabled,
         nextUnreadOn, {}},
        {"OwnerEnabledByButtonsCancel", Inside::ownerEnabledByButtonsCancel,
         ClientCode::windowEnabled, nextUnreadOn, {}},
        {"OwnerEnabledByButtonsEsc", Inside::ownerEnabledByButtonsEsc, ClientCode::windowEnabled,
         nextUnreadOn, {}},
        {"LaterMouseHookOfAMiddleClick", Inside::laterMouseHookOfAMiddleClick,
         ClientCode::laterMouseHook, nextUnreadOn, {}},
        {"LaterKeyboardHookOfAltLeft", Inside::laterKeyboardHookOfAltLeft,
         ClientCode::laterKeyboardHook, sideButtonsOn, {}},
        {"LaterMessageHookOfADialogKey", Inside::laterMessageHookOfADialogKey,
         ClientCode::laterMessageHook, nextUnreadOn, {}},
    };
}

INSTANTIATE_TEST_SUITE_P(
    EachCall, UnloadInsideCallTest,
    testing::Combine(testing::ValuesIn(EveryCallIntoTheClient()),
                     testing::Values(TheWay::exitThenUnload, TheWay::unloadAlone)),
    [](const testing::TestParamInfo<std::tuple<CallCase, TheWay>>& row) {
        return std::string(std::get<0>(row.param).name) +
               (std::get<1>(row.param) == TheWay::unloadAlone ? "_UnloadAlone" : "_ExitThenUnload");
    });

// A middle click, and the messages pumped until the condition holds: the
// mouse hook is entered at the same stack pointer each time it is called
// from the same place.
__attribute__((noinline)) bool MiddleClickUntil(const std::function<bool()>& done)
{
    SendMiddleClicks(1);
    return PumpUntil(done);
}

// The client's next-unread service raises an exception at the next middle
// click, which the platform's hook dispatcher swallows, so that the mouse
// hook never takes its way out; the platform drops the event.
bool raised;
void RaiseInTheClientAtTheNextClick()
{
    raised = false;
    StandInRunOnce(ClientCode::nextUnread, [] {
        raised = true;
        RaiseException(0xE0C11E01, EXCEPTION_NONCONTINUABLE, 0, NULL);
    });
}

void MiddleClickThatRaisesInTheClient()
{
    RaiseInTheClientAtTheNextClick();
    ASSERT_TRUE(MiddleClickUntil([] { return raised; })) << "the click did not reach the client";
}

// The plug-in still knows when none of its entry points is on the stack
// after an exception took one off: a client that exits inside a warning
// later has the module go.
TEST_F(SetupDialogTest, AnExceptionThroughAnEntryPointLeavesTheHoldAsItWas)
{
    AccessViolationCounter violations;
    StartWith({"1", "0", "0", "0"});
    ASSERT_NO_FATAL_FAILURE(MiddleClickThatRaisesInTheClient());
    PumpMessagesFor(100);

    ASSERT_NE(OpenSetup(), nullptr);
    boxes.WhileOpen([&] {
        EXPECT_EQ(plugin.OnExit(), 0);
        plugin.Unload();
    });
    Click(IDC_SIDE_UPDOWN);
    PumpUntil([&] { return !boxes.Boxes().empty() && GetModuleHandleA("bkPalvenor.dll") == NULL; });

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll"), nullptr) << "the module went once the box closed";
    EXPECT_TRUE(ThreadWindowsOfClass("#32770").empty()) << "a window of the plug-in was left";
    EXPECT_EQ(violations.Count(), 0);
}

// The next input through the same hook enters at the very stack pointer of
// the entry that the exception took off the stack: that one is forgotten
// all the same, so an exit, or an unload alone, inside the next one still
// has the module go.
class AfterAnExceptionTest : public SetupDialogTest, public testing::WithParamInterface<TheWay> {};

TEST_P(AfterAnExceptionTest, TheNextEntryAtTheSameDepthForgetsTheOneAnExceptionTookOff)
{
    AccessViolationCounter violations;
    StartWith({"1", "0", "0", "0"});
    RaiseInTheClientAtTheNextClick();
    ASSERT_TRUE(MiddleClickUntil([] { return raised; })) << "the click did not reach the client";
    PumpMessagesFor(300);  // past the guard of the click that raised

    bool ended = false;
    StandInRunOnce(ClientCode::nextUnread, [&] {
        ended = true;
        if (GetParam() == TheWay::exitThenUnload) {
            EXPECT_EQ(plugin.OnExit(), 0);
        }
        plugin.Unload();
    });
    ASSERT_TRUE(MiddleClickUntil([&] { return ended; })) << "the second click did not reach the client";
    PumpMessagesFor(100);

    EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll"), nullptr) << "the module stayed after the end";
    EXPECT_EQ(violations.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothWays, AfterAnExceptionTest,
                         testing::Values(TheWay::exitThenUnload, TheWay::unloadAlone),
                         [](const testing::TestParamInfo<TheWay>& row) {
                             return std::string(row.param == TheWay::unloadAlone ? "UnloadAlone" : "ExitThenUnload");
                         });

}  // namespace

namespace {

// The client's exit, and its unload of the plug-in, while a side button is
// held and repeats: no repeat comes after either, and no code of the module
// runs after the unload.
enum class TheEnd { exit, exitThenUnload, unloadAlone };

class HeldButtonAtTheEndTest : public SetupDialogTest, public testing::WithParamInterface<TheEnd> {};

TEST_P(HeldButtonAtTheEndTest, StopsTheRepeat)
{
    AccessViolationCounter violations;
    WriteIniValue(plugin.IniPath(), "buttons", "repeat", "1");
    StartWith({"0", "0", "1", "0"});
    int first = StandInSelectedMessage();
    SendSideButtonDown(XBUTTON1);
    ASSERT_TRUE(PumpUntil([&] { return StandInSelectedMessage() >= first + 2; })) << "it repeats";

    if (GetParam() != TheEnd::unloadAlone) {
        EXPECT_EQ(plugin.OnExit(), 0);
    }
    if (GetParam() != TheEnd::exit) plugin.Unload();
    int steps = StandInSelectedMessage();
    PumpMessagesFor(800);
    SendSideButtonUp(XBUTTON1);
    PumpMessagesFor(100);

    EXPECT_EQ(StandInSelectedMessage(), steps) << "a repeat came after the end";
    EXPECT_EQ(violations.Count(), 0);
}

std::string NameOfTheEnd(const testing::TestParamInfo<TheEnd>& row)
{
    const char* const names[] = {"Exit", "ExitThenUnload", "UnloadAlone"};
    return names[static_cast<int>(row.param)];
}

INSTANTIATE_TEST_SUITE_P(ExitAndUnload, HeldButtonAtTheEndTest,
                         testing::Values(TheEnd::exit, TheEnd::exitThenUnload, TheEnd::unloadAlone),
                         NameOfTheEnd);

}  // namespace
