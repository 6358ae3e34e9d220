// The sandbox program, started the way a person starts it and driven with
// real input from this process.
#include "IniFile.h"
#include "TestFiles.h"
#include "UserTexts.h"
#include "Utf.h"
#include "WinTest.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

// The sandbox is expected in the same folder as the built plug-in: everything up to the last
// backslash is kept and the program's name put after it, so "C:\out\x.dll" gives
// "C:\out\bkPalvenorSandbox.exe".
std::string BuiltSandboxPath()
{
    std::string plugin = BuiltPluginPath();
    return plugin.substr(0, plugin.rfind('\\')) + "\\bkPalvenorSandbox.exe";
}

// Goes in with the process to look for and both windows NULL; FindSandboxWindow fills in what it
// meets, and a window still NULL means not found yet.
struct FindContext {
    DWORD process;
    HWND window;
    HWND messageBox;  // one that the sandbox shows before its window, if any
};

// Called by EnumWindows for one top-level window after another; FALSE ends the enumeration, TRUE
// goes on. The process id keeps out windows of another sandbox that may be running.
BOOL CALLBACK FindSandboxWindow(HWND window, LPARAM context)
{
    auto* find = reinterpret_cast<FindContext*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != find->process || !IsWindowVisible(window)) return TRUE;
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    // Only the start of the title is compared, as the name of the loaded plug-in follows it.
    if (WindowText(window).find("bkPalvenor sandbox") == 0) {
        find->window = window;
        return FALSE;
    }
    // "#32770" is the window class of system dialogs, message boxes included. The enumeration goes
    // on after one, since the main window may still come.
    if (lstrcmpA(className, "#32770") == 0) find->messageBox = window;
    return TRUE;
}

// Title and text of a message box in one line, for the failure message of StartSandbox; 0xFFFF is
// the control id of the box's text.
std::string BoxText(HWND box)
{
    std::string text = "\"";
    text += Utf8(WideWindowText(box));
    text += "\": ";
    text += Utf8(WideWindowText(GetDlgItem(box, 0xFFFF)));
    return text;
}

struct DialogSearch {
    DWORD process;
    bool messageBox;  // a box with its text control, or else the setup dialog
    HWND found;
};

// Tells the two kinds of dialog apart by the text control 0xFFFF: with it a dialog counts as a
// message box, without it the title must match too. A control of that id in the setup dialog would
// make it pass for a box.
BOOL CALLBACK FindProcessDialog(HWND window, LPARAM context)
{
    auto* search = reinterpret_cast<DialogSearch*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    if (process != search->process || !IsWindowVisible(window) || lstrcmpA(className, "#32770") != 0)
        return TRUE;
    bool isBox = GetDlgItem(window, 0xFFFF) != NULL;
    if (isBox != search->messageBox || (!isBox && WideWindowText(window) != dialogTitleW))
        return TRUE;
    search->found = window;
    return FALSE;
}

class SandboxTest : public testing::Test {
protected:
    // Program and plug-in must both be in the scratch folder before the start. The tests read and
    // write the settings there as well, so nothing beside the built files is touched.
    void SetUp() override
    {
        ASSERT_TRUE(CopyFileA(BuiltSandboxPath().c_str(), Program().c_str(), FALSE));
        folder.CopyPlugin();
        StartSandbox();
    }

    std::string Program() const { return folder.File("bkPalvenorSandbox.exe"); }

    // Also called by tests for a second run. It gives up the handles of the earlier process
    // without ending it, so a caller first waits until that process has exited.
    void StartSandbox()
    {
        CloseSandboxHandles();
        std::string program = Program();
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        // CreateProcess takes a writable command line, hence a string of its own; the quotes keep
        // a path with spaces together as one argument.
        std::string commandLine = "\"" + program + "\"";
        ASSERT_TRUE(CreateProcessA(program.c_str(), &commandLine[0], NULL, NULL, FALSE, 0, NULL,
                                   folder.Path().c_str(), &startup, &sandbox));
        FindContext find = {sandbox.dwProcessId, NULL, NULL};
        // Either window ends the wait, so a start that fails with a message box is reported with
        // its text at once and not after 20 seconds.
        ASSERT_TRUE(PumpUntil([&] {
            EnumWindows(FindSandboxWindow, reinterpret_cast<LPARAM>(&find));
            return find.window != NULL || find.messageBox != NULL;
        }, 20000));
        ASSERT_EQ(find.messageBox, nullptr) << "the sandbox showed " << BoxText(find.messageBox);
        mainWindow = find.window;
        mailList = FindWindowExA(mainWindow, NULL, "SysListView32", NULL);
        ASSERT_NE(mailList, nullptr);
    }

