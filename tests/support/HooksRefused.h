// Makes one of user32's SetWindowsHookEx functions refuse one kind of hook,
// for every caller in this process, by writing a jump at the start of the
// function; every other kind is still made, through the other function,
// which is the same for them.
#pragma once

#include <windows.h>

#include <string.h>

class HooksRefused {
public:
    // The function is "SetWindowsHookExA" or "SetWindowsHookExW".
    HooksRefused(const char* function, int refusedKind)
    {
        refused_ = refusedKind;
        wide_ = function[strlen(function) - 1] == 'W';
        target_ = reinterpret_cast<BYTE*>(GetProcAddress(GetModuleHandleA("user32.dll"), function));
        memcpy(saved_, target_, sizeof saved_);
        BYTE jump[5] = {0xE9};
        INT_PTR distance = reinterpret_cast<BYTE*>(&Replacement) - (target_ + 5);
        memcpy(jump + 1, &distance, 4);
        Write(jump);
    }
    ~HooksRefused() { Write(saved_); }
    HooksRefused(const HooksRefused&) = delete;
    HooksRefused& operator=(const HooksRefused&) = delete;

private:
    static HHOOK WINAPI Replacement(int kind, HOOKPROC proc, HINSTANCE module, DWORD thread)
    {
        if (kind == refused_) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return NULL;
        }
        return wide_ ? SetWindowsHookExA(kind, proc, module, thread)
                     : SetWindowsHookExW(kind, proc, module, thread);
    }

    void Write(const BYTE* bytes)
    {
        DWORD protection;
        VirtualProtect(target_, sizeof saved_, PAGE_EXECUTE_READWRITE, &protection);
        memcpy(target_, bytes, sizeof saved_);
        VirtualProtect(target_, sizeof saved_, protection, &protection);
        FlushInstructionCache(GetCurrentProcess(), target_, sizeof saved_);
    }

    static inline int refused_;
    static inline bool wide_;
    BYTE* target_;
    BYTE saved_[5];
};
