// The keys of the plug-in's dialogs, handed to as many dialogs as are open:
// a client's loop that knows nothing of them still gives each one its Esc.
#include "WinTest.h"
#include "dialogs/DialogKeys.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::map<HWND, int> cancels;

INT_PTR CALLBACK CountCancels(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) ++cancels[dialog];
    return message == WM_COMMAND;
}

// A small empty dialog, visible, of its own: Esc there is IDCANCEL.
HWND CreateEmptyDialog(int index)
{
    alignas(4) static WORD dialogTemplate[16];
    DLGTEMPLATE* head = reinterpret_cast<DLGTEMPLATE*>(dialogTemplate);
    head->style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME;
    head->cx = 120;
    head->cy = 40;
    head->x = static_cast<short>(20 + 40 * index);
    head->y = static_cast<short>(20 + 30 * index);
    // The menu, class and title that follow the header: none of each.
    return CreateDialogIndirectParamW(GetModuleHandleW(NULL), head, NULL, CountCancels, 0);
}

TEST(ManyDialogsKeysTest, EachOfThemTakesItsEscWhileTheOthersAreOpen)
{
    const int count = 4;
    HWND dialogs[count];
    for (int i = 0; i < count; ++i) {
        dialogs[i] = CreateEmptyDialog(i);
        ASSERT_NE(dialogs[i], nullptr);
        ASSERT_TRUE(HandDialogKeysTo(dialogs[i])) << "dialog " << i;
    }

    for (int i = 0; i < count; ++i) {
        BringToFront(dialogs[i]);
        SendKeyChord({VK_ESCAPE});
        EXPECT_TRUE(PumpUntil([&] { return cancels[dialogs[i]] == 1; })) << "dialog " << i;
    }

    for (HWND dialog : dialogs) {
        StopHandingDialogKeysTo(dialog);
        DestroyWindow(dialog);
    }
}

}  // namespace
