#include "WinTest.h"

#include <commctrl.h>

#include <map>
#include <utility>

// Message loop ----------------------------------------------------------------

namespace {

void DispatchPending()
{
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

void PumpMessagesFor(DWORD ms)
{
    PumpUntil([] { return false; }, ms);
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    for (;;) {
        DispatchPending();
        if (done()) return true;
        if (GetTickCount() - start >= timeoutMs) return done();
        MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
    }
}

// Windows ----------------------------------------------------------------------

void PumpPeekingFirstUntil(const std::function<bool()>& done,
                           const std::function<void(const MSG&)>& beforeTaking)
{
    DWORD start = GetTickCount();
    while (!done() && GetTickCount() - start < 3000) {
        MSG message;
        if (!PeekMessageA(&message, NULL, 0, 0, PM_NOREMOVE)) {
            MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
            continue;
        }
        if (beforeTaking) beforeTaking(message);
        if (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

namespace {

POINT CentreOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Whether hit testing finds the window, or a window it owns, at its centre:
// on a busy machine Wine may take the stacking that the X server reports
// some time after the window was put on top.
bool IsOnTopAtItsCentre(HWND window)
{
    HWND hit = WindowFromPoint(CentreOf(window));
    for (HWND root = hit ? GetAncestor(hit, GA_ROOT) : NULL; root; root = GetWindow(root, GW_OWNER))
        if (root == window) return true;
    return false;
}

}  // namespace

void BringToFront(HWND window)
{
    // Xvfb has no window manager: the foreground window is not raised for
    // mouse hit-testing unless it is also put on top.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(window);
    PumpUntil([window] { return GetForegroundWindow() == window && IsOnTopAtItsCentre(window); },
              2000);
    PumpMessagesFor(50);
}

HWND CreateOtherTopLevelWindow()
{
    const char className[] = "WinTestOtherWindow";
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, className, "another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600,
                           40, 300, 200, NULL, NULL, GetModuleHandleA(NULL), NULL);
}

namespace {

// Wine activates a WS_EX_NOACTIVATE window on a middle press all the same;
// a menu or a tooltip refuses the activation itself.
LRESULT CALLBACK NeverActivated(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreatePopupOver(HWND owner)
{
    const char className[] = "WinTestPopup";
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = NeverActivated;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_INFOBK);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    RECT rect;
    GetWindowRect(owner, &rect);
    int x = (rect.left + rect.right) / 2 - 60, y = (rect.top + rect.bottom) / 2 - 40;
    HWND popup = CreateWindowExA(WS_EX_NOACTIVATE | WS_EX_TOPMOST | WS_EX_TOOLWINDOW, className, "",
                                 WS_POPUP | WS_BORDER, x, y, 120, 80, owner, NULL,
                                 GetModuleHandleA(NULL), NULL);
    ShowWindow(popup, SW_SHOWNOACTIVATE);
    PumpMessagesFor(50);
    return popup;
}

namespace {

struct WindowSearch {
    const char* className;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindowOfClass(HWND window, LPARAM search)
{
    auto* windows = reinterpret_cast<WindowSearch*>(search);
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    if (IsWindowVisible(window) && lstrcmpA(className, windows->className) == 0)
        windows->found.push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> ThreadWindowsOfClass(const char* className)
{
    WindowSearch search = {className, {}};
    EnumThreadWindows(GetCurrentThreadId(), CollectWindowOfClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> ThreadDialogsTitled(const std::wstring& title)
{
    std::vector<HWND> dialogs;
    for (HWND window : ThreadWindowsOfClass("#32770"))
        if (WideWindowText(window) == title) dialogs.push_back(window);
    return dialogs;
}

std::string WindowText(HWND window)
{
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::wstring WideWindowText(HWND window)
{
    wchar_t text[1024] = L"";
    GetWindowTextW(window, text, 1024);
    return text;
}

// Real input through SendInput ------------------------------------------------

namespace {

// Where the test last put the cursor: the buttons' events carry it, as a
// press of a real mouse happens where the pointer is, so that news of the
// pointer that reaches Wine from the X server late, in another program,
// cannot move them elsewhere.
bool cursorPlaced;
POINT placedCursor;

INPUT MouseInput(DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

// A button event that carries its own place on the screen, as a press of a
// real mouse happens where the pointer is: news of the pointer that reaches
// Wine from the X server late, in another program, cannot move it.
INPUT MouseInputAt(POINT point, DWORD flags)
{
    INPUT input = MouseInput(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    input.mi.dx = MulDiv(point.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(point.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    return input;
}

// A button or wheel event where the test put the cursor, if it did.
INPUT ButtonInput(DWORD flags)
{
    return cursorPlaced ? MouseInputAt(placedCursor, flags) : MouseInput(flags);
}

INPUT KeyInput(WORD key, bool release)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    bool extended = key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
    input.ki.dwFlags = (release ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

void Send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

void MoveCursorTo(POINT point)
{
    cursorPlaced = true;
    placedCursor = point;
    SetCursorPos(point.x, point.y);
    PumpMessagesFor(30);
}

void MoveCursorOver(HWND window)
{
    POINT centre = CentreOf(window);
    MoveCursorTo(centre);
    PumpUntil([&] {
        HWND hit = WindowFromPoint(centre);
        return hit == window || IsChild(window, hit);
    }, 1000);
}

void SendMouseEventsAt(const std::vector<MouseEventAt>& events)
{
    std::vector<INPUT> inputs;
    for (const MouseEventAt& event : events) {
        inputs.push_back(MouseInputAt(event.at, event.flags));
        inputs.back().mi.mouseData = static_cast<DWORD>(event.wheel);
    }
    Send(inputs);
    cursorPlaced = true;
    placedCursor = events.back().at;
}

void SendMiddleClicks(int count)
{
    std::vector<INPUT> inputs;
    for (int i = 0; i < count; ++i) {
        inputs.push_back(ButtonInput(MOUSEEVENTF_MIDDLEDOWN));
        inputs.push_back(ButtonInput(MOUSEEVENTF_MIDDLEUP));
    }
    Send(inputs);
}

void SendMiddleButtonDown()
{
    Send({ButtonInput(MOUSEEVENTF_MIDDLEDOWN)});
}

namespace {

INPUT SideButtonInput(WORD button, DWORD flags)
{
    INPUT input = ButtonInput(flags);
    input.mi.mouseData = button;
    return input;
}

}  // namespace

void SendSideButtonDown(WORD button)
{
    Send({SideButtonInput(button, MOUSEEVENTF_XDOWN)});
}

void SendSideButtonUp(WORD button)
{
    Send({SideButtonInput(button, MOUSEEVENTF_XUP)});
}

void SendSideClick(WORD button, DWORD time)
{
    std::vector<INPUT> click = {SideButtonInput(button, MOUSEEVENTF_XDOWN), SideButtonInput(button, MOUSEEVENTF_XUP)};
    for (INPUT& input : click) input.mi.time = time;
    Send(click);
}

void SendTilt(int delta)
{
    INPUT input = ButtonInput(MOUSEEVENTF_HWHEEL);
    input.mi.mouseData = static_cast<DWORD>(delta);
    Send({input});
}

void ClickAt(POINT point)
{
    MoveCursorTo(point);
    Send({MouseInputAt(point, MOUSEEVENTF_LEFTDOWN), MouseInputAt(point, MOUSEEVENTF_LEFTUP)});
}

void ClickOn(HWND window)
{
    WindowMessageCounter counter(window);
    RECT rect;
    GetWindowRect(window, &rect);
    ClickAt(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    PumpUntil([&] { return !IsWindow(window) || counter.Count(WM_LBUTTONUP) > 0; });
}

void SendKeyChord(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys) inputs.push_back(KeyInput(key, false));
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        inputs.push_back(KeyInput(*key, true));
    Send(inputs);
}

void SendKeys(std::initializer_list<KeyStroke> strokes)
{
    std::vector<INPUT> inputs;
    for (KeyStroke stroke : strokes) inputs.push_back(KeyInput(stroke.key, stroke.release));
    Send(inputs);
}

void TypeText(const char* text)
{
    std::vector<INPUT> inputs;
    for (const char* c = text; *c; ++c) {
        WORD key = static_cast<WORD>(VkKeyScanA(*c) & 0xFF);
        inputs.push_back(KeyInput(key, false));
        inputs.push_back(KeyInput(key, true));
    }
    Send(inputs);
}

// Watching the hook chain ---------------------------------------------------

namespace {

// What one observer has seen. A hook procedure is not told which hook it runs
// for, so each observer slot has a procedure of its own.
struct Observed {
    HHOOK mouseHook;
    HHOOK keyboardHook;
    std::map<WPARAM, int> mouse;
    std::map<WPARAM, int> presses;
    std::map<WPARAM, int> releases;
    bool inUse;
};
const int observerSlots = 2;
Observed observed[observerSlots];

template <int Slot>
LRESULT CALLBACK ObserveMouse(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) ++observed[Slot].mouse[wParam];
    return CallNextHookEx(observed[Slot].mouseHook, code, wParam, lParam);
}

template <int Slot>
LRESULT CALLBACK ObserveKeyboard(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        bool released = (static_cast<DWORD>(lParam) & 0x80000000UL) != 0;
        ++(released ? observed[Slot].releases : observed[Slot].presses)[wParam];
    }
    return CallNextHookEx(observed[Slot].keyboardHook, code, wParam, lParam);
}

const HOOKPROC mouseObservers[observerSlots] = {ObserveMouse<0>, ObserveMouse<1>};
const HOOKPROC keyboardObservers[observerSlots] = {ObserveKeyboard<0>, ObserveKeyboard<1>};

int CountOf(const std::map<WPARAM, int>& counts, WPARAM key)
{
    auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

ChainObserver::ChainObserver()
{
    while (slot_ < observerSlots - 1 && observed[slot_].inUse) ++slot_;
    observed[slot_].inUse = true;
    Clear();
    DWORD thread = GetCurrentThreadId();
    observed[slot_].mouseHook = SetWindowsHookExA(WH_MOUSE, mouseObservers[slot_], NULL, thread);
    observed[slot_].keyboardHook =
        SetWindowsHookExA(WH_KEYBOARD, keyboardObservers[slot_], NULL, thread);
}

ChainObserver::~ChainObserver()
{
    UnhookWindowsHookEx(observed[slot_].mouseHook);
    UnhookWindowsHookEx(observed[slot_].keyboardHook);
    observed[slot_].inUse = false;
}

int ChainObserver::MouseMessages(WPARAM message) const { return CountOf(observed[slot_].mouse, message); }
int ChainObserver::KeyPresses(WPARAM key) const { return CountOf(observed[slot_].presses, key); }
int ChainObserver::KeyReleases(WPARAM key) const { return CountOf(observed[slot_].releases, key); }

void ChainObserver::Clear()
{
    observed[slot_].mouse.clear();
    observed[slot_].presses.clear();
    observed[slot_].releases.clear();
}

WindowObserver::WindowObserver(HWND window, Observer observer)
    : window_(window), observer_(std::move(observer))
{
    SetWindowSubclass(window_, Subclass, reinterpret_cast<UINT_PTR>(this),
                      reinterpret_cast<DWORD_PTR>(this));
}

WindowObserver::~WindowObserver()
{
    if (IsWindow(window_)) RemoveWindowSubclass(window_, Subclass, reinterpret_cast<UINT_PTR>(this));
}

LRESULT CALLBACK WindowObserver::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self)
{
    reinterpret_cast<WindowObserver*>(self)->observer_(window, message, wParam, lParam);
    return DefSubclassProc(window, message, wParam, lParam);
}

WindowMessageCounter::WindowMessageCounter(HWND window)
    : observer_(window, [this](HWND, UINT message, WPARAM wParam, LPARAM) {
          ++counts_[{message, wParam}];
      })
{
}

int WindowMessageCounter::Count(UINT message, WPARAM wParam) const
{
    auto found = counts_.find({message, wParam});
    return found == counts_.end() ? 0 : found->second;
}

int WindowMessageCounter::Count(UINT message) const
{
    int total = 0;
    for (const auto& entry : counts_)
        if (entry.first.first == message) total += entry.second;
    return total;
}

// Message boxes ---------------------------------------------------------------

namespace {

const int messageBoxTextId = 0xFFFF;
std::vector<CapturedBox> capturedBoxes;
std::function<void()> whileBoxOpen;
UINT_PTR catcherTimer;
// The boxes whose action runs now: an action that pumps messages lets the
// timer tick inside it, and the box is still there, not yet read again.
std::vector<HWND> boxesInAction;

HICON FindIcon(HWND box)
{
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        HICON icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
        if (icon) return icon;
    }
    return NULL;
}

// A message box is a dialog with the text control; the plug-in's own dialog
// has none and is left alone.
BOOL CALLBACK CatchIfMessageBox(HWND window, LPARAM)
{
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    HWND textControl = GetDlgItem(window, messageBoxTextId);
    if (lstrcmpA(className, "#32770") != 0 || !textControl || !IsWindowVisible(window))
        return TRUE;
    for (HWND inAction : boxesInAction)
        if (inAction == window) return TRUE;
    CapturedBox box;
    box.caption = WindowText(window);
    box.text = WindowText(textControl);
    box.wideCaption = WideWindowText(window);
    box.wideText = WideWindowText(textControl);
    box.exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    box.owner = GetWindow(window, GW_OWNER);
    box.icon = FindIcon(window);
    capturedBoxes.push_back(box);
    if (whileBoxOpen) {
        boxesInAction.push_back(window);
        whileBoxOpen();
        boxesInAction.pop_back();
    }
    // Hidden at once, so that the next tick does not read it again before
    // the box's own loop has taken the IDOK.
    ShowWindow(window, SW_HIDE);
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

void CALLBACK CatchMessageBoxes(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), CatchIfMessageBox, 0);
}

}  // namespace

namespace {

int activeCatchers;

}  // namespace

bool MessageBoxCatcher::IsActive() { return activeCatchers > 0; }

MessageBoxCatcher::MessageBoxCatcher()
{
    ++activeCatchers;
    capturedBoxes.clear();
    // A thread timer keeps firing inside a message box's own modal loop.
    catcherTimer = SetTimer(NULL, 0, 50, CatchMessageBoxes);
}

MessageBoxCatcher::~MessageBoxCatcher()
{
    KillTimer(NULL, catcherTimer);
    whileBoxOpen = nullptr;
    --activeCatchers;
}

void MessageBoxCatcher::WhileOpen(std::function<void()> action) { whileBoxOpen = std::move(action); }

const std::vector<CapturedBox>& MessageBoxCatcher::Boxes() const { return capturedBoxes; }

// Access violations --------------------------------------------------------

namespace {

volatile LONG accessViolations;
PVOID violationHandler;

LONG CALLBACK CountAccessViolation(EXCEPTION_POINTERS* exception)
{
    if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION)
        InterlockedIncrement(&accessViolations);
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

AccessViolationCounter::AccessViolationCounter()
{
    accessViolations = 0;
    violationHandler = AddVectoredExceptionHandler(1, CountAccessViolation);
}

AccessViolationCounter::~AccessViolationCounter()
{
    RemoveVectoredExceptionHandler(violationHandler);
}

int AccessViolationCounter::Count() const { return accessViolations; }
