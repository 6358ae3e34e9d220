// Thousands of mixed real input events, with the settings changed through
// the dialog in between, against the built plug-in in a stand-in client.
#include "PluginFiles.h"
#include "StandInHost.h"
#include "WinTest.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

const int settingRounds = 8;
const int actionsPerRound = 300;
const int actionsPerBatch = 20;

class SoakTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StandInCreateWindows());
        ASSERT_TRUE(plugin.Load());
        ASSERT_EQ(plugin.OnStart(), 0);
        SendMessageA(StandInMailList(), LB_SETCURSEL, 10, 0);
        for (int index = 0; index < StandInMessageCount(); index += 3) StandInMarkUnread(index);
    }

    void TearDown() override { StandInDestroyWindows(); }

    // Opens the setup, clicks some of its enabled boxes at random, and
    // closes it with OK or cancel.
    void ChangeSettingsThroughTheDialog()
    {
        ASSERT_EQ(plugin.OnPlugInSetup(StandInMainWindow()), 1);
        PumpMessagesFor(50);
        std::vector<HWND> dialogs = ThreadWindowsOfClass("#32770");
        ASSERT_EQ(dialogs.size(), 1u);
        HWND dialog = dialogs[0];
        for (int id : {IDC_NEXT_UNREAD, IDC_TRIGGER_MIDDLE, IDC_TRIGGER_BACKSPACE,
                       IDC_SIDE_UPDOWN, IDC_SIDE_SWAP}) {
            HWND control = GetDlgItem(dialog, id);
            if (IsWindowEnabled(control) && random() % 2) ClickOn(control);
        }
        ClickOn(GetDlgItem(dialog, random() % 4 ? IDOK : IDCANCEL));
        ASSERT_FALSE(IsWindow(dialog));
    }

    void PrepareTheClient()
    {
        BringToFront(StandInMainWindow());
        SetFocus(StandInSearchBox());
        MoveCursorOver(StandInMailList());
    }

    // One thing a user might do, sent as real input. Keys are counted as
    // they are pressed, to be found again at the search box.
    void SendRandomAction()
    {
        static const WORD letters[] = {'A', 'E', 'K', 'M', 'Q', 'Z', '1', '7'};
        WORD letter = letters[random() % 8];
        switch (random() % 9) {
        case 0: {
            RECT list;
            GetWindowRect(StandInMailList(), &list);
            SetCursorPos(list.left + 10 + static_cast<int>(random() % 200),
                         list.top + 10 + static_cast<int>(random() % 100));
            break;
        }
        case 1: SendMiddleClicks(1); break;
        case 2: SendKeyChord({letter}); ++sent[letter]; break;
        case 3: SendKeyChord({VK_SHIFT, letter}); ++sent[letter]; break;
        case 4: SendKeyChord({VK_BACK}); ++sent[VK_BACK]; break;
        case 5: SendKeyChord({VK_MENU, VK_LEFT}); ++sent[VK_LEFT]; break;
        case 6: SendKeyChord({VK_MENU, VK_RIGHT}); ++sent[VK_RIGHT]; break;
        case 7: SendKeyChord({VK_LEFT}); ++sent[VK_LEFT]; break;
        case 8: SendKeyChord({VK_CONTROL, VK_MENU, VK_LEFT}); ++sent[VK_LEFT]; break;
        }
        ++actions;
    }

    // Waits until every key sent so far has reached the search box.
    bool AllKeysArrived(const WindowMessageCounter& searchBox) const
    {
        for (const auto& key : sent) {
            int arrived = searchBox.Count(WM_KEYDOWN, key.first) + searchBox.Count(WM_SYSKEYDOWN, key.first);
            if (arrived != key.second) return false;
        }
        return true;
    }

    unsigned random() { return static_cast<unsigned>(generator()); }

    ChainObserver chain;
    MessageBoxCatcher warnings;
    PluginCopy plugin;
    std::mt19937 generator{20261222};
    std::map<WORD, int> sent;
    int actions = 0;
};

TEST_F(SoakTest, MixedInputWithChangingSettingsLosesNothingAndLeavesNothingBehind)
{
    AccessViolationCounter violations;
    for (int round = 0; round < settingRounds; ++round) {
        ChangeSettingsThroughTheDialog();
        PrepareTheClient();
        WindowMessageCounter searchBox(StandInSearchBox());
        sent.clear();
        for (int action = 0; action < actionsPerRound; ++action) {
            SendRandomAction();
            if (action % actionsPerBatch == actionsPerBatch - 1) {
                ASSERT_TRUE(PumpUntil([&] { return AllKeysArrived(searchBox); }, 10000))
                    << "round " << round << ", action " << action;
                int selection = SelectedIndex(StandInMailList());
                ASSERT_GE(selection, 0);
                ASSERT_LT(selection, StandInMessageCount());
                ASSERT_EQ(GetFocus(), StandInSearchBox());
            }
        }
    }
    EXPECT_GE(actions, settingRounds * actionsPerRound);
    EXPECT_GT(StandInNextUnreadCalls(), 0);

    ASSERT_EQ(plugin.OnExit(), 0);
    plugin.Unload();
    EXPECT_TRUE(ThreadWindowsOfClass("#32770").empty()) << "no dialog or message box is left";

    int presses = chain.KeyPresses('Q');
    SendMiddleClicks(1);
    SendKeyChord({'Q'});
    SendKeyChord({VK_MENU, VK_LEFT});
    EXPECT_TRUE(PumpUntil([&] { return chain.KeyPresses('Q') == presses + 1; }));
    PumpMessagesFor(100);
    EXPECT_EQ(violations.Count(), 0) << "a hook was left pointing into the unloaded module";
}

}  // namespace
