#include "dialogs/SetupDialog.h"

#include "dialogs/ButtonsDialog.h"
#include "dialogs/CheckBoxes.h"
#include "dialogs/GesturesDialog.h"
#include "dialogs/ModelessDialog.h"
#include "dialogs/RefusedWriteNotice.h"
#include "resources/DisplayLanguage.h"
#include "resources/resource.h"
#include "settings/PluginSettings.h"
#include "settings/SettingsStore.h"

namespace {

INT_PTR HandleSetupDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Over the client's main window, which stays usable.
ModelessDialog setupDialog = {IDD_SETUP, HandleSetupDialogMessage, false};
// The settings as the dialog showed them when it opened.
PluginSettings shownSettings;

// In the user's display language, shown through the wide functions, so that
// the Japanese reads as such whatever the system's ANSI code page is.
const wchar_t* SideButtonWarning()
{
    return InDisplayLanguage(
        L"この設定を有効にした場合はツール→全般的な設定のショートカットキーの\n"
        L"コマンド GoBack GoFoward から ALT+Left , ALT+Right を削除してください\n"
        L"ALT+Left , ALT+Right が定義されたままの場合、正常に動作しません。",
        L"If your mouse's software turns the side buttons\n"
        L"into ALT+Left and ALT+Right, remove ALT+Left\n"
        L"and ALT+Right from the commands GoBack and\n"
        L"GoFoward under the shortcut keys of Tools,\n"
        L"General settings. Otherwise they do not work\n"
        L"properly.");
}

const wchar_t* BackspaceWarning()
{
    return InDisplayLanguage(
        L"BS (Backspace) で次の未読へと進むようになります。マウスの\n"
        L"任意のボタンに BS (Backspace) を設定してください。",
        L"BS (Backspace) now goes to the next unread message too.\n"
        L"Assign BS (Backspace) to a mouse button in your mouse's software.");
}

void Enable(HWND dialog, int control, bool enabled)
{
    EnableWindow(GetDlgItem(dialog, control), enabled);
}

void EnableTriggers(HWND dialog, bool enabled)
{
    Enable(dialog, IDC_TRIGGER_MIDDLE, enabled);
    Enable(dialog, IDC_TRIGGER_BACKSPACE, enabled);
}

// The main window stays usable while a warning is open, so the client may
// exit, and unload the plug-in, before it closes.
void Warn(HWND dialog, const wchar_t* text)
{
    MessageBoxW(dialog, text, WarningCaption(), MB_ICONWARNING);
}

// The arrow keys move only between the two radio buttons, as in any dialog
// whose radio buttons form a group: every other control is a group of its
// own. The template marks no group, so that the two buttons exclude each
// other; the marks are set here, and the template stays as users have it.
void GroupForArrowKeys(HWND dialog)
{
    for (HWND control = GetWindow(dialog, GW_CHILD); control;
         control = GetWindow(control, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(control) == IDC_TRIGGER_BACKSPACE) continue;  // in the middle's group
        LONG style = GetWindowLongW(control, GWL_STYLE);
        SetWindowLongW(control, GWL_STYLE, style | WS_GROUP);
    }
}

// A choice that matters only under a checked box is disabled while the box
// is not checked, but keeps its own check state.
void ShowSettings(HWND dialog)
{
    shownSettings = pluginSettings;
    SetChecked(dialog, IDC_NEXT_UNREAD, pluginSettings.nextUnreadOn);
    if (pluginSettings.nextUnreadOn) {
        int trigger = pluginSettings.backspaceTrigger ? IDC_TRIGGER_BACKSPACE : IDC_TRIGGER_MIDDLE;
        SetChecked(dialog, trigger, true);
    } else {
        EnableTriggers(dialog, false);
    }
    SetChecked(dialog, IDC_SIDE_UPDOWN, pluginSettings.sideButtonsMoveList);
    SetChecked(dialog, IDC_SIDE_SWAP, pluginSettings.sideButtonsSwapped);
    if (!pluginSettings.sideButtonsMoveList) Enable(dialog, IDC_SIDE_SWAP, false);
}

// Every control is read, enabled or not. With neither trigger checked the
// user has not chosen one, and the stored trigger stays as it was: taking
// that for Backspace would switch it on without its warning.
WriteOutcome StoreSettings(HWND dialog)
{
    PluginSettings chosen = shownSettings;
    chosen.nextUnreadOn = IsChecked(dialog, IDC_NEXT_UNREAD);
    if (IsChecked(dialog, IDC_TRIGGER_MIDDLE)) {
        chosen.backspaceTrigger = 0;
    } else if (IsChecked(dialog, IDC_TRIGGER_BACKSPACE)) {
        chosen.backspaceTrigger = 1;
    }
    chosen.sideButtonsMoveList = IsChecked(dialog, IDC_SIDE_UPDOWN);
    chosen.sideButtonsSwapped = IsChecked(dialog, IDC_SIDE_SWAP);
    return StoreChosen(chosen, shownSettings);
}

void OnCommand(HWND dialog, int control)
{
    switch (control) {
    case IDOK:
        if (StoreSettings(dialog) == writeRefused) TellOfRefusedWrite(dialog);
        CloseModelessDialog(setupDialog);
        break;
    case IDCANCEL:  // the cancel button and the caption's close button
        CloseModelessDialog(setupDialog);
        break;
    case IDC_NEXT_UNREAD:
        EnableTriggers(dialog, IsChecked(dialog, IDC_NEXT_UNREAD));
        break;
    case IDC_SIDE_UPDOWN: {
        bool on = IsChecked(dialog, IDC_SIDE_UPDOWN);
        Enable(dialog, IDC_SIDE_SWAP, on);
        if (on) Warn(dialog, SideButtonWarning());
        break;
    }
    case IDC_TRIGGER_BACKSPACE:
        if (IsChecked(dialog, IDC_TRIGGER_BACKSPACE)) Warn(dialog, BackspaceWarning());
        break;
    default:
        break;
    }
}

// The "Mouse buttons" and "Gestures" dialogs are reached from the system
// menu, the menu under the title bar's icon and under Alt+Space, as console
// windows reach their properties: the setup dialog itself stays as its
// users know it.
void AddItemsToSystemMenu(HWND dialog)
{
    HMENU menu = GetSystemMenu(dialog, FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, NULL);
    AppendMenuW(menu, MF_STRING, IDM_MOUSE_BUTTONS,
                InDisplayLanguage(L"マウスのボタン(&B)...", L"Mouse &buttons..."));
    AppendMenuW(menu, MF_STRING, IDM_GESTURES,
                InDisplayLanguage(L"マウス ジェスチャー(&G)...", L"&Gestures..."));
}

// The platform uses a system command's low four bits itself.
bool OpenDialogOfSystemMenu(HWND dialog, WPARAM command)
{
    switch (command & 0xFFF0) {
    case IDM_MOUSE_BUTTONS: OpenButtonsDialog(dialog); return true;
    case IDM_GESTURES: OpenGesturesDialog(dialog); return true;
    default: return false;
    }
}

INT_PTR HandleSetupDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        // The title comes with the opening, and is set before the dialog is
        // first shown, so that the template's caption never flashes up.
        SetWindowTextW(dialog, reinterpret_cast<const wchar_t*>(lParam));
        GroupForArrowKeys(dialog);
        AddItemsToSystemMenu(dialog);
        ShowSettings(dialog);
        return TRUE;  // the platform focuses the first control that takes it
    case WM_COMMAND:
        OnCommand(dialog, LOWORD(wParam));
        return TRUE;
    case WM_SYSCOMMAND:
        return OpenDialogOfSystemMenu(dialog, wParam);
    default:
        return FALSE;
    }
}

}  // namespace

void OpenSetupDialog(HWND parent, const wchar_t* title)
{
    // Settings that did not come from the file (before the client's start,
    // or after the file could not be read then) are not shown, nor written
    // over it by OK: the file is read again first.
    if (!setupDialog.window) LoadSettingsIfUnread();
    OpenModelessDialog(setupDialog, parent, reinterpret_cast<LPARAM>(title));
}
