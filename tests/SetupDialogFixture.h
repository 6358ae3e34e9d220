// The built plug-in loaded by a stand-in client whose main window is in
// front, with the setup dialog driven by real clicks and every message box
// read and closed as it shows.
#pragma once

#include "IniFile.h"
#include "PluginCopy.h"
#include "StandInClient.h"
#include "StandInHost.h"
#include "UserTexts.h"
#include "WinTest.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

inline std::string InCodePage932(const wchar_t* text)
{
    char bytes[512] = "";
    WideCharToMultiByte(932, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    return bytes;
}

// The settings file's four values, in key order.
struct Ini {
    const char* send_ctrlspace;
    const char* send_ctrlspace_key;
    const char* send_updown;
    const char* send_updown_reverse;
};

inline std::vector<HWND> OpenSetupDialogs()
{
    return ThreadDialogsTitled(dialogTitleW);
}

class SetupDialogTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ShowStandInClient(5)); }

    void TearDown() override
    {
        plugin.Unload();
        StandInDestroyWindows();
    }

    // Starts the plug-in with these settings in its file.
    void StartWith(Ini ini)
    {
        WriteIniValue(plugin.IniPath(), "send_ctrlspace", ini.send_ctrlspace);
        WriteIniValue(plugin.IniPath(), "send_ctrlspace_key", ini.send_ctrlspace_key);
        WriteIniValue(plugin.IniPath(), "send_updown", ini.send_updown);
        WriteIniValue(plugin.IniPath(), "send_updown_reverse", ini.send_updown_reverse);
        ASSERT_TRUE(plugin.Load());
        ASSERT_EQ(plugin.OnStart(), 0);
    }

    // Asks for the setup as the client's menu does; the dialog that opened.
    HWND OpenSetup()
    {
        EXPECT_EQ(plugin.OnPlugInSetup(StandInMainWindow()), 1);
        // A modeless dialog exists, visible, as soon as the call returns.
        std::vector<HWND> dialogs = OpenSetupDialogs();
        EXPECT_EQ(dialogs.size(), 1u);
        dialog = dialogs.empty() ? NULL : dialogs[0];
        return dialog;
    }

    HWND Control(int id) const { return GetDlgItem(dialog, id); }
    bool Checked(int id) const { return SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }
    void Click(int id) const { ClickOn(Control(id)); }
    // Gives the control the focus, as Tab would, once the dialog is active:
    // an activation that comes later puts the dialog's own focus back.
    void FocusOn(int id) const
    {
        BringToFront(dialog);
        ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == dialog; }));
        PumpMessagesFor(30);
        SetFocus(Control(id));
        ASSERT_EQ(GetFocus(), Control(id));
    }

    // Closes the dialog with the caption's close button, as a user would.
    void ClickCloseBox() const
    {
        RECT frame;
        GetWindowRect(dialog, &frame);
        int border = GetSystemMetrics(SM_CXDLGFRAME);
        POINT closeBox = {frame.right - border - GetSystemMetrics(SM_CXSIZE) / 2,
                          frame.top + border + GetSystemMetrics(SM_CYSIZE) / 2};
        ASSERT_EQ(SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(closeBox.x, closeBox.y)),
                  HTCLOSE);
        ClickAt(closeBox);
        PumpUntil([this] { return !IsWindow(dialog); });
    }

    // Every warning shown was this one, in its box.
    void ExpectWarnings(const wchar_t* text) const
    {
        for (const CapturedBox& box : boxes.Boxes()) {
            EXPECT_EQ(box.caption, InCodePage932(japaneseTexts.warningCaption));
            EXPECT_EQ(box.text, InCodePage932(text));
            EXPECT_EQ(box.owner, dialog);
            EXPECT_EQ(box.icon, LoadIcon(NULL, IDI_WARNING)) << "MB_ICONWARNING";
        }
    }

    std::string Ini(const char* key) const { return IniValue(plugin.IniPath(), key); }
    // The four values of the file, key by key.
    void ExpectIni(struct Ini expected) const
    {
        EXPECT_EQ(Ini("send_ctrlspace"), expected.send_ctrlspace);
        EXPECT_EQ(Ini("send_ctrlspace_key"), expected.send_ctrlspace_key);
        EXPECT_EQ(Ini("send_updown"), expected.send_updown);
        EXPECT_EQ(Ini("send_updown_reverse"), expected.send_updown_reverse);
    }

    void PressAltLeftInTheClient()
    {
        int releases = chain.KeyReleases(VK_MENU);
        SendKeyChord({VK_MENU, VK_LEFT});
        ASSERT_TRUE(PumpUntil([&] { return chain.KeyReleases(VK_MENU) > releases; }));
    }

    ChainObserver chain;  // before the plug-in's hooks, so it sees what they pass on
    MessageBoxCatcher boxes;
    PluginCopy plugin;
    HWND dialog = NULL;
};
