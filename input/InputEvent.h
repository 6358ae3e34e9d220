// One input as the hooks see it, whatever message it came as: what it is,
// which button or key, down or up, where, when, and the window it is for.
// Only the hooks read the messages themselves.
#pragma once

#include <windows.h>

enum class InputKind { button, wheel, move, key };

enum class MouseButton { left, right, middle, back, forward, other };

struct InputEvent {
    InputKind what;
    MouseButton button;   // a button's
    bool down;            // a press (or a double click), or a key going down
    bool doubleClick;     // a press that came as a double click
    bool nonClient;       // over the title bar or a frame
    bool horizontal;      // the wheel tilted, rather than rolled
    short delta;          // the wheel's, signed
    WORD key;             // a key's virtual key
    bool altHeld;         // a key's: Alt held with it
    POINT at;             // where, on the screen
    HWND window;          // the window it is for
    ULONG_PTR extraInfo;  // what its sender marked it with
    UINT message;         // what it came as, for its own time alone
    DWORD time;           // its own time, once asked for
    bool timed;
};

// The event of a mouse message; false for a message that no input of the
// mouse makes.
bool MouseEventOf(WPARAM message, const MOUSEHOOKSTRUCTEX& mouse, InputEvent& event);

// The event of a key's message, as a keyboard hook is given it.
InputEvent KeyEventOf(WPARAM key, LPARAM flags);

// When the input happened: its own time, as the client will read it in its
// message, not when the client's thread got round to it. Looked up once, at
// the first asking.
DWORD EventTime(InputEvent& event);
