// The built plug-in in a stand-in client whose main window is in front, with
// gestures on in its settings file, and the right button driven by real
// input: paths drawn as a user draws them, one move at a time, at the
// display's DPI (every length below is at 96 DPI, and scaled).
#pragma once

#include "IniFile.h"
#include "PluginCopy.h"
#include "StandInClient.h"
#include "StandInHost.h"
#include "WinTest.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

// How the client ends the plug-in while the button is held: its exit, its
// exit and then the unload, or the unload alone.
enum class TheEnd { exit, exitThenUnload, unloadAlone };

inline std::string NameOfTheEnd(const testing::TestParamInfo<TheEnd>& row)
{
    const char* const names[] = {"Exit", "ExitThenUnload", "UnloadAlone"};
    return names[static_cast<int>(row.param)];
}

// A move of the cursor, at 96 DPI, from where it is.
struct Step {
    int dx;
    int dy;
};

class GestureTest : public testing::Test {
protected:
    static constexpr int firstSelection = 5;
    static constexpr int pressedRow = 8;
    static constexpr UINT playerTickMs = 10;

    void SetUp() override
    {
        ASSERT_TRUE(ShowStandInClient(firstSelection));
        dpi = static_cast<int>(GetDpiForSystem());
        char asked[8] = "";
        if (GetEnvironmentVariableA("BKPALVENOR_TEST_DPI", asked, sizeof asked)) {
            ASSERT_EQ(dpi, atoi(asked)) << "the display is not at the DPI the run asks for";
        }
        Set("main", "send_updown", "1");
        Set("gestures", "enabled", "1");
        // Keys that nothing else presses, one for each gesture that has no
        // role of its own by default.
        SetKeys("L", "F2");
        SetKeys("DL", "F3");
        SetKeys("DR", "F4");
        SetKeys("UL", "F7");
        SetKeys("UR", "F8");
        // A menu that the client opens is closed as soon as it shows, as a
        // user would close it, so that the test goes on.
        menuCloser = SetTimer(NULL, 0, 20, CloseOpenMenus);
        script.clear();
        player = SetTimer(NULL, 0, playerTickMs, PlayNextBatch);
    }

    void TearDown() override
    {
        KillTimer(NULL, menuCloser);
        KillTimer(NULL, player);
        plugin.Unload();
        StandInDestroyWindows();
    }

    void Set(const char* section, const char* key, const char* value)
    {
        WriteIniValue(plugin.IniPath(), section, key, value);
    }
    void SetKeys(const char* gesture, const char* keys)
    {
        Set("gestures", gesture, "4");
        Set("gestures", (std::string(gesture) + "_keys").c_str(), keys);
    }

    void Start()
    {
        ASSERT_TRUE(plugin.Load());
        ASSERT_EQ(plugin.OnStart(), 0);
        StandInResetRecords();
    }

    void End(TheEnd end)
    {
        if (end != TheEnd::unloadAlone) {
            EXPECT_EQ(plugin.OnExit(), 0);
        }
        if (end != TheEnd::exit) plugin.Unload();
    }
    static void ExpectUnloadedAfter(TheEnd end)
    {
        if (end != TheEnd::exit) {
            EXPECT_EQ(GetModuleHandleA("bkPalvenor.dll"), nullptr);
        }
    }

    int Px(int at96) const { return MulDiv(at96, dpi, 96); }

