// Puts the cursor in the screen's bottom right corner, where no test places a
// window, before each test starts. Under Wine the cursor is also the X
// server's pointer: a window that a later program shows under the place
// where an earlier program left the pointer is told of it by the X server,
// and that news may reach Wine after the test has moved the cursor, and
// move it back. With the pointer at rest away from every window, a new
// window learns of no pointer at all.
#include <gtest/gtest.h>

#include <windows.h>

namespace {

class CursorAtRest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
};

// Registered as the program starts, before the tests run.
[[maybe_unused]] const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new CursorAtRest);
    return true;
}();

}  // namespace
