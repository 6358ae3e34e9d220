// Thousands of mixed real input events, with the settings changed through
// the dialog in between, against the built plug-in in a stand-in client.
#include "IniFile.h"
#include "PluginCopy.h"
#include "StandInHost.h"
#include "UserTexts.h"
#include "WinTest.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// What the user expects of each input, worked out independently of the
// plug-in by a hook of the test's own, installed after the plug-in's so that
// the plug-in's hook runs inside it. It keeps its own copy of the settings,
// the guards, the selection and the unread marks.
//
// The plug-in reads the clock somewhere between this hook's two readings
// around it, which on a busy machine can lie milliseconds apart. A trigger
// whose guard decision holds for any time in between is judged by the rules
// alone, and the plug-in must have acted accordingly; only a trigger on the
// edge of its guard follows what the plug-in did.
struct Guard {
    DWORD earliest = 0, latest = 0;  // when the last accepted trigger may have been read

    // Accepted, refused, or -1: the rules cannot tell.
    int Judge(DWORD before, DWORD after) const
    {
        if (before - latest >= 200) return 1;
        if (after - earliest < 200) return 0;
        return -1;
    }
    void Accepted(DWORD before, DWORD after) { earliest = before, latest = after; }
    void MaybeAccepted(DWORD after) { latest = after; }
};

struct ExpectedClient {
    bool nextUnread = true, backspace = false, sideButtons = false, swapped = false;
    Guard advanceGuard, stepGuard;
    int selection = 0;
    std::vector<bool> unread;
    int clicksSeen = 0;
    int stepsUp = 0, stepsDown = 0;
    int listKeys = 0;    // key presses the mail list has received
    int followed = 0;    // triggers on the edge of their guard
    std::vector<std::string> faults;
    HHOOK mouseHook = NULL, keyboardHook = NULL;

    bool InFront() const { return GetForegroundWindow() == StandInMainWindow(); }

    void Select(int index)
    {
        selection = index;
        unread[static_cast<size_t>(index)] = false;
    }

    // Whether the trigger is acted on, by the rules, or as the plug-in did.
    bool Decide(Guard& guard, DWORD before, DWORD after, bool pluginActed, const char* what)
    {
        bool inFront = InFront();
        int judged = guard.Judge(before, after);
        if (judged < 0) {
            ++followed;
            if (inFront ? pluginActed : true) {
                if (inFront) guard.Accepted(before, after); else guard.MaybeAccepted(after);
            }
            return inFront && pluginActed;
        }
        if (judged) guard.Accepted(before, after);
        bool acts = judged && inFront;
        if (acts != pluginActed)
            faults.push_back(std::string(what) + (acts ? " was lost" : " was made though refused"));
        return acts;
    }

    void Advance(DWORD before, DWORD after, bool pluginCalled)
    {
        if (!nextUnread) {
            if (pluginCalled) faults.push_back("next unread called while off");
            return;
        }
        if (!Decide(advanceGuard, before, after, pluginCalled, "a next-unread jump")) return;
        int count = static_cast<int>(unread.size());
        for (int step = 1; step <= count; ++step) {
            int index = (selection + step) % count;
            if (unread[static_cast<size_t>(index)]) return Select(index);
        }
    }

    void Step(bool up, DWORD before, DWORD after, bool pluginStepped)
    {
        if (!sideButtons) {
            if (pluginStepped) faults.push_back("a step made while off");
            return;
        }
        if (!Decide(stepGuard, before, after, pluginStepped, "a side-button step")) return;
        int next = up ? selection - 1 : selection + 1;
        if (next < 0 || next >= static_cast<int>(unread.size())) return;
        Select(next);
        ++(up ? stepsUp : stepsDown);
    }
};
ExpectedClient expected;

enum class Trigger { none, advance, stepUp, stepDown };

