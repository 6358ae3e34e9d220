// A native mouse input in the role "Press keys": its keys reach the client
// as if typed, where typed keys go.
#include "NavigationFixture.h"
#include "settings/SettingDefaults.h"

#include <string>

namespace {

const char* const inputNames[] = {"Middle", "Back", "Forward", "TiltLeft", "TiltRight"};

std::string KeyName(WPARAM key)
{
    switch (key) {
    case VK_CONTROL: return "Ctrl";
    case VK_SHIFT: return "Shift";
    case VK_MENU: return "Alt";
    case VK_DELETE: return "Delete";
    case VK_DOWN: return "Down";
    case VK_BACK: return "Backspace";
    case VK_F6: return "F6";
    default: return std::string(1, static_cast<char>(key));
    }
}

bool IsModifier(WPARAM key)
{
    return key == VK_CONTROL || key == VK_SHIFT || key == VK_MENU;
}

// The key messages that the focused window of the client takes, in order:
// "Ctrl down", "Ctrl+Shift+F down", "F up"; a key other than a modifier
// with the modifiers held at that moment, and "(ext)" when it came with the
// extended-key flag.
class TypedKeys {
public:
    explicit TypedKeys(HWND window)
        : observer_(window, [this](HWND, UINT message, WPARAM key, LPARAM flags) {
              bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
              if (!down && message != WM_KEYUP && message != WM_SYSKEYUP) return;
              std::string held;
              if (!IsModifier(key) && down) {
                  if (GetKeyState(VK_CONTROL) < 0) held += "Ctrl+";
                  if (GetKeyState(VK_SHIFT) < 0) held += "Shift+";
                  if (GetKeyState(VK_MENU) < 0) held += "Alt+";
              }
              std::string extended = (flags & (1 << 24)) && !IsModifier(key) ? "(ext)" : "";
              if (!seen_.empty()) seen_ += ", ";
              seen_ += held + KeyName(key) + extended + (down ? " down" : " up");
          })
    {
    }
    const std::string& Seen() const { return seen_; }

private:
    std::string seen_;
    WindowObserver observer_;
};

class PressKeysTest : public NavigationTest {
protected:
    void SetUp() override
    {
        NavigationTest::SetUp();
        Start({.nextUnreadOn = false, .backspaceTrigger = 0,
               .sideButtonsMoveList = false, .sideButtonsSwapped = false});  // no switch: the role has none
        buttonRoles = defaultButtonRoles;
        SetFocus(SearchBox());
        ASSERT_EQ(GetFocus(), SearchBox());
    }

    void GiveKeys(MouseInput input, KeyChord keys)
    {
        buttonRoles.of[input] = rolePressKeys;
        buttonRoles.keys[input] = keys;
    }

    // Waits until the client has taken the keys' last message; a test whose
    // input is to type nothing sends a sentinel after the input has reached
    // the client: keys typed by the input would come before it.
    void WaitUntilSeen(const TypedKeys& typed, const std::string& last)
    {
        ASSERT_TRUE(PumpUntil([&] {
            const std::string& seen = typed.Seen();
            return seen.size() >= last.size() && seen.compare(seen.size() - last.size(), last.size(), last) == 0;
        })) << "seen: " << typed.Seen();
    }
};

const KeyChord ctrlShiftF = {'F', true, true, false};

class EachInputPressKeysTest : public PressKeysTest, public testing::WithParamInterface<MouseInput> {};

TEST_P(EachInputPressKeysTest, TypesItsKeysOnceAndIsConsumedButTheMiddleRelease)
{
    MouseInput input = GetParam();
    GiveKeys(input, ctrlShiftF);
    TypedKeys typed(SearchBox());
    int arrivals = chain.MouseMessages(ArrivalOf(input));

    SendNativeInput(input);
    WaitUntilSeen(typed, "Ctrl up");
    SendSentinel();

    EXPECT_EQ(typed.Seen(),
              "Ctrl down, Shift down, Ctrl+Shift+F down, F up, Shift up, Ctrl up, F6 down, F6 up");
    EXPECT_EQ(chain.MouseMessages(ArrivalOf(input)) - arrivals, input == middleButton ? 1 : 0)
        << "passed on";
    EXPECT_EQ(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0) << "a modifier was left down";
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0) << "a modifier was left down";
}

INSTANTIATE_TEST_SUITE_P(EveryInput, EachInputPressKeysTest,
                         testing::Values(middleButton, backButton, forwardButton, tiltLeft, tiltRight),
                         [](const testing::TestParamInfo<MouseInput>& row) {
                             return std::string(inputNames[row.param]);
                         });

TEST_F(PressKeysTest, AnExtendedKeyIsTypedWithItsFlagAndAltAsASystemKey)
{
    GiveKeys(backButton, {VK_DELETE, false, false, true});
    TypedKeys typed(SearchBox());

    SendNativeInput(backButton);
    WaitUntilSeen(typed, "Alt up");

    EXPECT_EQ(typed.Seen(), "Alt down, Alt+Delete(ext) down, Delete(ext) up, Alt up");
}

