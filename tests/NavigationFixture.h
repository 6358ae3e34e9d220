// A stand-in client with its main window in front, the plug-in bound to it
// and its hooks installed after a chain observer, so that the observer sees
// what the plug-in passes down the chain.
#pragma once

#include "host/HostApi.h"
#include "navigation/HostWindows.h"
#include "input/InputHooks.h"
#include "settings/ButtonRoles.h"
#include "settings/PluginSettings.h"
#include "StandInClient.h"
#include "StandInHost.h"
#include "UserTexts.h"
#include "WinTest.h"

#include <gtest/gtest.h>

// AcquireHostWindows, called from an entry point of the module, as the
// client's start calls it.
extern "C" int WINAPI AcquireHostWindowsInAnEntry();

class NavigationTest : public testing::Test {
protected:
    static constexpr int firstSelection = 10;

    void SetUp() override
    {
        ASSERT_TRUE(hostApi.Init());
        ASSERT_TRUE(InstallInputHooks());
        ASSERT_TRUE(ShowStandInClient(firstSelection));
    }

    void TearDown() override
    {
        RemoveInputHooks();
        StandInDestroyWindows();
    }

    // What the client's start does for the hooks: the windows, then settings.
    void Start(PluginSettings settings)
    {
        AcquireHostWindowsInAnEntry();
        pluginSettings = settings;
    }

    static PluginSettings NextUnreadOn(int triggerKey = 0)
    {
        return {.nextUnreadOn = true, .backspaceTrigger = triggerKey, .sideButtonsMoveList = false,
                .sideButtonsSwapped = false};
    }
    static PluginSettings SideButtonsOn(bool reverse = false)
    {
        return {.nextUnreadOn = false, .backspaceTrigger = 0, .sideButtonsMoveList = true,
                .sideButtonsSwapped = reverse};
    }

    static HWND MailList() { return StandInMailList(); }

    // Sends the native input, as the mouse does.
    static void SendNativeInput(MouseInput input)
    {
        switch (input) {
        case middleButton: SendMiddleClicks(1); break;
        case backButton: SendSideClick(XBUTTON1); break;
        case forwardButton: SendSideClick(XBUTTON2); break;
        case tiltLeft: SendTilt(-WHEEL_DELTA); break;
        case tiltRight: SendTilt(WHEEL_DELTA); break;
        case mouseInputCount: ADD_FAILURE() << "no such input"; break;
        }
    }

    // What later hooks and the window see of a native input: its release,
    // or the tilt itself.
    static UINT ArrivalOf(MouseInput input)
    {
        switch (input) {
        case middleButton: return WM_MBUTTONUP;
        case backButton:
        case forwardButton: return WM_XBUTTONUP;
        case tiltLeft:
        case tiltRight: return WM_MOUSEHWHEEL;
        case mouseInputCount: break;
        }
        ADD_FAILURE() << "no such input";
        return 0;
    }
    static HWND SearchBox() { return StandInSearchBox(); }

    // Waits until the observer has seen the release of the key, which is
    // always passed on, so that everything before it has been handled.
    void WaitForRelease(WORD key, int count = 1)
    {
        ASSERT_TRUE(PumpUntil([&] { return chain.KeyReleases(key) >= count; }));
    }

    // Sends a key that the plug-in never takes and waits until the observer
    // has seen its release: input is taken in order, so by then everything
    // sent before it has been handled, whatever the plug-in made of it.
    void SendSentinel()
    {
        int sentinels = chain.KeyReleases(VK_F6);
        SendKeyChord({VK_F6});
        ASSERT_TRUE(PumpUntil([&] { return chain.KeyReleases(VK_F6) > sentinels; }));
    }

    // A wheel held tilted: sixteen messages, one each 50 ms, then the
    // sentinel; how long they took.
    DWORD SendHeldTilt(int delta)
    {
        DWORD start = GetTickCount();
        for (int sent = 0; sent < 16; ++sent) {
            SendTilt(delta);
            PumpMessagesFor(50);
        }
        SendSentinel();
        return GetTickCount() - start;
    }

    void WaitForMiddleReleases(int count)
    {
        ASSERT_TRUE(PumpUntil([&] { return chain.MouseMessages(WM_MBUTTONUP) >= count; }));
    }

    // Until both actions' 200 ms repeat guards have passed since their last
    // accepted trigger, with room for the time the next input takes, but not
    // so long that a guard twice as long would pass unseen. Every trigger
    // sent before has been taken by then (each test waits for that), so the
    // span counts from now.
    static void WaitOutRepeatGuard(DWORD sinceMs = 270) { PumpMessagesFor(sinceMs); }

    ChainObserver chain;
};