    // The centre of a row of the mail list, on the screen.
    static POINT RowPoint(int row)
    {
        RECT rect = {LVIR_BOUNDS, 0, 0, 0};
        SendMessageA(StandInMailList(), LVM_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&rect));
        POINT point = {rect.left + 60, (rect.top + rect.bottom) / 2};
        ClientToScreen(StandInMailList(), &point);
        return point;
    }

    // The input is queued, then played from a timer, a batch at each tick,
    // so that it goes on inside a modal loop too, as a user's hand does: the
    // list's own wait for a drag, the client's context menu.
    void PressAt(POINT point)
    {
        MoveCursorTo(point);
        cursor = press = point;
        Queue({{point, MOUSEEVENTF_RIGHTDOWN}});
    }
    // Each step in moves of a few pixels (at most that many, at 96 DPI),
    // each move in a batch of its own: moves sent in one batch arrive merged
    // into one.
    void MoveAlong(std::initializer_list<Step> steps, int pixelsAMove = 4)
    {
        for (const Step& step : steps) {
            int parts = (std::max(abs(step.dx), abs(step.dy)) + pixelsAMove - 1) / pixelsAMove;
            POINT from = cursor;
            for (int part = 1; part <= parts; ++part) {
                cursor = {from.x + Px(step.dx * part / parts), from.y + Px(step.dy * part / parts)};
                Queue({{cursor, 0}});
            }
        }
    }
    void Release() { Queue({{cursor, MOUSEEVENTF_RIGHTUP}}); }
    // Nothing sent for about that long.
    static void Pause(DWORD ms)
    {
        for (DWORD waited = 0; waited < ms; waited += playerTickMs) Queue({});
    }

    // The press over the fixture's row and the path, played; the button
    // still held.
    void PressAndDraw(std::initializer_list<Step> steps)
    {
        PressAt(RowPoint(pressedRow));
        MoveAlong(steps);
        Play();
    }

    // The press over the fixture's row, the path, the release, all played.
    void Draw(std::initializer_list<Step> steps)
    {
        PressAt(RowPoint(pressedRow));
        MoveAlong(steps);
        Release();
        Play();
        SendSentinel();
    }

    // Mouse events at points, sent together at the next tick.
    static void Queue(std::vector<MouseEventAt> batch) { script.push_back(batch); }
    // Until every batch queued has been sent, and the label has followed:
    // the plug-in brings it up to date once no input waits, a tick later.
    static void Play()
    {
        ASSERT_TRUE(PumpUntil([] { return script.empty(); }, 30000)) << "the input could not be sent";
        PumpMessagesFor(50);
    }

    // A key that the plug-in never takes, and its release seen down the
    // chain: input is taken in order, so everything before it has been.
    void SendSentinel()
    {
        int sentinels = chain.KeyReleases(VK_F6);
        SendKeyChord({VK_F6});
        ASSERT_TRUE(PumpUntil([&] { return chain.KeyReleases(VK_F6) > sentinels; }));
        PumpMessagesFor(50);
    }

    // The right button's messages that reached the mail list, in order.
    static std::vector<UINT> RightButtonMessages()
    {
        std::vector<UINT> messages;
        for (const ListMouseMessage& message : StandInListMouseMessages())
            if (message.message != WM_LBUTTONDOWN && message.message != WM_LBUTTONUP &&
                message.message != WM_LBUTTONDBLCLK)
                messages.push_back(message.message);
        return messages;
    }

    // The plug-in's label, if one is shown: a window of the thread owned by
    // the main window that never takes the activation.
    static HWND Label()
    {
        HWND label = LabelWindow();
        return label && IsWindowVisible(label) ? label : NULL;
    }
    // The same, shown or hidden.
    static HWND LabelWindow()
    {
        HWND found = NULL;
        EnumThreadWindows(GetCurrentThreadId(), FindLabel, reinterpret_cast<LPARAM>(&found));
        return found;
    }
    static BOOL CALLBACK FindLabel(HWND window, LPARAM found)
    {
        char className[16] = "";
        GetClassNameA(window, className, sizeof className);
        if (lstrcmpA(className, "#32770") != 0 || GetWindow(window, GW_OWNER) != StandInMainWindow() ||
            !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE))
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    static bool Japanese() { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE; }

    static VOID CALLBACK PlayNextBatch(HWND, UINT, UINT_PTR, DWORD)
    {
        if (script.empty()) return;
        std::vector<MouseEventAt> batch = script.front();
        script.pop_front();
        if (!batch.empty()) SendMouseEventsAt(batch);
    }

    static VOID CALLBACK CloseOpenMenus(HWND, UINT, UINT_PTR, DWORD)
    {
        if (!ThreadWindowsOfClass("#32768").empty()) EndMenu();
    }

    ChainObserver chain;  // before the plug-in's hooks, so after them in the chain
    PluginCopy plugin;
    UINT_PTR menuCloser = 0;
    UINT_PTR player = 0;
    static inline std::deque<std::vector<MouseEventAt>> script;
    int dpi = 96;
    POINT press = {};
    POINT cursor = {};
};
