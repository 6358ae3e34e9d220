// A client that exits, and unloads the plug-in, while one of the plug-in's
// message boxes is open: the client's windows stay usable while the box is
// up, and the client calls BKC_OnExit and FreeLibrary from inside the box's
// modal loop.
#include "SetupDialogFixture.h"
#include "StackCheck.h"

namespace {

// Which box is open, and how the user opened it. A warning opened from the
// keyboard is shown from the dialog procedure, which the plug-in's own
// dialog-keys hook calls through IsDialogMessage: two of the module's entry
// points are then on the stack.
enum class OpenBox {
    sideButtonWarningByClick,
    backspaceWarningByClick,
    missingWindows,
    sideButtonWarningBySpace,
    backspaceWarningByArrowKey,
};

class UnloadInsideBoxTest : public SetupDialogTest, public testing::WithParamInterface<OpenBox> {
protected:
    // Shows the box the case is about; the client exits while it is open.
    void ShowTheBox()
    {
        if (GetParam() == OpenBox::missingWindows) {
            StandInFailWindowHandles(true);
            EXPECT_EQ(plugin.OnStart(), 0);
            return;
        }
        ASSERT_EQ(plugin.OnStart(), 0);
        ASSERT_NE(OpenSetup(), nullptr);
        switch (GetParam()) {
        case OpenBox::sideButtonWarningByClick:
            Click(IDC_SIDE_UPDOWN);
            break;
        case OpenBox::backspaceWarningByClick:
            Click(IDC_TRIGGER_BACKSPACE);
            break;
        case OpenBox::sideButtonWarningBySpace:
            FocusOn(IDC_SIDE_UPDOWN);
            SendKeyChord({VK_SPACE});
            break;
        case OpenBox::backspaceWarningByArrowKey:
            Click(IDC_TRIGGER_MIDDLE);  // checked already: the focus goes there, nothing else
            SendKeyChord({VK_RIGHT});
            break;
        case OpenBox::missingWindows:
            break;
        }
        // A key is taken when the loop gets to it.
        PumpUntil([this] { return !boxes.Boxes().empty() && !plugin.IsLoaded(); });
    }
};

TEST_P(UnloadInsideBoxTest, TheClientGoesOnAndThePlugInLeavesNothingBehind)
{
    AccessViolationCounter violations;
    ASSERT_TRUE(plugin.Load());
    int exits = 0;
    boxes.WhileOpen([&] {
        if (exits++) return;
        EXPECT_EQ(plugin.OnExit(), 0);
        plugin.Unload();
    });

    ShowTheBox();

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll"), nullptr) << "the module went once the box closed";
    EXPECT_TRUE(ThreadWindowsOfClass("#32770").empty()) << "a window of the plug-in was left";
    EXPECT_EQ(FileText(plugin.IniPath()),
              "[main]\r\nsend_ctrlspace=1\r\nsend_ctrlspace_key=0\r\nsend_updown=0\r\n"
              "send_updown_reverse=0\r\n")
        << "the exit wrote the settings it had read";

    // Every message a loop takes passes the thread's message hooks, and
    // every input its mouse and keyboard hooks.
    PostMessageA(StandInMainWindow(), WM_NULL, 0, 0);
    BringToFront(StandInMainWindow());
    MoveCursorOver(StandInMailList());
    SendMiddleClicks(1);
    SendKeyChord({VK_MENU, VK_LEFT});
    EXPECT_TRUE(PumpUntil([&] { return chain.KeyReleases(VK_MENU) == 1; }));
    EXPECT_EQ(chain.MouseMessages(WM_MBUTTONUP), 1) << "input flows past where the hooks were";
    EXPECT_EQ(StandInNextUnreadCalls(), 0);
    EXPECT_EQ(violations.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachBoxTheClientStaysUsableUnder, UnloadInsideBoxTest,
                         testing::Values(OpenBox::sideButtonWarningByClick,
                                         OpenBox::backspaceWarningByClick, OpenBox::missingWindows,
                                         OpenBox::sideButtonWarningBySpace,
                                         OpenBox::backspaceWarningByArrowKey));

// BKC_OnStart returns through FreeLibrary when the client unloaded the
// plug-in inside its box: the client's stack is as after any other return.
class StartReturnTest : public SetupDialogTest, public testing::WithParamInterface<bool> {};

TEST_P(StartReturnTest, LeavesTheClientsStackAsACompiledFunctionWould)
{
    bool unloadInsideTheBox = GetParam();
    ASSERT_TRUE(plugin.Load());
    StandInFailWindowHandles(true);
    boxes.WhileOpen([&] {
        if (!unloadInsideTheBox) return;
        EXPECT_EQ(plugin.OnExit(), 0);
        plugin.Unload();
    });
    FARPROC start = GetProcAddress(GetModuleHandleA("bkPalvenor.dll"), "BKC_OnStart");
    ASSERT_NE(start, nullptr);

    StackAfterCall call = CallCheckingStack(start, NULL, 0);

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(call.result, 0u);
    EXPECT_EQ(call.offset, 0) << "BKC_OnStart popped what it should not have";
    EXPECT_TRUE(call.frameIntact) << "BKC_OnStart wrote into the client's frame";
    EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll") == NULL, unloadInsideTheBox);
}

INSTANTIATE_TEST_SUITE_P(ReleasedOrNot, StartReturnTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "UnloadedInsideTheBox" : "BoxClosedOnly";
                         });

// The box closed without an exit: the plug-in goes on as before, and the
// client's own unload still takes it away.
TEST_F(SetupDialogTest, AfterAWarningThePlugInStaysUntilTheClientUnloadsIt)
{
    StartWith({"1", "0", "0", "0"});
    ASSERT_NE(OpenSetup(), nullptr);
    Click(IDC_SIDE_UPDOWN);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    Click(IDOK);
    ASSERT_NE(GetModuleHandleA("bkPalvenor.dll"), nullptr);

    BringToFront(StandInMainWindow());
    SendKeyChord({VK_MENU, VK_LEFT});
    EXPECT_TRUE(PumpUntil([&] { return chain.KeyReleases(VK_MENU) == 1; }));
    EXPECT_EQ(StandInSelectedMessage(), 6);

    plugin.Unload();
    EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll"), nullptr) << "the box's hold was let go";
}

// Boxes nest: a warning of the setup dialog opened from inside the start's
// box, and the client exits inside the inner one. Every hold is let go once
// both have closed, and the module goes.
TEST_F(SetupDialogTest, AnExitInsideNestedBoxesUnloadsThePlugIn)
{
    AccessViolationCounter violations;
    ASSERT_TRUE(plugin.Load());
    StandInFailWindowHandles(true);
    int opened = 0;
    boxes.WhileOpen([&] {
        if (opened++ == 0) {
            ASSERT_NE(OpenSetup(), nullptr);
            Click(IDC_SIDE_UPDOWN);  // the side-button warning, inside the start's box
        } else {
            EXPECT_EQ(plugin.OnExit(), 0);
            plugin.Unload();
        }
    });

    EXPECT_EQ(plugin.OnStart(), 0);
    PumpUntil([] { return GetModuleHandleA("bkPalvenor.dll") == NULL; });

    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll"), nullptr) << "a reference of a box was kept";
    EXPECT_TRUE(ThreadWindowsOfClass("#32770").empty()) << "a window of the plug-in was left";
    EXPECT_EQ(violations.Count(), 0);
}

}  // namespace
