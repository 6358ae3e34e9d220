#include "input/InputEvent.h"

#include <iterator>

namespace {

// Keystroke flags of a keyboard hook's lParam.
const LPARAM keyReleasedBit = static_cast<LPARAM>(1UL << 31);  // transition state
const LPARAM altHeldBit = 1L << 29;                            // context code

// The message as it comes from the client area, for one of the non-client
// area (the title bar, a frame).
UINT ClientAreaMessage(UINT message)
{
    if (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK) return message - WM_NCMOUSEMOVE + WM_MOUSEMOVE;
    if (message >= WM_NCXBUTTONDOWN && message <= WM_NCXBUTTONDBLCLK)
        return message - WM_NCXBUTTONDOWN + WM_XBUTTONDOWN;
    return message;
}

// What each mouse message is, one row each, in the order of the messages.
struct MessageRow {
    UINT message;
    InputKind what;
    MouseButton button;  // other for a side button, which its data names
    bool down;
    bool doubleClick;
};

constexpr MessageRow messageRows[] = {
    {WM_MOUSEMOVE, InputKind::move, MouseButton::other, false, false},
    {WM_LBUTTONDOWN, InputKind::button, MouseButton::left, true, false},
    {WM_LBUTTONUP, InputKind::button, MouseButton::left, false, false},
    {WM_LBUTTONDBLCLK, InputKind::button, MouseButton::left, true, true},
    {WM_RBUTTONDOWN, InputKind::button, MouseButton::right, true, false},
    {WM_RBUTTONUP, InputKind::button, MouseButton::right, false, false},
    {WM_RBUTTONDBLCLK, InputKind::button, MouseButton::right, true, true},
    {WM_MBUTTONDOWN, InputKind::button, MouseButton::middle, true, false},
    {WM_MBUTTONUP, InputKind::button, MouseButton::middle, false, false},
    {WM_MBUTTONDBLCLK, InputKind::button, MouseButton::middle, true, true},
    {WM_MOUSEWHEEL, InputKind::wheel, MouseButton::other, false, false},
    {WM_XBUTTONDOWN, InputKind::button, MouseButton::other, true, false},
    {WM_XBUTTONUP, InputKind::button, MouseButton::other, false, false},
    {WM_XBUTTONDBLCLK, InputKind::button, MouseButton::other, true, true},
    {WM_MOUSEHWHEEL, InputKind::wheel, MouseButton::other, false, false},
};

constexpr bool RowsInMessageOrder()
{
    for (size_t row = 0; row < std::size(messageRows); ++row)
        if (messageRows[row].message != WM_MOUSEMOVE + row) return false;
    return true;
}
static_assert(RowsInMessageOrder(), "a row for each mouse message, in their order");

// The row of a message of the client area, or null for one that no input of
// the mouse makes.
const MessageRow* RowOf(UINT message)
{
    UINT row = message - WM_MOUSEMOVE;
    return row < std::size(messageRows) ? &messageRows[row] : nullptr;
}

// The side button of an XBUTTON message.
MouseButton SideButton(WORD button)
{
    if (button == XBUTTON1) return MouseButton::back;
    return button == XBUTTON2 ? MouseButton::forward : MouseButton::other;
}

// The press and the double click of a button are one event to the mouse:
// in each area, a double click comes two messages after its press.
UINT AsPress(UINT message)
{
    const MessageRow* row = RowOf(ClientAreaMessage(message));
    return row && row->doubleClick ? message - (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN) : message;
}

}  // namespace

bool MouseEventOf(WPARAM message, const MOUSEHOOKSTRUCTEX& mouse, InputEvent& event)
{
    UINT clientMessage = ClientAreaMessage(static_cast<UINT>(message));
    const MessageRow* row = RowOf(clientMessage);
    if (!row) return false;
    event = {};
    event.what = row->what;
    event.button = row->button;
    event.down = row->down;
    event.doubleClick = row->doubleClick;
    event.nonClient = clientMessage != message;
    WORD high = HIWORD(mouse.mouseData);
    if (clientMessage >= WM_XBUTTONDOWN && clientMessage <= WM_XBUTTONDBLCLK) event.button = SideButton(high);
    event.horizontal = clientMessage == WM_MOUSEHWHEEL;
    if (row->what == InputKind::wheel) event.delta = static_cast<short>(high);
    event.at = mouse.pt;
    event.window = mouse.hwnd;
    event.extraInfo = mouse.dwExtraInfo;
    event.message = static_cast<UINT>(message);
    return true;
}

InputEvent KeyEventOf(WPARAM key, LPARAM flags)
{
    InputEvent event = {};
    event.what = InputKind::key;
    event.key = static_cast<WORD>(key);
    event.down = !(flags & keyReleasedBit);
    event.altHeld = (flags & altHeldBit) != 0;
    return event;
}

// The hook runs while the message is still the first of its kind in the
// queue: a look at it there, which takes nothing away, gives its own time.
// The platform may name the press there as a double click, or the other way
// round.
DWORD EventTime(InputEvent& event)
{
    if (event.timed) return event.time;
    event.timed = true;
    event.time = GetTickCount();
    if (event.what == InputKind::key) return event.time;
    UINT press = AsPress(event.message);
    bool down = event.what == InputKind::button && event.down;
    UINT last = down ? press + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN) : press;
    MSG queued;
    if (PeekMessageW(&queued, NULL, press, last, PM_NOREMOVE | PM_NOYIELD) && AsPress(queued.message) == press &&
        queued.pt.x == event.at.x && queued.pt.y == event.at.y)
        event.time = queued.time;
    return event.time;
}
