#include "dialogs/ButtonsDialog.h"

#include "dialogs/CheckBoxes.h"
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

// Each role as its list names it.
const wchar_t* RoleName(const RoleRow& role)
{
    return InDisplayLanguage(role.japanese, role.english);
}

void FillRoleLists(HWND dialog)
{
    for (const InputRow& input : inputRows)
        for (const RoleRow& role : roleRows)
            SendDlgItemMessageW(dialog, input.roleListId, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(RoleName(role)));
}

// The role an input's list shows; the item index is the role.
ButtonRole ShownRole(HWND dialog, const InputRow& input, ButtonRole otherwise)
{
    LRESULT role = SendDlgItemMessageW(dialog, input.roleListId, CB_GETCURSEL, 0, 0);
    return role >= 0 && role < roleCount ? static_cast<ButtonRole>(role) : otherwise;
}

// A key box takes part only while its list shows "Press keys"; disabled, it
// keeps its text.
void EnableKeyBox(HWND dialog, const InputRow& input)
{
    EnableWindow(GetDlgItem(dialog, input.keyBoxId),
                 ShownRole(dialog, input, roleNothing) == rolePressKeys);
}

void ShowKeys(HWND dialog, const InputRow& input, const KeyChord& keys)
{
    wchar_t name[keyChordNameUnits];
    NameKeyChord(keys, name);
    SetDlgItemTextW(dialog, input.keyBoxId, name);
}

// The keys a box shows, as the file writes them; none when its text does
// not read.
KeyChord ShownKeys(HWND dialog, const InputRow& input)
{
    wchar_t text[keyChordNameUnits] = L"";
    KeyChord keys = noKeys;
    GetDlgItemTextW(dialog, input.keyBoxId, text, keyChordNameUnits);
    ReadKeyChord(text, keys);
    return keys;
}

void ShowRoles(HWND dialog, const ButtonRoles& roles)
{
    for (const InputRow& input : inputRows) {
        SendDlgItemMessageW(dialog, input.roleListId, CB_SETCURSEL,
                            static_cast<WPARAM>(roles.of[input.input]), 0);
        ShowKeys(dialog, input, roles.keys[input.input]);
        EnableKeyBox(dialog, input);
    }
    SetChecked(dialog, IDC_BUTTONS_REPEAT, roles.repeat);
}

WriteOutcome StoreRoles(HWND dialog)
{
    ButtonRoles chosen = shownRoles;
    for (const InputRow& input : inputRows) {
        chosen.of[input.input] = ShownRole(dialog, input, chosen.of[input.input]);
        chosen.keys[input.input] = ShownKeys(dialog, input);
    }
    chosen.repeat = IsChecked(dialog, IDC_BUTTONS_REPEAT);
    return StoreChosen(chosen, shownRoles);
}

// The input whose key box the window is, or null.
const InputRow* KeyBoxInput(HWND dialog, HWND window)
{
    for (const InputRow& input : inputRows)
        if (window && window == GetDlgItem(dialog, input.keyBoxId)) return &input;
    return NULL;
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
    const InputRow* input = KeyBoxInput(dialog, key.hwnd);
    if (!input) return false;
    bool pressed = key.message == WM_KEYDOWN || key.message == WM_SYSKEYDOWN;
    WORD virtualKey = static_cast<WORD>(key.wParam);
    if (pressed && virtualKey == VK_TAB && !IsHeld(VK_CONTROL) && !IsHeld(VK_MENU)) return false;
    if (pressed && IsNamedKey(virtualKey))
        ShowKeys(dialog, *input, {virtualKey, IsHeld(VK_CONTROL), IsHeld(VK_SHIFT), IsHeld(VK_MENU)});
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
    for (const InputRow& input : inputRows)
        if (control == input.roleListId && HIWORD(wParam) == CBN_SELCHANGE) EnableKeyBox(dialog, input);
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
