#include "HoldRuleWatch.h"

#include <gtest/gtest.h>

#include <windows.h>

bool failTestsOnBrokenHoldRules = true;

namespace {

// The code of the module's exception, as a caller sees it: 0xE0B0DE01.
const DWORD holdRuleBrokenCode = 0xE0B0DE01;

LONG CALLBACK FailOnBrokenHoldRule(EXCEPTION_POINTERS* exception)
{
    if (exception->ExceptionRecord->ExceptionCode != holdRuleBrokenCode ||
        !failTestsOnBrokenHoldRules)
        return EXCEPTION_CONTINUE_SEARCH;
    ADD_FAILURE() << "the module broke a rule of its hold";
    return EXCEPTION_CONTINUE_EXECUTION;
}

class ResetTheWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { failTestsOnBrokenHoldRules = true; }
};

// Added as the program starts, before any test or module adds a handler of
// its own: a test's own handler, added at the front later, sees the
// exception first.
[[maybe_unused]] const bool registered = [] {
    AddVectoredExceptionHandler(1, FailOnBrokenHoldRule);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetTheWatch);
    return true;
}();

}  // namespace
