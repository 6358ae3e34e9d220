#include "dialogs/ButtonsDialog.h"

#include "dialogs/ModelessDialog.h"
#include "dialogs/RefusedWriteNotice.h"
#include "resources/DisplayLanguage.h"
#include "resources/resource.h"
#include "settings/ButtonRoles.h"
#include "settings/SettingDefaults.h"
#include "settings/SettingsStore.h"

namespace {

INT_PTR HandleButtonsDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
bool TakeKeyBoxKey(HWND dialog, const MSG& key);

// Over the setup dialog, which waits for it.
ModelessDialog buttonsDialog = {IDD_BUTTONS, HandleButtonsDialogMessage, true, TakeKeyBoxKey};
// The roles as the dialog showed them when it opened.
ButtonRoles shownRoles;

// The drop-down list and the key box of each input, in the order of
// MouseInput.
const int roleLists[mouseInputCount] = {IDC_ROLE_MIDDLE, IDC_ROLE_BACK, IDC_ROLE_FORWARD,
                                        IDC_ROLE_TILT_LEFT, IDC_ROLE_TILT_RIGHT};
const int keyBoxes[mouseInputCount] = {IDC_KEYS_MIDDLE, IDC_KEYS_BACK, IDC_KEYS_FORWARD,
                                       IDC_KEYS_TILT_LEFT, IDC_KEYS_TILT_RIGHT};

// Each role as its list names it, in the order of ButtonRole.
const wchar_t* RoleName(ButtonRole role)
{
    switch (role) {
    case roleNextUnread: return InDisplayLanguage(L"次の未読メールへ", L"Go to the next unread message");
    case roleBackButton: return InDisplayLanguage(L"戻るボタンの動き", L"Move like the back button");
    case roleForwardButton:
        return InDisplayLanguage(L"進むボタンの動き", L"Move like the forward button");
    case rolePressKeys: return InDisplayLanguage(L"キーを押す", L"Press keys");
    default: return InDisplayLanguage(L"なし", L"Nothing");
    }
}

void FillRoleLists(HWND dialog)
{
    for (int list : roleLists)
        for (int role = 0; role < roleCount; ++role)
            SendDlgItemMessageW(dialog, list, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(RoleName(static_cast<ButtonRole>(role))));
}

// The role an input's list shows; the item index is the role.
ButtonRole ShownRole(HWND dialog, int input, ButtonRole otherwise)
{
    LRESULT role = SendDlgItemMessageW(dialog, roleLists[input], CB_GETCURSEL, 0, 0);
    return role >= 0 && role < roleCount ? static_cast<ButtonRole>(role) : otherwise;
}

// A key box takes part only while its list shows "Press keys"; disabled, it
// keeps its text.
void EnableKeyBox(HWND dialog, int input)
{
    EnableWindow(GetDlgItem(dialog, keyBoxes[input]),
                 ShownRole(dialog, input, roleNothing) == rolePressKeys);
}

void ShowKeys(HWND dialog, int input, const KeyChord& keys)
{
    wchar_t name[keyChordNameUnits];
    NameKeyChord(keys, name);
    SetDlgItemTextW(dialog, keyBoxes[input], name);
}

// The keys a box shows, as the file writes them; none when its text does
// not read.
KeyChord ShownKeys(HWND dialog, int input)
{
    wchar_t text[keyChordNameUnits] = L"";
    KeyChord keys = noKeys;
    GetDlgItemTextW(dialog, keyBoxes[input], text, keyChordNameUnits);
    ReadKeyChord(text, keys);
    return keys;
}

void ShowRoles(HWND dialog, const ButtonRoles& roles)
{
    for (int input = 0; input < mouseInputCount; ++input) {
        SendDlgItemMessageW(dialog, roleLists[input], CB_SETCURSEL,
                            static_cast<WPARAM>(roles.of[input]), 0);
        ShowKeys(dialog, input, roles.keys[input]);
        EnableKeyBox(dialog, input);
    }
    CheckDlgButton(dialog, IDC_BUTTONS_REPEAT, roles.repeat ? BST_CHECKED : BST_UNCHECKED);
}

WriteOutcome StoreRoles(HWND dialog)
{
    ButtonRoles chosen = shownRoles;
    for (int input = 0; input < mouseInputCount; ++input) {
        chosen.of[input] = ShownRole(dialog, input, chosen.of[input]);
        chosen.keys[input] = ShownKeys(dialog, input);
    }
    chosen.repeat = IsDlgButtonChecked(dialog, IDC_BUTTONS_REPEAT) == BST_CHECKED;
    return StoreChosenRoles(chosen, shownRoles);
}

// The input whose key box the window is, or mouseInputCount.
int KeyBoxInput(HWND dialog, HWND window)
{
    for (int input = 0; input < mouseInputCount; ++input)
        if (window && window == GetDlgItem(dialog, keyBoxes[input])) return input;
    return mouseInputCount;
}

bool IsHeld(int key)
{
    return GetKeyState(key) < 0;
}

// In a key box, a key pressed with any of Ctrl, Shift and Alt becomes the
// box's keys at once; a modifier alone, or a key without a name, changes
// nothing. Every key there is the box's, Esc, Enter, Backspace and an
// Alt+letter too, but Tab and Shift+Tab, which move the focus as elsewhere
// in the dialog. The box's characters and key releases are swallowed, so
// that nothing is typed into it and Alt's release opens no menu.
bool TakeKeyBoxKey(HWND dialog, const MSG& key)
{
    int input = KeyBoxInput(dialog, key.hwnd);
    if (input == mouseInputCount) return false;
    bool pressed = key.message == WM_KEYDOWN || key.message == WM_SYSKEYDOWN;
    WORD virtualKey = static_cast<WORD>(key.wParam);
    if (pressed && virtualKey == VK_TAB && !IsHeld(VK_CONTROL) && !IsHeld(VK_MENU)) return false;
    if (pressed && IsNamedKey(virtualKey))
        ShowKeys(dialog, input, {virtualKey, IsHeld(VK_CONTROL), IsHeld(VK_SHIFT), IsHeld(VK_MENU)});
    return true;
}

void OnCommand(HWND dialog, WPARAM wParam)
{
    int control = LOWORD(wParam);
    switch (control) {
    case IDOK:
        if (StoreRoles(dialog) == writeRefused) TellOfRefusedWrite(dialog);
        CloseModelessDialog(buttonsDialog);
        return;
    case IDCANCEL:  // the cancel button, Esc and the caption's close button
        CloseModelessDialog(buttonsDialog);
        return;
    case IDC_BUTTONS_DEFAULTS:
        ShowRoles(dialog, defaultButtonRoles);
        return;
    default:
        break;
    }
    for (int input = 0; input < mouseInputCount; ++input)
        if (control == roleLists[input] && HIWORD(wParam) == CBN_SELCHANGE) EnableKeyBox(dialog, input);
}

INT_PTR HandleButtonsDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        FillRoleLists(dialog);
        shownRoles = buttonRoles;
        ShowRoles(dialog, buttonRoles);
        return TRUE;  // the platform focuses the first list
    case WM_COMMAND:
        OnCommand(dialog, wParam);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

void OpenButtonsDialog(HWND setupDialog)
{
    // Roles that did not come from the file are not shown, nor written over
    // it by OK: the file's buttons are read again first. Its main settings
    // stay as the open setup dialog shows them.
    if (!buttonsDialog.window) LoadButtonRolesIfUnread();
    OpenModelessDialog(buttonsDialog, setupDialog, 0);
}