TEST_F(PressKeysTest, AModifierThatTheUserHoldsStaysHeld)
{
    GiveKeys(forwardButton, {VK_DELETE, false, true, false});
    TypedKeys typed(SearchBox());
    SendKeys({Press(VK_SHIFT)});
    WaitUntilSeen(typed, "Shift down");

    SendNativeInput(forwardButton);
    WaitUntilSeen(typed, "Delete(ext) up");
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0) << "the user's Shift was let go";
    SendKeys({Release(VK_SHIFT)});
    WaitUntilSeen(typed, "Shift up");

    EXPECT_EQ(typed.Seen(), "Shift down, Shift+Delete(ext) down, Delete(ext) up, Shift up");
}

// Each input has a guard of its own: a second press of the same input within
// 200 ms types nothing, while another input's press types its keys.
TEST_F(PressKeysTest, EachInputHasAGuardOfItsOwn)
{
    GiveKeys(backButton, {'A', false, false, false});
    GiveKeys(forwardButton, {'B', false, false, false});
    TypedKeys typed(SearchBox());

    SendNativeInput(backButton);
    SendNativeInput(backButton);
    SendNativeInput(forwardButton);
    WaitUntilSeen(typed, "B up");
    SendSentinel();

    EXPECT_EQ(typed.Seen(), "A down, A up, B down, B up, F6 down, F6 up");
    EXPECT_EQ(chain.MouseMessages(WM_XBUTTONUP), 0) << "the guarded press is the plug-in's too";
}

TEST_F(PressKeysTest, AHeldTiltTypesAtMostOnceEach200Ms)
{
    GiveKeys(tiltRight, {'A', false, false, false});
    TypedKeys typed(SearchBox());
    DWORD elapsed = SendHeldTilt(WHEEL_DELTA);

    size_t typedTimes = 0;
    for (size_t at = typed.Seen().find("A down"); at != std::string::npos;
         at = typed.Seen().find("A down", at + 1))
        ++typedTimes;
    EXPECT_GE(typedTimes, 2u) << "a held tilt goes on typing";
    EXPECT_LE(typedTimes, elapsed / 200 + 1) << "in " << elapsed << " ms";
}

// Without keys that read, the role does nothing: the input is the client's.
TEST_F(PressKeysTest, WithoutKeysTheInputPassesUntouched)
{
    GiveKeys(backButton, noKeys);
    TypedKeys typed(SearchBox());

    SendNativeInput(backButton);
    ASSERT_TRUE(PumpUntil([&] { return chain.MouseMessages(WM_XBUTTONUP) == 1; })) << "passed on";
    SendSentinel();

    EXPECT_EQ(typed.Seen(), "F6 down, F6 up");
}

TEST_F(PressKeysTest, BehindAnotherWindowTheInputPassesUntouched)
{
    GiveKeys(tiltLeft, {'A', false, false, false});
    HWND other = CreateOtherTopLevelWindow();
    BringToFront(other);
    ASSERT_EQ(GetForegroundWindow(), other);
    MoveCursorOver(MailList());
    TypedKeys typed(SearchBox());

    SendNativeInput(tiltLeft);
    ASSERT_TRUE(PumpUntil([&] { return chain.MouseMessages(WM_MOUSEHWHEEL) == 1; })) << "passed on";
    SendSentinel();

    EXPECT_EQ(typed.Seen().find("A down"), std::string::npos) << typed.Seen();
    DestroyWindow(other);
}

// The client's own shortcuts act on the keys: its loop's accelerator fires,
// once for each press.
TEST_F(PressKeysTest, AShortcutOfTheClientFiresOnce)
{
    const WORD replyCommand = 4711;
    ACCEL reply = {FVIRTKEY | FCONTROL, 'R', replyCommand};
    HACCEL accelerators = CreateAcceleratorTableW(&reply, 1);
    ASSERT_NE(accelerators, nullptr);
    GiveKeys(backButton, {'R', true, false, false});
    int commands = 0;
    WindowObserver main(StandInMainWindow(), [&](HWND, UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_COMMAND && LOWORD(wParam) == replyCommand) ++commands;
    });
    int sentinels = chain.KeyReleases(VK_F6);

    SendNativeInput(backButton);
    // The client's loop, which translates its shortcuts, until the keys and
    // a sentinel sent after them have gone through it.
    bool sentinelSent = false;
    DWORD start = GetTickCount();
    while (chain.KeyReleases(VK_F6) == sentinels && GetTickCount() - start < 3000) {
        MSG message;
        while (PeekMessageW(&message, NULL, 0, 0, PM_REMOVE)) {
            if (TranslateAcceleratorW(StandInMainWindow(), accelerators, &message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (!sentinelSent && chain.KeyReleases(VK_CONTROL) > 0) {
            SendKeyChord({VK_F6});
            sentinelSent = true;
        }
        Sleep(5);
    }
    DestroyAcceleratorTable(accelerators);

    EXPECT_GT(chain.KeyReleases(VK_F6), sentinels) << "the sentinel never came";
    EXPECT_EQ(commands, 1);
}

// The keys go through the plug-in's own key rules, as typed keys do.
TEST_F(PressKeysTest, BackspaceOnAButtonGoesToTheNextUnreadMessageWhenItsTriggerIsOn)
{
    Start({.nextUnreadOn = true, .backspaceTrigger = 1,
           .sideButtonsMoveList = false, .sideButtonsSwapped = false});
    GiveKeys(tiltRight, {VK_BACK, false, false, false});
    TypedKeys typed(SearchBox());
    StandInResetRecords();

    SendNativeInput(tiltRight);
    WaitUntilSeen(typed, "Backspace up");

    EXPECT_EQ(StandInNextUnreadCalls(), 1);
}

}  // namespace
