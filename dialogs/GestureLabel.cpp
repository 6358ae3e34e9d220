#include "dialogs/GestureLabel.h"

#include "host/ModuleHold.h"
#include "host/ThisModule.h"
#include "resources/DialogTemplate.h"
#include "resources/DisplayLanguage.h"
#include "resources/resource.h"

namespace {

// Room for the arrows, the role's name and the keys' name.
const int labelTextUnits = 128;

// What the gesture will do, as the dialogs name its role; the keys too for
// pressing keys.
void DescribeRole(InputRole role, const KeyChord& keys, wchar_t (&text)[labelTextUnits])
{
    const RoleRow& row = roleRows[role];
    lstrcpyW(text, InDisplayLanguage(row.japanese, row.english));
    if (role != rolePressKeys) return;
    wchar_t name[keyChordNameUnits];
    NameKeyChord(keys, name);
    if (!name[0]) return;
    lstrcatW(text, L": ");
    lstrcatW(text, name);
}

void LabelText(const wchar_t* arrows, InputRole role, const KeyChord& keys, wchar_t (&text)[labelTextUnits])
{
    wchar_t described[labelTextUnits];
    DescribeRole(role, keys, described);
    wsprintfW(text, arrows[0] ? L"%s %s" : L"%s%s", arrows, described);
}

// How wide the text is in the label's font: where a blank after it starts in
// the label's edit control, which measures with that font (the module
// draws nothing itself). The control is made wide enough first.
int TextWidth(HWND edit, const wchar_t* text)
{
    wchar_t measured[labelTextUnits + 1];
    wsprintfW(measured, L"%s ", text);
    SetWindowPos(edit, NULL, 0, 0, 4000, 100, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    SetWindowTextW(edit, measured);
    LRESULT place = SendMessageW(edit, EM_POSFROMCHAR, static_cast<WPARAM>(lstrlenW(text)), 0);
    return place == -1 ? 0 : static_cast<short>(LOWORD(place));
}

// Dialog units of the label's font, in pixels.
RECT InPixels(HWND label, int width, int height)
{
    RECT rect = {0, 0, width, height};
    MapDialogRect(label, &rect);
    return rect;
}

// Below and to the right of the cursor, as a tooltip is, inside the
// monitor's work area.
POINT LabelPlace(POINT cursor, SIZE size, UINT dpi)
{
    POINT place = {cursor.x + MulDiv(16, static_cast<int>(dpi), 96),
                   cursor.y + MulDiv(20, static_cast<int>(dpi), 96)};
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &monitor)) return place;
    const RECT& work = monitor.rcWork;
    if (place.x + size.cx > work.right) place.x = work.right - size.cx;
    if (place.y + size.cy > work.bottom) place.y = cursor.y - size.cy - MulDiv(4, static_cast<int>(dpi), 96);
    if (place.x < work.left) place.x = work.left;
    if (place.y < work.top) place.y = work.top;
    return place;
}

// Sizes the label to the text, in its own font.
SIZE FitLabelTo(HWND label, const wchar_t* text)
{
    HWND edit = GetDlgItem(label, IDC_GESTURE_LABEL_TEXT);
    RECT margin = InPixels(label, 4, 3);
    RECT line = InPixels(label, 0, 8);
    int width = TextWidth(edit, text) + 2;
    SetWindowTextW(edit, text);
    SetWindowTextW(label, text);
    SetWindowPos(edit, NULL, margin.right, margin.bottom, width, line.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The label's frame is a border of one pixel each side.
    return {width + 2 * margin.right + 2, line.bottom + 2 * margin.bottom + 2};
}

// The colours of the text's cells, set through GDI32, which the module does
// not import: it is loaded in every process that has windows.
typedef COLORREF(WINAPI* SetColour)(HDC, COLORREF);

void UseTooltipColours(HDC dc)
{
    HMODULE gdi = GetModuleHandleW(L"gdi32.dll");
    if (!gdi) return;
    auto setText = reinterpret_cast<SetColour>(reinterpret_cast<void*>(GetProcAddress(gdi, "SetTextColor")));
    auto setBack = reinterpret_cast<SetColour>(reinterpret_cast<void*>(GetProcAddress(gdi, "SetBkColor")));
    if (setText) setText(dc, GetSysColor(COLOR_INFOTEXT));
    if (setBack) setBack(dc, GetSysColor(COLOR_INFOBK));
}

}  // namespace

