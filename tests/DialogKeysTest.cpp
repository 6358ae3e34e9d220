// The setup dialog's keys in a client whose message loop knows nothing of
// the dialog: arrows, the system menu, and loops of other shapes.
#include "SetupDialogFixture.h"

namespace {

class DialogKeysTest : public SetupDialogTest {
protected:
    // Every setting on but the swap, so that every control takes the focus.
    void OpenWithEverythingEnabled(const char* triggerKey)
    {
        StartWith({"1", triggerKey, "1", "0"});
        ASSERT_NE(OpenSetup(), nullptr);
        BringToFront(dialog);
    }

    struct State {
        bool nextUnread, middle, backspace, sideUpdown, sideSwap;
        bool operator==(const State& other) const
        {
            return nextUnread == other.nextUnread && middle == other.middle &&
                   backspace == other.backspace && sideUpdown == other.sideUpdown &&
                   sideSwap == other.sideSwap;
        }
    };
    State Now() const
    {
        return {Checked(IDC_NEXT_UNREAD), Checked(IDC_TRIGGER_MIDDLE), Checked(IDC_TRIGGER_BACKSPACE),
                Checked(IDC_SIDE_UPDOWN), Checked(IDC_SIDE_SWAP)};
    }

    // Sends the keys, then one that the dialog ignores, and waits until the
    // hooks have passed that one on: the keys before it have been handled.
    void SendKeysToTheDialog(std::initializer_list<WORD> keys)
    {
        for (WORD key : keys) SendKeyChord({key});
        int sentinels = chain.KeyReleases(VK_F6);
        SendKeyChord({VK_F6});
        ASSERT_TRUE(PumpUntil([&] { return chain.KeyReleases(VK_F6) > sentinels; }));
        PumpMessagesFor(50);
    }
};

// Arrow keys ------------------------------------------------------------------

// From any control but the two radio buttons, no arrow key changes anything.
class ArrowKeysOutsideTheRadioButtonsTest : public DialogKeysTest,
                                            public testing::WithParamInterface<int> {};

TEST_P(ArrowKeysOutsideTheRadioButtonsTest, ChangeNothing)
{
    OpenWithEverythingEnabled("0");
    FocusOn(GetParam());
    State before = Now();
    std::string file = FileText(plugin.IniPath());

    SendKeysToTheDialog({VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_UP, VK_LEFT});

    EXPECT_EQ(GetFocus(), Control(GetParam()));
    EXPECT_TRUE(Now() == before) << "a box or a trigger changed";
    EXPECT_TRUE(boxes.Boxes().empty()) << "a warning showed";
    EXPECT_EQ(FileText(plugin.IniPath()), file);
}

INSTANTIATE_TEST_SUITE_P(EachOtherControl, ArrowKeysOutsideTheRadioButtonsTest,
                         testing::Values(IDOK, IDCANCEL, IDC_NEXT_UNREAD, IDC_SIDE_UPDOWN,
                                         IDC_SIDE_SWAP));

// Between the two radio buttons an arrow key moves and checks, and checking
// Backspace shows its warning, as a click does.
struct RadioArrowCase {
    const char* triggerKey;  // which radio button is checked, and starts with the focus
    WORD key;
    bool backspaceAfter;
};

class ArrowKeysBetweenTheRadioButtonsTest : public DialogKeysTest,
                                            public testing::WithParamInterface<RadioArrowCase> {};

TEST_P(ArrowKeysBetweenTheRadioButtonsTest, MoveAndCheck)
{
    OpenWithEverythingEnabled(GetParam().triggerKey);
    bool backspaceBefore = GetParam().triggerKey[0] == '1';
    FocusOn(backspaceBefore ? IDC_TRIGGER_BACKSPACE : IDC_TRIGGER_MIDDLE);
    size_t warningsBefore = boxes.Boxes().size();
    std::string file = FileText(plugin.IniPath());

    SendKeysToTheDialog({GetParam().key});

    bool backspace = GetParam().backspaceAfter;
    // Where the focus goes once a warning has come and gone is the
    // platform's activation's to say.
    if (!backspace) {
        EXPECT_EQ(GetFocus(), Control(IDC_TRIGGER_MIDDLE));
    }
    EXPECT_EQ(Checked(IDC_TRIGGER_BACKSPACE), backspace);
    EXPECT_EQ(Checked(IDC_TRIGGER_MIDDLE), !backspace);
    ASSERT_EQ(boxes.Boxes().size() - warningsBefore, backspace ? 1u : 0u);
    if (backspace) {
        EXPECT_EQ(boxes.Boxes().back().text, InCodePage932(japaneseTexts.backspaceWarning));
    }
    EXPECT_EQ(FileText(plugin.IniPath()), file) << "nothing is stored before OK";
    EXPECT_TRUE(Checked(IDC_NEXT_UNREAD));
    EXPECT_TRUE(Checked(IDC_SIDE_UPDOWN));
}

INSTANTIATE_TEST_SUITE_P(
    BothWays, ArrowKeysBetweenTheRadioButtonsTest,
    testing::Values(RadioArrowCase{"0", VK_RIGHT, true}, RadioArrowCase{"0", VK_DOWN, true},
                    RadioArrowCase{"1", VK_LEFT, false}, RadioArrowCase{"1", VK_UP, false}));

// The system menu ------------------------------------------------------------

// Opened with Alt+Space, or by the client's own loop dispatching the command
// that Alt+Space makes: the menu's loop then takes every key from the
// queue, and the keys are the menu's, not the dialog's.
void CALLBACK EndTheMenu(HWND, UINT, UINT_PTR, DWORD)
{
    EndMenu();
}

class SystemMenuTest : public DialogKeysTest, public testing::WithParamInterface<bool> {};

TEST_P(SystemMenuTest, WorksFromTheKeyboard)
{
    OpenWithEverythingEnabled("0");
    std::string file = FileText(plugin.IniPath());

    if (GetParam()) {
        SendKeyChord({VK_MENU, VK_SPACE});
    } else {
        PostMessageW(dialog, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    }
    // A menu left open would hold the test inside its loop: it is ended
    // after a while, and the test then fails on what it finds.
    UINT_PTR menuGuard = SetTimer(NULL, 0, 3000, EndTheMenu);
    // The first Esc closes the menu, the second leaves the menu's mode; the
    // dialog takes neither for Cancel.
    SendKeysToTheDialog({VK_ESCAPE, VK_ESCAPE});
    ASSERT_TRUE(IsWindow(dialog)) << "Esc in the menu closed the dialog";

    if (GetParam()) {
        SendKeyChord({VK_MENU, VK_SPACE});
    } else {
        PostMessageW(dialog, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    }
    SendKeyChord({'C'});  // Close, in the menu of every language

    EXPECT_TRUE(PumpUntil([this] { return !IsWindow(dialog); })) << "the menu's Close closed it";
    EXPECT_EQ(FileText(plugin.IniPath()), file) << "as Cancel does";
    KillTimer(NULL, menuGuard);
}

INSTANTIATE_TEST_SUITE_P(OpenedEitherWay, SystemMenuTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "WithAltSpace" : "ByTheClientsLoop";
                         });

// Loops of other shapes --------------------------------------------------------

TEST_F(DialogKeysTest, ALoopThatPeeksFirstMovesTheFocusOnceATab)
{
    OpenWithEverythingEnabled("0");
    HWND first = GetFocus();
    ASSERT_TRUE(IsChild(dialog, first));

    SendKeyChord({VK_TAB});
    int sentinels = chain.KeyReleases(VK_F6);
    SendKeyChord({VK_F6});
    PumpPeekingFirstUntil([&] { return chain.KeyReleases(VK_F6) > sentinels; });

    EXPECT_EQ(GetFocus(), GetNextDlgTabItem(dialog, first, FALSE)) << "one control on";
}

TEST_F(DialogKeysTest, TheClientsLoopDoesNotGetAKeyTheDialogHandled)
{
    OpenWithEverythingEnabled("0");
    HWND first = GetFocus();
    int tabsTheLoopGot = 0;

    SendKeyChord({VK_TAB});
    int sentinels = chain.KeyReleases(VK_F6);
    SendKeyChord({VK_F6});
    DWORD start = GetTickCount();
    while (chain.KeyReleases(VK_F6) == sentinels && GetTickCount() - start < 3000) {
        MSG message;
        if (!PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
            continue;
        }
        if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) ++tabsTheLoopGot;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }

    EXPECT_NE(GetFocus(), first) << "the dialog took the Tab";
    EXPECT_EQ(tabsTheLoopGot, 0) << "and the loop got it a second time";
}

// Another program's message hook, installed before the dialog opened, runs
// after the plug-in's and still sees every message.
int laterHookMessages;
HHOOK laterHook;

LRESULT CALLBACK CountMessages(int code, WPARAM removal, LPARAM lParam)
{
    if (code == HC_ACTION && removal == PM_REMOVE) ++laterHookMessages;
    return CallNextHookEx(laterHook, code, removal, lParam);
}

TEST_F(DialogKeysTest, ALaterMessageHookStillSeesTheMessages)
{
    laterHook = SetWindowsHookExA(WH_GETMESSAGE, CountMessages, NULL, GetCurrentThreadId());
    ASSERT_NE(laterHook, nullptr);
    OpenWithEverythingEnabled("0");
    HWND first = GetFocus();
    laterHookMessages = 0;

    SendKeysToTheDialog({VK_TAB});
    PostMessageA(StandInMainWindow(), WM_NULL, 0, 0);
    PumpMessagesFor(50);

    EXPECT_NE(GetFocus(), first) << "the dialog took the Tab";
    EXPECT_GE(laterHookMessages, 3) << "the keys and the posted message";
    UnhookWindowsHookEx(laterHook);
}

}  // namespace
