// A settings file that another program holds open without sharing, as
// backup, sync and antivirus programs do for a moment.
#pragma once

#include "Utf.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

// Holds the file open with no sharing at all until released, or until the
// given time has passed.
class FileLock {
public:
    explicit FileLock(const std::string& path)
        : file_(CreateFileW(Utf16(path).c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL))
    {
        EXPECT_NE(file_, INVALID_HANDLE_VALUE) << path;
    }
    ~FileLock()
    {
        if (releaser_) {
            WaitForSingleObject(releaser_, 5000);
            CloseHandle(releaser_);
        }
        Release();
    }
    void Release()
    {
        HANDLE file = InterlockedExchangePointer(&file_, INVALID_HANDLE_VALUE);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    // Releases the lock from another thread after the time, while this one
    // is busy in the plug-in.
    void ReleaseAfter(DWORD ms)
    {
        releaseAfterMs_ = ms;
        releaser_ = CreateThread(NULL, 0, ReleaseLater, this, 0, NULL);
    }

private:
    static DWORD WINAPI ReleaseLater(LPVOID self)
    {
        auto* lock = static_cast<FileLock*>(self);
        Sleep(lock->releaseAfterMs_);
        lock->Release();
        return 0;
    }

    HANDLE file_;
    HANDLE releaser_ = NULL;
    DWORD releaseAfterMs_ = 0;
};
