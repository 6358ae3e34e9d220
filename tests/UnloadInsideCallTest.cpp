// A client that ends the plug-in, BKC_OnExit and FreeLibrary, from inside a
// call that the plug-in makes into it: its next-unread service, a key the
// plug-in sends to the mail list, the list losing the focus that the
// plug-in lent it, or the main window's activation when the setup dialog
// closes. The call returns into the plug-in, which must then leave without
// running any more of its code from a module the client let go.
#include "SetupDialogFixture.h"

namespace {

enum class Inside {
    nextUnreadByMiddleClick,
    listKeyByBackButton,
    listKeyByAltLeft,
    listKeyByTilt,
    listFocusLostByBackButton,
    activationAfterOk,
    activationAfterCancel,
};

struct CallCase {
    Inside inside;
    ClientCode place;
    struct Ini ini;
};

class UnloadInsideCallTest : public SetupDialogTest, public testing::WithParamInterface<CallCase> {
protected:
    // Makes the plug-in call the client where the case says.
    void Trigger()
    {
        switch (GetParam().inside) {
        case Inside::nextUnreadByMiddleClick:
            SendMiddleClicks(1);
            break;
        case Inside::listKeyByBackButton:
        case Inside::listFocusLostByBackButton:
            SendSideClick(XBUTTON1);
            break;
        case Inside::listKeyByAltLeft:
            SendKeyChord({VK_MENU, VK_LEFT});
            break;
        case Inside::listKeyByTilt:
            SendTilt(-WHEEL_DELTA);
            break;
        case Inside::activationAfterOk:
            ASSERT_NE(OpenSetup(), nullptr);
            Click(IDOK);
            break;
        case Inside::activationAfterCancel:
            ASSERT_NE(OpenSetup(), nullptr);
            Click(IDCANCEL);
            break;
        }
    }
};

TEST_P(UnloadInsideCallTest, ThePlugInLeavesWithoutAFaultAndLeavesNothingBehind)
{
    AccessViolationCounter violations;
    WriteIniValue(plugin.IniPath(), "buttons", "tilt_left", "2");  // moves like the back button
    StartWith(GetParam().ini);
    bool ended = false;
    StandInRunOnce(GetParam().place, [&] {
        ended = true;
        EXPECT_EQ(plugin.OnExit(), 0);
        plugin.Unload();
    });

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
    return {
        {Inside::nextUnreadByMiddleClick, ClientCode::nextUnread, nextUnreadOn},
        {Inside::listKeyByBackButton, ClientCode::listKey, sideButtonsOn},
        {Inside::listKeyByAltLeft, ClientCode::listKey, sideButtonsOn},
        {Inside::listKeyByTilt, ClientCode::listKey, sideButtonsOn},
        {Inside::listFocusLostByBackButton, ClientCode::listFocusLost, sideButtonsOn},
        {Inside::activationAfterOk, ClientCode::mainWindowActivated, nextUnreadOn},
        {Inside::activationAfterCancel, ClientCode::mainWindowActivated, nextUnreadOn},
    };
}

std::string NameOf(const testing::TestParamInfo<CallCase>& row)
{
    const char* names[] = {"NextUnreadByMiddleClick", "ListKeyByBackButton", "ListKeyByAltLeft",
                           "ListKeyByTilt",           "ListFocusLostByBackButton",
                           "ActivationAfterOk",       "ActivationAfterCancel"};
    return names[static_cast<int>(row.param.inside)];
}

INSTANTIATE_TEST_SUITE_P(EachCall, UnloadInsideCallTest, testing::ValuesIn(EveryCallIntoTheClient()),
                         NameOf);

// The client's next-unread service raises an exception, which the
// platform's hook dispatcher swallows, so the mouse hook never takes its
// way out. The plug-in still knows when none of its entry points is on the
// stack: a client that exits inside a warning later has the module go.
TEST_F(SetupDialogTest, AnExceptionThroughAnEntryPointLeavesTheHoldAsItWas)
{
    AccessViolationCounter violations;
    StartWith({"1", "0", "0", "0"});
    bool raised = false;
    StandInRunOnce(ClientCode::nextUnread, [&] {
        raised = true;
        RaiseException(0xE0C11E01, EXCEPTION_NONCONTINUABLE, 0, NULL);
    });
    SendMiddleClicks(1);
    // The platform drops the event whose hook raised.
    ASSERT_TRUE(PumpUntil([&] { return raised; }));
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
