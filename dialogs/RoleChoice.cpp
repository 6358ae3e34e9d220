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

void AddItem(HWND dialog, int listId, const wchar_t* japanese, const wchar_t* english)
{
    SendDlgItemMessageW(dialog, listId, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(InDisplayLanguage(japanese, english)));
}

// The role of a list's first item: a pane's lists begin with as anywhere.
InputRole FirstRoleAt(RolePlace place)
{
    return place == placeAnywhere ? roleNothing : roleAsAnywhere;
}

}  // namespace

void FillPlaceList(HWND dialog, int placeListId)
{
    for (const PlaceRow& place : placeRows) AddItem(dialog, placeListId, place.japanese, place.english);
    SendDlgItemMessageW(dialog, placeListId, CB_SETCURSEL, placeAnywhere, 0);
}

RolePlace ShownPlace(HWND dialog, int placeListId)
{
    LRESULT place = SendDlgItemMessageW(dialog, placeListId, CB_GETCURSEL, 0, 0);
    return place > 0 && place < placeCount ? static_cast<RolePlace>(place) : placeAnywhere;
}

void FillRoleList(HWND dialog, int roleListId, RolePlace place)
{
    SendDlgItemMessageW(dialog, roleListId, CB_RESETCONTENT, 0, 0);
    if (place != placeAnywhere) AddItem(dialog, roleListId, asAnywhereRow.japanese, asAnywhereRow.english);
    for (const RoleRow& role : roleRows) AddItem(dialog, roleListId, role.japanese, role.english);
}

InputRole ShownRole(HWND dialog, int roleListId, RolePlace place, InputRole otherwise)
{
    LRESULT item = SendDlgItemMessageW(dialog, roleListId, CB_GETCURSEL, 0, 0);
    LRESULT role = item + FirstRoleAt(place);
    return item >= 0 && role < roleCount ? static_cast<InputRole>(role) : otherwise;
}

void ShowRoleChoice(HWND dialog, int roleListId, int keyBoxId, RolePlace place, InputRole role,
                    const KeyChord& keys)
{
    SendDlgItemMessageW(dialog, roleListId, CB_SETCURSEL, static_cast<WPARAM>(role - FirstRoleAt(place)), 0);
    ShowKeys(dialog, keyBoxId, keys);
}

void EnableKeyBox(HWND dialog, int roleListId, int keyBoxId, RolePlace place, bool rowEnabled)
{
    EnableWindow(GetDlgItem(dialog, keyBoxId),
                 rowEnabled && ShownRole(dialog, roleListId, place, roleNothing) == rolePressKeys);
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
