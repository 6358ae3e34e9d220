#include "dialogs/RoleChoice.h"

#include "resources/DisplayLanguage.h"

namespace {

void ShowKeys(HWND dialog, int keyBoxId, const KeyChord& keys)
{
    wchar_t name[keyChordNameUnits];
    NameKeyChord(keys, name);
    SetDlgItemTextW(dialog, keyBoxId, name);
}

bool IsHeld(int key)
{
    return GetKeyState(key) < 0;
}

}  // namespace

void FillRoleList(HWND dialog, int roleListId)
{
    for (const RoleRow& role : roleRows)
        SendDlgItemMessageW(dialog, roleListId, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(InDisplayLanguage(role.japanese, role.english)));
}

InputRole ShownRole(HWND dialog, int roleListId, InputRole otherwise)
{
    LRESULT role = SendDlgItemMessageW(dialog, roleListId, CB_GETCURSEL, 0, 0);
    return role >= 0 && role < roleCount ? static_cast<InputRole>(role) : otherwise;
}

void ShowRoleChoice(HWND dialog, int roleListId, int keyBoxId, InputRole role, const KeyChord& keys)
{
    SendDlgItemMessageW(dialog, roleListId, CB_SETCURSEL, static_cast<WPARAM>(role), 0);
    ShowKeys(dialog, keyBoxId, keys);
}

void EnableKeyBox(HWND dialog, int roleListId, int keyBoxId, bool rowEnabled)
{
    EnableWindow(GetDlgItem(dialog, keyBoxId),
                 rowEnabled && ShownRole(dialog, roleListId, roleNothing) == rolePressKeys);
}

KeyChord ShownKeys(HWND dialog, int keyBoxId)
{
    wchar_t text[keyChordNameUnits] = L"";
    KeyChord keys = noKeys;
    GetDlgItemTextW(dialog, keyBoxId, text, keyChordNameUnits);
    ReadKeyChord(text, keys);
    return keys;
}

// A modifier alone, or a key without a name, changes nothing. Every key
// there is the box's, Esc, Enter, Backspace and an Alt+letter too, but Tab
// and Shift+Tab, which move the focus as elsewhere in the dialog. The box's
// characters and key releases are swallowed, so that nothing is typed into
// it and Alt's release opens no menu.
bool TakeKeyBoxKey(HWND dialog, int keyBoxId, const MSG& key)
{
    bool pressed = key.message == WM_KEYDOWN || key.message == WM_SYSKEYDOWN;
    WORD virtualKey = static_cast<WORD>(key.wParam);
    if (pressed && virtualKey == VK_TAB && !IsHeld(VK_CONTROL) && !IsHeld(VK_MENU)) return false;
    if (pressed && IsNamedKey(virtualKey))
        ShowKeys(dialog, keyBoxId, {virtualKey, IsHeld(VK_CONTROL), IsHeld(VK_SHIFT), IsHeld(VK_MENU)});
    return true;
}