// Runs the plug-in's hook between two clock readings, then judges the trigger.
LRESULT AroundThePlugIn(HHOOK hook, int code, WPARAM wParam, LPARAM lParam, Trigger trigger)
{
    int calls = StandInNextUnreadCalls(), keys = expected.listKeys;
    DWORD before = GetTickCount();
    LRESULT result = CallNextHookEx(hook, code, wParam, lParam);
    DWORD after = GetTickCount();
    if (trigger == Trigger::advance) expected.Advance(before, after, StandInNextUnreadCalls() > calls);
    if (trigger == Trigger::stepUp || trigger == Trigger::stepDown)
        expected.Step(trigger == Trigger::stepUp, before, after, expected.listKeys > keys);
    // The plug-in acts before its hook returns, so the list shows it now.
    int selection = StandInSelectedMessage();
    if (trigger != Trigger::none && selection != expected.selection) {
        expected.faults.push_back("selection " + std::to_string(selection) + " where " +
                                  std::to_string(expected.selection) + " was expected");
        expected.selection = selection;
    }
    return result;
}

Trigger StepFor(bool backOrLeft)
{
    return backOrLeft == expected.swapped ? Trigger::stepUp : Trigger::stepDown;
}

LRESULT CALLBACK ExpectMouse(int code, WPARAM wParam, LPARAM lParam)
{
    Trigger trigger = Trigger::none;
    if (code >= 0) {
        WORD button = HIWORD(reinterpret_cast<MOUSEHOOKSTRUCTEX*>(lParam)->mouseData);
        switch (wParam) {
        case WM_MBUTTONUP: trigger = Trigger::advance; ++expected.clicksSeen; break;
        case WM_XBUTTONDOWN:
        case WM_XBUTTONDBLCLK: trigger = StepFor(button == XBUTTON1); break;
        case WM_XBUTTONUP: ++expected.clicksSeen; break;
        }
    }
    return AroundThePlugIn(expected.mouseHook, code, wParam, lParam, trigger);
}

LRESULT CALLBACK ExpectKeyboard(int code, WPARAM wParam, LPARAM lParam)
{
    bool pressed = !(static_cast<DWORD>(lParam) & 0x80000000UL);
    bool alt = (lParam & (1L << 29)) != 0;
    Trigger trigger = Trigger::none;
    if (code >= 0 && pressed) {
        if (wParam == VK_BACK && expected.backspace) trigger = Trigger::advance;
        if (wParam == VK_LEFT && alt) trigger = StepFor(true);
        if (wParam == VK_RIGHT && alt) trigger = StepFor(false);
    }
    return AroundThePlugIn(expected.keyboardHook, code, wParam, lParam, trigger);
}

// Enough for every kind of action to meet every setting many times, and to
// run well within its time on a busy machine of two cores.
const int settingRounds = 4;
const int actionsPerRound = 200;
const int actionsPerBatch = 20;

class SoakTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StandInCreateWindows());
        ASSERT_TRUE(plugin.Load());
        ASSERT_EQ(plugin.OnStart(), 0);
        StandInSelectMessage(10);
        for (int index = 0; index < StandInMessageCount(); index += 3) StandInMarkUnread(index);

        expected = ExpectedClient{};
        expected.selection = 10;
        for (int index = 0; index < StandInMessageCount(); ++index)
            expected.unread.push_back(StandInIsUnread(index));
        listKeys.reset(new WindowObserver(StandInMailList(), [](HWND, UINT message, WPARAM, LPARAM) {
            if (message == WM_KEYDOWN) ++expected.listKeys;
        }));
        DWORD thread = GetCurrentThreadId();
        expected.mouseHook = SetWindowsHookExA(WH_MOUSE, ExpectMouse, NULL, thread);
        expected.keyboardHook = SetWindowsHookExA(WH_KEYBOARD, ExpectKeyboard, NULL, thread);
    }

    void TearDown() override
    {
        UnhookWindowsHookEx(expected.mouseHook);
        UnhookWindowsHookEx(expected.keyboardHook);
        listKeys.reset();
        StandInDestroyWindows();
    }

    // The settings as the file holds them after the dialog; before the
    // first OK there is no file and the defaults hold.
    void ExpectTheSettingsOfTheFile()
    {
        auto flag = [this](const char* key, bool absent) {
            std::string value = IniValue(plugin.IniPath(), key);
            return value == "(absent)" ? absent : value != "0";
        };
        expected.nextUnread = flag("send_ctrlspace", true);
        expected.backspace = flag("send_ctrlspace_key", false);
        expected.sideButtons = flag("send_updown", false);
        expected.swapped = flag("send_updown_reverse", false);
    }

    // Opens the setup, clicks some of its enabled boxes at random, and
    // closes it with OK or cancel.
    void ChangeSettingsThroughTheDialog()
    {
        ASSERT_EQ(plugin.OnPlugInSetup(StandInMainWindow()), 1);
        std::vector<HWND> dialogs = ThreadDialogsTitled(dialogTitleW);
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
        switch (random() % 11) {
        case 0: {
            RECT list;
            GetWindowRect(StandInMailList(), &list);
            MoveCursorTo({list.left + 10 + static_cast<int>(random() % 200),
                          list.top + 10 + static_cast<int>(random() % 100)});
            break;
        }
        case 1: SendMiddleClicks(1); ++clicks; break;
        case 2: SendKeyChord({letter}); ++sent[letter]; break;
        case 3: SendKeyChord({VK_SHIFT, letter}); ++sent[letter]; break;
        case 4: SendKeyChord({VK_BACK}); ++sent[VK_BACK]; break;
        case 5: SendKeyChord({VK_MENU, VK_LEFT}); ++sent[VK_LEFT]; break;
        case 6: SendKeyChord({VK_MENU, VK_RIGHT}); ++sent[VK_RIGHT]; break;
        case 7: SendKeyChord({VK_LEFT}); ++sent[VK_LEFT]; break;
        case 8: SendKeyChord({VK_CONTROL, VK_MENU, VK_LEFT}); ++sent[VK_LEFT]; break;
        case 9: SendSideClick(XBUTTON1); ++clicks; break;
        case 10: SendSideClick(XBUTTON2); ++clicks; break;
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
    std::unique_ptr<WindowObserver> listKeys;  // counts the keys the list takes
    PluginCopy plugin;
    std::mt19937 generator{2};
    std::map<WORD, int> sent;
    int clicks = 0;  // middle and side clicks
    int actions = 0;
};

TEST_F(SoakTest, MixedInputWithChangingSettingsLosesNothingAndLeavesNothingBehind)
{
    AccessViolationCounter violations;
    for (int round = 0; round < settingRounds; ++round) {
        ChangeSettingsThroughTheDialog();
        ExpectTheSettingsOfTheFile();
        PrepareTheClient();
        WindowMessageCounter searchBox(StandInSearchBox());
        sent.clear();
        clicks = expected.clicksSeen = 0;
        for (int action = 0; action < actionsPerRound; ++action) {
            SendRandomAction();
            if (action % actionsPerBatch == actionsPerBatch - 1) {
                ASSERT_TRUE(PumpUntil([&] {
                    return AllKeysArrived(searchBox) && expected.clicksSeen == clicks;
                }, 10000)) << "round " << round << ", action " << action;
                ASSERT_EQ(expected.faults, std::vector<std::string>{})
                    << "round " << round << ", action " << action;
                ASSERT_EQ(StandInSelectedMessage(), expected.selection)
                    << "round " << round << ", action " << action;
                ASSERT_EQ(GetFocus(), StandInSearchBox());
            }
        }
    }
    EXPECT_GE(actions, settingRounds * actionsPerRound);
    EXPECT_GT(StandInNextUnreadCalls(), 0);
    EXPECT_GT(expected.stepsUp, 0);
    EXPECT_GT(expected.stepsDown, 0);
    EXPECT_LT(expected.followed, StandInNextUnreadCalls() + expected.stepsUp + expected.stepsDown)
        << "most triggers are judged by the rules alone";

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
