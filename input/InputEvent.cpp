#include "input/InputEvent.h"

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

struct MessageShape {
    InputKind what;
    MouseButton button;
    bool down;
    bool doubleClick;
};

bool ShapeOf(UINT message, MessageShape& shape)
{
    switch (message) {
    case WM_MOUSEMOVE: shape = {InputKind::move, MouseButton::other, false, false}; return true;
    case WM_LBUTTONDOWN: shape = {InputKind::button, MouseButton::left, true, false}; return true;
    case WM_LBUTTONDBLCLK: shape = {InputKind::button, MouseButton::left, true, true}; return true;
    case WM_LBUTTONUP: shape = {InputKind::button, MouseButton::left, false, false}; return true;
    case WM_RBUTTONDOWN: shape = {InputKind::button, MouseButton::right, true, false}; return true;
    case WM_RBUTTONDBLCLK: shape = {InputKind::button, MouseButton::right, true, true}; return true;
    case WM_RBUTTONUP: shape = {InputKind::button, MouseButton::right, false, false}; return true;
    case WM_MBUTTONDOWN: shape = {InputKind::button, MouseButton::middle, true, false}; return true;
    case WM_MBUTTONDBLCLK: shape = {InputKind::button, MouseButton::middle, true, true}; return true;
    case WM_MBUTTONUP: shape = {InputKind::button, MouseButton::middle, false, false}; return true;
    case WM_XBUTTONDOWN: shape = {InputKind::button, MouseButton::other, true, false}; return true;
    case WM_XBUTTONDBLCLK: shape = {InputKind::button, MouseButton::other, true, true}; return true;
    case WM_XBUTTONUP: shape = {InputKind::button, MouseButton::other, false, false}; return true;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: shape = {InputKind::wheel, MouseButton::other, false, false}; return true;
    default: return false;
    }
}

// The side button of an XBUTTON message.
MouseButton SideButton(WORD button)
{
    if (button == XBUTTON1) return MouseButton::back;
    return button == XBUTTON2 ? MouseButton::forward : MouseButton::other;
}

// The press and the double click of a button are one event to the mouse.
UINT AsPress(UINT message)
{
    switch (ClientAreaMessage(message)) {
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDBLCLK: return message - (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
    default: return message;
    }
}

}  // namespace

bool MouseEventOf(WPARAM message, const MOUSEHOOKSTRUCTEX& mouse, InputEvent& event)
{
    UINT clientMessage = ClientAreaMessage(static_cast<UINT>(message));
    MessageShape shape;
    if (!ShapeOf(clientMessage, shape)) return false;
    event = {};
    event.what = shape.what;
    event.button = shape.button;
    event.down = shape.down;
    event.doubleClick = shape.doubleClick;
    event.nonClient = clientMessage != message;
    WORD high = HIWORD(mouse.mouseData);
    if (clientMessage >= WM_XBUTTONDOWN && clientMessage <= WM_XBUTTONDBLCLK) event.button = SideButton(high);
    event.horizontal = clientMessage == WM_MOUSEHWHEEL;
    if (shape.what == InputKind::wheel) event.delta = static_cast<short>(high);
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
