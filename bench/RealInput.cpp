#include "RealInput.h"

#include "StandInHost.h"
#include "Timing.h"

#include <stdio.h>
#include <string>
#include <vector>

namespace {

const int rounds = 21;
const int clicksPerRound = 10;
const int movesPerRound = 100;
const int notchesPerRound = 50;

// A pane of the client's main window that takes right clicks as its own:
// no context menu, no double clicks. It notes when each release came.
HWND pane;
int releases;
double lastRelease;

LRESULT CALLBACK PaneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_RBUTTONUP:
        ++releases;
        lastRelease = Now();
        return 0;
    case WM_CONTEXTMENU:
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool MakePane()
{
    WNDCLASSA paneClass = {};
    paneClass.lpfnWndProc = PaneProc;
    paneClass.hInstance = GetModuleHandleA(NULL);
    paneClass.lpszClassName = "BenchmarkPane";
    RegisterClassA(&paneClass);
    pane = CreateWindowExA(0, "BenchmarkPane", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 300,
                           StandInMainWindow(), NULL, GetModuleHandleA(NULL), NULL);
    if (!pane) return false;
    SetWindowPos(pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    HWND main = StandInMainWindow();
    SetWindowPos(main, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(main);
    return GetForegroundWindow() == main;
}

// Every message that waits, handled.
void Pump()
{
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Handles messages until the condition holds; false after two seconds.
template <typename Condition>
bool PumpUntil(Condition done)
{
    double give = Now() + 2;
    for (;;) {
        Pump();
        if (done()) return true;
        if (Now() > give) return false;
    }
}

INPUT MouseAt(POINT at, DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(at.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(at.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

void SendMouse(POINT at, DWORD flags)
{
    INPUT input = MouseAt(at, flags);
    SendInput(1, &input, sizeof input);
}

POINT InPane(int x, int y)
{
    POINT point = {x, y};
    ClientToScreen(pane, &point);
    return point;
}

// Milliseconds from a right click's press, sent with its release, to the
// release reaching the pane; the median of a round.
double TimeRightClicks()
{
    std::vector<double> times;
    for (int click = 0; click < clicksPerRound; ++click) {
        POINT at = InPane(100 + 20 * (click % 2), 100);
        SendMouse(at, 0);
        Pump();
        int before = releases;
        INPUT inputs[2] = {MouseAt(at, MOUSEEVENTF_RIGHTDOWN), MouseAt(at, MOUSEEVENTF_RIGHTUP)};
        double sent = Now();
        SendInput(2, inputs, sizeof inputs[0]);
        if (!PumpUntil([&] { return releases > before; })) return -1;
        times.push_back((lastRelease - sent) * 1e3);
    }
    return Median(times);
}

// A later hook of the thread, installed before the plug-in's, so that it
// sees each move after the plug-in's hook: it notes the moves that came.
HHOOK observer;
int moves;

LRESULT CALLBACK ObserveMoves(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && wParam == WM_MOUSEMOVE) ++moves;
    return CallNextHookEx(observer, code, wParam, lParam);
}

// Microseconds a move takes to pass the hooks, everything that the client's
// loop handles meanwhile counted (the label's ticks among it): each move is
// sent once the one before it has come.
double TimeMoves(POINT from)
{
    double start = Now();
    for (int move = 0; move < movesPerRound; ++move) {
        int before = moves;
        // Never where the cursor is: a move there makes no message.
        SendMouse({from.x, from.y + 2 * ((move + 1) % 2)}, 0);
        if (!PumpUntil([&] { return moves > before; })) return -1;
    }
    return (Now() - start) * 1e6 / movesPerRound;
}

// Moves while a gesture is drawn: the press, a stroke down that starts the
// path and shows the label, then the moves; the release ends it.
double TimeMovesWhileDrawing()
{
    POINT press = InPane(100, 60);
    SendMouse(press, 0);
    SendMouse(press, MOUSEEVENTF_RIGHTDOWN);
    int before = moves;
    POINT drawn = {press.x, press.y + 40};
    SendMouse(drawn, 0);
    if (!PumpUntil([&] { return moves > before; })) return -1;
    // The label's first tick, which shows it.
    double shown = Now() + 0.05;
    PumpUntil([&] { return Now() > shown; });
    double time = TimeMoves(drawn);
    SendMouse(drawn, MOUSEEVENTF_RIGHTUP);
    Pump();
    return time;
}

// Microseconds a notch of the wheel over the pane takes to pass the hooks,
// with a move sent behind it that the observer sees once the notch has
// gone: each pair is sent once the one before it has come. Held, the right
// button is down and a first notch has made the hold the wheel's; its job
// (moving the list, with the side buttons' switch off in the benchmark's
// settings) does nothing, so that only the plug-in's own work counts.
double TimeNotches(bool held)
{
    POINT at = InPane(200, 60);
    SendMouse(at, 0);
    INPUT notch[2] = {MouseAt(at, MOUSEEVENTF_WHEEL), MouseAt({at.x, at.y + 2}, 0)};
    notch[0].mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
    if (held) SendMouse(at, MOUSEEVENTF_RIGHTDOWN);
    int before = moves;
    SendInput(2, notch, sizeof notch[0]);
    if (!PumpUntil([&] { return moves > before; })) return -1;
    double start = Now();
    for (int sent = 0; sent < notchesPerRound; ++sent) {
        before = moves;
        notch[1] = MouseAt({at.x, at.y + 2 * (sent % 2)}, 0);
        SendInput(2, notch, sizeof notch[0]);
        if (!PumpUntil([&] { return moves > before; })) return -1;
    }
    double time = (Now() - start) * 1e6 / notchesPerRound;
    if (held) SendMouse(at, MOUSEEVENTF_RIGHTUP);
    Pump();
    return time;
}

// What a user may feel: a right click given back at most half as slow again
// as without the plug-in, a move while drawing a quarter dearer than a
// plain one, and a notch while the right button is held no dearer than
// that.
const double clickBar = 1.5;
const double moveBar = 1.25;

const char* Bar(double ratio, double bar)
{
    return ratio <= bar ? "(within its bar)" : "(OVER ITS BAR)";
}

bool Failed(double time, const char* what)
{
    if (time >= 0) return false;
    printf("the input did not come through: %s\n", what);
    return true;
}

}  // namespace

bool BenchmarkRealInput(const std::string& plugin)
{
    if (!MakePane()) {
        printf("the client's main window could not be brought to the front\n");
        return false;
    }
    observer = SetWindowsHookExA(WH_MOUSE, ObserveMoves, NULL, GetCurrentThreadId());
    std::vector<double> bare, gestures, plain, drawing, wheel, heldWheel;
    for (int round = 0; round < rounds; ++round) {
        bare.push_back(TimeRightClicks());
        wheel.push_back(TimeNotches(false));
        if (!StandInLoadPlugin(plugin.c_str())) {
            printf("could not load %s\n", plugin.c_str());
            return false;
        }
        gestures.push_back(TimeRightClicks());
        plain.push_back(TimeMoves(InPane(150, 150)));
        drawing.push_back(TimeMovesWhileDrawing());
        heldWheel.push_back(TimeNotches(true));
        StandInUnloadPlugin();
        if (Failed(bare.back(), "a right click without the plug-in") ||
            Failed(gestures.back(), "a right click with gestures on") || Failed(plain.back(), "a plain move") ||
            Failed(drawing.back(), "a move while drawing") || Failed(wheel.back(), "a notch without the plug-in") ||
            Failed(heldWheel.back(), "a notch while the right button is held"))
            return false;
    }
    UnhookWindowsHookEx(observer);
    double bareMs = Median(bare), gesturesMs = Median(gestures);
    double plainUs = Median(plain), drawingUs = Median(drawing);
    double wheelUs = Median(wheel), heldWheelUs = Median(heldWheel);
    double clickRatio = gesturesMs / bareMs, moveRatio = drawingUs / plainUs, notchRatio = heldWheelUs / wheelUs;
    printf("real input into the client (median of %d rounds):\n", rounds);
    printf("  right click to its release   without %6.2f ms   gestures on %6.2f ms   ratio %.2f %s\n",
           bareMs, gesturesMs, clickRatio, Bar(clickRatio, clickBar));
    printf("  a move                       plain   %6.1f us   drawing     %6.1f us   ratio %.2f %s\n",
           plainUs, drawingUs, moveRatio, Bar(moveRatio, moveBar));
    printf("  a notch of the wheel         without %6.1f us   held        %6.1f us   ratio %.2f %s\n", wheelUs,
           heldWheelUs, notchRatio, Bar(notchRatio, moveBar));
    return clickRatio <= clickBar && moveRatio <= moveBar && notchRatio <= moveBar;
}
