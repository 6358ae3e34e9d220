// Small helpers that let a test drive a real window with real input under
// Wine and watch what happens, so that a test reads like the behaviour it
// checks.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Message loop ----------------------------------------------------------------

// Dispatches the thread's messages for the given time.
void PumpMessagesFor(DWORD ms);
// Dispatches messages until done() holds or the time is up; returns done().
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 3000);
// The same, as a loop that checks for idle time does: each message is peeked
// at, left in the queue (PM_NOREMOVE), and shown to beforeTaking, before it
// is taken.
void PumpPeekingFirstUntil(const std::function<bool()>& done,
                           const std::function<void(const MSG&)>& beforeTaking = {});

// Windows ----------------------------------------------------------------------

// Makes the window the foreground window, on top for mouse hit-testing too,
// and waits until hit testing finds it (or a window it owns) at its centre.
void BringToFront(HWND window);
// A plain top-level window of the test's own, for "another window in front".
HWND CreateOtherTopLevelWindow();
// A popup owned by the window, over its centre, that never takes the
// activation, as a menu, a drop-down list or a tooltip of the client: the
// owner stays in front while the mouse is over the popup.
HWND CreatePopupOver(HWND owner);
// The visible top-level windows of this thread of the class, in z-order.
std::vector<HWND> ThreadWindowsOfClass(const char* className);
// The visible dialogs of this thread with the title, in z-order.
std::vector<HWND> ThreadDialogsTitled(const std::wstring& title);
// A window's text: as the ANSI functions give it back, and as the user reads it.
std::string WindowText(HWND window);
std::wstring WideWindowText(HWND window);

// Real input through SendInput ------------------------------------------------

// Puts the cursor at the point; the buttons' and the wheel's events below
// happen there from then on.
void MoveCursorTo(POINT point);
// Puts the cursor over the centre of the window, and waits until hit
// testing finds the window there.
void MoveCursorOver(HWND window);
// Presses and releases the middle button, count times in one batch.
void SendMiddleClicks(int count = 1);
void SendMiddleButtonDown();
// The mouse's native side buttons: XBUTTON1 (back) or XBUTTON2 (forward).
void SendSideButtonDown(WORD button);
void SendSideButtonUp(WORD button);
// With a time, the click carries it as its own (0: the time it is sent).
void SendSideClick(WORD button, DWORD time = 0);
// Tilts the wheel once: a negative delta to the left, a positive one to the
// right (WHEEL_DELTA is one notch).
void SendTilt(int delta);
// Mouse events at points of the screen, in one batch: each moves the cursor
// there, with the button flags given (none for a move alone), or the wheel's
// with its delta.
struct MouseEventAt {
    POINT at;
    DWORD flags;
    int wheel = 0;
};
void SendMouseEventsAt(const std::vector<MouseEventAt>& events);
// Clicks the left button over the centre of the window, as a user would, and
// waits until the window has taken the release.
void ClickOn(HWND window);
// Clicks the left button at a point of the screen.
void ClickAt(POINT point);
struct KeyStroke {
    WORD key;
    bool release;
};
inline KeyStroke Press(WORD key) { return {key, false}; }
inline KeyStroke Release(WORD key) { return {key, true}; }
// Sends the strokes in one batch.
void SendKeys(std::initializer_list<KeyStroke> strokes);
// Presses the keys in order and releases them in reverse order.
void SendKeyChord(std::initializer_list<WORD> keys);
void TypeText(const char* text);

// Watching the hook chain ---------------------------------------------------

// Mouse and keyboard hooks that record what reaches them. Installed before
// the plug-in's hooks, they run after them: what they see was passed down the
// chain. Installed after them, they see every event before the plug-in does.
// Two may live at once.
class ChainObserver {
public:
    ChainObserver();
    ~ChainObserver();
    int MouseMessages(WPARAM message) const;
    // Key presses (transition bit clear) and releases of a virtual key.
    int KeyPresses(WPARAM key) const;
    int KeyReleases(WPARAM key) const;
    void Clear();

private:
    int slot_ = 0;
};

// While it lives, shows the observer every message the window receives,
// before the window's own procedure takes it. Made with SetWindowSubclass,
// so that any number of observers may watch one window, each independent of
// the others.
class WindowObserver {
public:
    using Observer = std::function<void(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;
    WindowObserver(HWND window, Observer observer);
    ~WindowObserver();
    WindowObserver(const WindowObserver&) = delete;
    WindowObserver& operator=(const WindowObserver&) = delete;

private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR self);
    HWND window_;
    Observer observer_;
};

// Counts the messages a window receives.
class WindowMessageCounter {
public:
    explicit WindowMessageCounter(HWND window);
    int Count(UINT message, WPARAM wParam) const;
    int Count(UINT message) const;

private:
    std::map<std::pair<UINT, WPARAM>, int> counts_;
    WindowObserver observer_;
};

// Message boxes ---------------------------------------------------------------

struct CapturedBox {
    std::string caption;  // bytes as the ANSI functions give them back
    std::string text;
    std::wstring wideCaption;  // what the user reads
    std::wstring wideText;
    LONG exStyle;
    HWND owner;
    HICON icon;
};

// While it lives, every message box of this thread is read and closed with
// IDOK as soon as it shows, even one shown from inside DllMain.
class MessageBoxCatcher {
public:
    MessageBoxCatcher();
    ~MessageBoxCatcher();
    const std::vector<CapturedBox>& Boxes() const;
    // Runs the action inside the modal loop of each box that shows, after it
    // is read and before it is closed, as a client's own code would run
    // there when the user turns to the client's windows.
    void WhileOpen(std::function<void()> action);
    // Whether one is catching now; one at a time.
    static bool IsActive();
};

// Access violations --------------------------------------------------------

// Counts access violations in this process, also those that Wine swallows
// inside hook procedures.
class AccessViolationCounter {
public:
    AccessViolationCounter();
    ~AccessViolationCounter();
    int Count() const;
};
