#include "input/InputHooks.h"

#include "host/ModuleHold.h"
#include "input/InputRoad.h"

// Null while not installed. Named in C for the entry points' endings, which
// pass inputs on.
extern "C" HHOOK mouseHook;
extern "C" HHOOK keyboardHook;
HHOOK mouseHook;
HHOOK keyboardHook;

namespace {

void Unhook(HHOOK& hook)
{
    if (!hook) return;
    UnhookWindowsHookEx(hook);
    hook = NULL;
}

// A mouse hook's nonzero answer swallows the message; a keyboard hook's 0
// lets the key reach its window past the later hooks.
LRESULT AnswerFor(InputFate fate)
{
    switch (fate) {
    case InputFate::passedOn: return passToNextHook;
    case InputFate::handled: return 0;
    case InputFate::swallowed: return 1;
    }
    return passToNextHook;
}

}  // namespace

bool InstallInputHooks()
{
    // Local to this thread, the client's user-interface thread: no code of
    // the plug-in is ever mapped into another process.
    DWORD thread = GetCurrentThreadId();
    mouseHook = SetWindowsHookExA(WH_MOUSE, MouseHookProc, NULL, thread);
    keyboardHook = SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, NULL, thread);
    return mouseHook && keyboardHook;
}

void RemoveInputHooks()
{
    // The handles are cleared because the loader notifies an unload after a
    // refused load too, and a hook must not be removed twice.
    Unhook(mouseHook);
    Unhook(keyboardHook);
}

// Only input taken from the queue is acted on: HC_NOREMOVE is a peek at a
// message that will come again when it is taken. Input the road does not
// watch is passed over before anything else, holding nothing.
ENTRY_BODY LRESULT CALLBACK HandleMouseInput(int code, WPARAM wParam, LPARAM lParam)
{
    InputEvent event;
    if (code != HC_ACTION || !MouseEventOf(wParam, *reinterpret_cast<const MOUSEHOOKSTRUCTEX*>(lParam), event) ||
        !IsWatched(event))
        return passToNextHook;
    HoldModuleWhileHandling();
    return AnswerFor(TakeInput(event));
}

ENTRY_BODY LRESULT CALLBACK HandleKeyboardInput(int code, WPARAM wParam, LPARAM lParam)
{
    if (code != HC_ACTION) return passToNextHook;
    InputEvent event = KeyEventOf(wParam, lParam);
    if (!IsWatched(event)) return passToNextHook;
    HoldModuleWhileHandling();
    return AnswerFor(TakeInput(event));
}

// The actions call the client, which may end the plug-in inside the call:
// the hooks are entry points too, whose answer holds after a release as well.
HOOK_ENTRY_RELEASING_HELD_MODULE(MouseHookProc, HandleMouseInput, mouseHook);
HOOK_ENTRY_RELEASING_HELD_MODULE(KeyboardHookProc, HandleKeyboardInput, keyboardHook);