    void TearDown() override
    {
        // A wait of 0 ms only asks whether the process still runs. A test that failed midway, or
        // that leaves a dialog open, is cleaned up here.
        if (sandbox.hProcess && WaitForSingleObject(sandbox.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(sandbox.hProcess, 1);
        CloseSandboxHandles();
    }

    void CloseSandboxHandles()
    {
        if (sandbox.hThread) CloseHandle(sandbox.hThread);
        if (sandbox.hProcess) CloseHandle(sandbox.hProcess);
        // Zeroed handles let this run before the first start and again after a close without
        // closing a handle twice.
        sandbox = PROCESS_INFORMATION{};
    }

    // The message with the focus in the sandbox's report-view list.
    int Selection() const
    {
        // Starting from -1 includes the first item in the search; the result is -1 when no item
        // has the focus. The message carries no pointer, so it works on a list in another process.
        return static_cast<int>(
            SendMessageA(mailList, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    }

    void MiddleClickOnTheList()
    {
        BringToFront(mainWindow);
        MoveCursorOver(mailList);
        SendMiddleClicks(1);
    }

    // A visible dialog of the sandbox: its setup dialog, or a message box.
    HWND WaitForDialog(bool messageBox) const
    {
        // NULL after 5 seconds without a match; the caller asserts on it.
        DialogSearch search = {sandbox.dwProcessId, messageBox, NULL};
        PumpUntil([&] {
            EnumWindows(FindProcessDialog, reinterpret_cast<LPARAM>(&search));
            return search.found != NULL;
        }, 5000);
        return search.found;
    }

    ScratchFolder folder;
    PROCESS_INFORMATION sandbox = {};
    HWND mainWindow = NULL;
    HWND mailList = NULL;
};

TEST_F(SandboxTest, AMiddleReleaseMovesToTheNextUnreadMessageAndExitSavesTheSettings)
{
    EXPECT_EQ(WindowText(mainWindow), std::string("bkPalvenor sandbox - ") + pluginListName);
    ASSERT_EQ(Selection(), 0);
    HWND searchBox = FindWindowExA(mainWindow, NULL, "EDIT", NULL);
    // The search goes on behind the search box, so this is the next EDIT control among the
    // children.
    HWND preview = FindWindowExA(mainWindow, searchBox, "EDIT", NULL);
    // GetWindowText does not read a control of another process.
    char previewText[256] = "";
    SendMessageA(preview, WM_GETTEXT, sizeof previewText, reinterpret_cast<LPARAM>(previewText));
    EXPECT_EQ(std::string(previewText).rfind("From: Aiko Tanaka", 0), 0u)
        << "the preview shows the selected message from the start: " << previewText;

    MiddleClickOnTheList();
    // From message 0 to 2: message 1 is passed over, so a plain step down would fail here.
    EXPECT_TRUE(PumpUntil([&] { return Selection() == 2; })) << "the first unread message";

    // Keeps the second click well clear of the first, so that it is not taken for a repeat of the
    // same press.
    PumpMessagesFor(400);
    MiddleClickOnTheList();
    EXPECT_TRUE(PumpUntil([&] { return Selection() == 3; })) << "the one after it";

    PostMessageA(mainWindow, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(sandbox.hProcess, 10000), WAIT_OBJECT_0);
    // Preset to a failure, so that a query that fails does not read as a normal exit.
    DWORD exitCode = 1;
    GetExitCodeProcess(sandbox.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(IniValue(folder.File("bkPalvenor.ini"), "send_ctrlspace"), "1");
}

TEST_F(SandboxTest, TheNativeBackButtonMovesTheSelectionDownOnceTheSideButtonsAreOn)
{
    // The exit saves the settings, so the file is changed only after the first run has ended;
    // otherwise that save could overwrite the value. The second run then reads it at its start.
    PostMessageA(mainWindow, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(sandbox.hProcess, 10000), WAIT_OBJECT_0);
    WriteIniValue(folder.File("bkPalvenor.ini"), "send_updown", "1");
    StartSandbox();
    ASSERT_EQ(Selection(), 0);

    BringToFront(mainWindow);
    MoveCursorOver(mailList);
    SendSideClick(XBUTTON1);

    EXPECT_TRUE(PumpUntil([&] { return Selection() == 1; }));
}

// The sandbox speaks the display language that its script gives it: the
// suite's Japanese one, or English when tests/sandbox-english.sh starts this
// case in the Wine of scripts/sandbox --english.
TEST_F(SandboxTest, TheSetupDialogReadsInTheDisplayLanguageOfItsScript)
{
    char display[16] = "";
    GetEnvironmentVariableA("BKPALVENOR_SANDBOX_DISPLAY", display, sizeof display);
    // Without the variable the buffer stays empty and the Japanese texts are expected.
    const UserTexts& expected = lstrcmpA(display, "english") == 0 ? englishTexts : japaneseTexts;
    const int pluginSetupCommand = 100;  // the sandbox's Plug-in menu item

    // Posted, not sent: a sent message would hold this test until the sandbox had finished
    // handling the command.
    PostMessageA(mainWindow, WM_COMMAND, pluginSetupCommand, 0);
    HWND dialog = WaitForDialog(false);

    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WideWindowText(dialog), dialogTitleW);
    EXPECT_EQ(WideWindowText(GetDlgItem(dialog, IDC_NEXT_UNREAD)), expected.nextUnread);
    EXPECT_EQ(WideWindowText(GetDlgItem(dialog, IDCANCEL)), expected.cancel);
}

TEST_F(SandboxTest, TiltingTheWheelMovesTheSelectionOnceTiltHasARole)
{
    PostMessageA(mainWindow, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(sandbox.hProcess, 10000), WAIT_OBJECT_0);
    WriteIniValue(folder.File("bkPalvenor.ini"), "send_updown", "1");
    // Role 2 moves as the back button does, and a positive tilt is one to the right, so one tilt
    // takes the selection from 0 to 1.
    WriteIniValue(folder.File("bkPalvenor.ini"), "buttons", "tilt_right", "2");
    StartSandbox();
    ASSERT_EQ(Selection(), 0);

    BringToFront(mainWindow);
    MoveCursorOver(mailList);
    SendTilt(WHEEL_DELTA);

    EXPECT_TRUE(PumpUntil([&] { return Selection() == 1; })) << "as the back button moves it";
}

// The main window stays usable while a warning of the setup dialog is open,
// so a user may close the client then, and the client unloads the plug-in
// from inside the warning's modal loop. The warning opens with a click on
// the side-button box, or from the keyboard: three Tabs from OK, then Space.
class SandboxWarningTest : public SandboxTest, public testing::WithParamInterface<bool> {};

TEST_P(SandboxWarningTest, ClosingTheClientWhileAWarningIsOpenEndsItNormally)
{
    const int pluginSetupCommand = 100;  // the sandbox's Plug-in menu item
    PostMessageA(mainWindow, WM_COMMAND, pluginSetupCommand, 0);
    HWND dialog = WaitForDialog(false);
    ASSERT_NE(dialog, nullptr);
    // Typed keys go to the foreground window and a click to whatever lies on top, so the dialog
    // comes to the front before either.
    BringToFront(dialog);
    if (GetParam()) {
        SendKeyChord({VK_TAB});
        SendKeyChord({VK_TAB});
        SendKeyChord({VK_TAB});
        SendKeyChord({VK_SPACE});
    } else {
        RECT box;
        GetWindowRect(GetDlgItem(dialog, IDC_SIDE_UPDOWN), &box);
        // A point in screen coordinates just inside the left edge at half height: a box with left
        // 100, top 200 and bottom 220 is clicked at (106, 210).
        ClickAt(POINT{box.left + 6, (box.top + box.bottom) / 2});
    }
    // The close below must meet an open warning, so the test waits for it here; the setup dialog,
    // also open, does not match this search.
    ASSERT_NE(WaitForDialog(true), nullptr) << "the side-button warning";

    PostMessageA(mainWindow, WM_CLOSE, 0, 0);

    // The time limit turns a sandbox that hangs in the warning's loop into a failure.
    ASSERT_EQ(WaitForSingleObject(sandbox.hProcess, 10000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(sandbox.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u) << "the sandbox crashed, or ran into a fault (3)";
    EXPECT_EQ(IniValue(folder.File("bkPalvenor.ini"), "send_ctrlspace"), "1") << "the exit saved";
}

INSTANTIATE_TEST_SUITE_P(OpenedWithTheMouseAndTheKeyboard, SandboxWarningTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             // The parameter is true for the keyboard, as in the test's own
                             // branch.
                             return row.param ? "ByKeyboard" : "ByClick";
                         });

}  // namespace