// The label looks as the platform's tooltips do, on any background: their
// colours, and a frame of their text's colour. It only paints, and none of
// the client's code runs in that, so it holds nothing.
ENTRY_BODY INT_PTR CALLBACK PaintGestureLabel(HWND label, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        UseTooltipColours(reinterpret_cast<HDC>(wParam));
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_INFOBK));
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(label, &paint);
        RECT frame;
        GetClientRect(label, &frame);
        FrameRect(dc, &frame, GetSysColorBrush(COLOR_INFOTEXT));
        EndPaint(label, &paint);
        return TRUE;
    }
    default:
        return FALSE;
    }
}
ENTRY_RELEASING_HELD_MODULE(GestureLabelProc, PaintGestureLabel, 16, ENTRY_RESULT_OF_BODY);
// Defined in assembly by the line above.
extern "C" INT_PTR CALLBACK GestureLabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// Made once, when a gesture first needs it, and kept hidden between
// gestures; what it shows now, so that it is measured and moved only when
// that changes.
HWND label;
bool shown;
wchar_t shownText[labelTextUnits];
POINT shownCursor;
SIZE shownSize;

HWND MakeLabel(HWND owner)
{
    HINSTANCE module = ThisModule();
    const DLGTEMPLATE* labelTemplate = DialogTemplate(module, IDD_GESTURE_LABEL);
    if (!labelTemplate || !owner) return NULL;
    HWND made = CreateDialogIndirectParamW(module, labelTemplate, owner, GestureLabelProc, 0);
    // A layered window shows only once its look is set; drawn opaque.
    if (made) SetLayeredWindowAttributes(made, 0, 255, LWA_ALPHA);
    return made;
}

}  // namespace

HWND GestureLabelIfMade(HWND owner)
{
    if (label && !IsWindow(label)) {
        label = NULL;  // the client destroyed it, with its owner
        shown = false;
    }
    return label && GetWindow(label, GW_OWNER) == owner ? label : NULL;
}

HWND GestureLabelOwnedBy(HWND owner)
{
    // The client may have destroyed it with its owner, or the owner changed.
    if (label && (!IsWindow(label) || GetWindow(label, GW_OWNER) != owner)) CloseGestureLabel();
    if (!label) {
        label = MakeLabel(owner);
        shown = false;
        shownText[0] = L'\0';
    }
    return label;
}

void ShowGestureLabel(const wchar_t* arrows, InputRole role, const KeyChord& keys, POINT cursor, UINT dpi)
{
    if (!label) return;
    if (GetForegroundWindow() != GetWindow(label, GW_OWNER)) {
        HideGestureLabel();
        return;
    }
    wchar_t text[labelTextUnits];
    LabelText(arrows, role, keys, text);
    bool newText = lstrcmpW(text, shownText) != 0;
    if (shown && !newText && cursor.x == shownCursor.x && cursor.y == shownCursor.y) return;
    if (newText || !shown) {
        shownSize = FitLabelTo(label, text);
        lstrcpyW(shownText, text);
    }
    shownCursor = cursor;
    POINT place = LabelPlace(cursor, shownSize, dpi);
    SetWindowPos(label, HWND_TOP, place.x, place.y, shownSize.cx, shownSize.cy,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    shown = true;
}

void HideGestureLabel()
{
    if (!shown) return;
    shown = false;
    // Before the call: the client's code may run while the window hides.
    ShowWindow(label, SW_HIDE);
}

bool IsGestureLabelShown()
{
    return shown;
}

void CloseGestureLabel()
{
    shown = false;
    if (!label) return;
    // Forgotten first: the client's code runs while the window goes.
    HWND closing = label;
    label = NULL;
    DestroyWindow(closing);
}
