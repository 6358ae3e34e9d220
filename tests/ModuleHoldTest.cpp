// The entry points that may release the module held by a box: their
// hand-written endings leave the caller's stack as a compiled function
// would, and the hold's rules are checked as the code runs.
#include "NavigationFixture.h"
#include "HoldRuleWatch.h"
#include "StackCheck.h"
#include "host/ModuleHold.h"

#include <unwind.h>

namespace {

// Whether the bodies below show a held box, so that their entry point
// returns through FreeLibrary. The test program holds itself: what a box
// holds is the module of the code that shows it.
bool bodiesShowABox;

const DWORD bodyResult = 7;

DWORD ShowAHeldBoxIfAsked()
{
    if (!bodiesShowABox) return bodyResult;
    HoldModuleWhileHandling();
    MessageBoxW(NULL, L"held", L"held", MB_OK);
    return bodyResult;
}

}  // namespace

ENTRY_BODY DWORD WINAPI NoArguments() { return ShowAHeldBoxIfAsked(); }
ENTRY_BODY DWORD WINAPI OneArgument(DWORD) { return ShowAHeldBoxIfAsked(); }
ENTRY_BODY DWORD WINAPI ThreeArguments(DWORD, DWORD, DWORD) { return ShowAHeldBoxIfAsked(); }
ENTRY_BODY DWORD WINAPI FourArguments(DWORD, DWORD, DWORD, DWORD) { return ShowAHeldBoxIfAsked(); }

ENTRY_RELEASING_HELD_MODULE(NoArgumentsZero, NoArguments, 0, ENTRY_RESULT_ZERO);
ENTRY_RELEASING_HELD_MODULE(NoArgumentsTrue, NoArguments, 0, ENTRY_RESULT_TRUE);
ENTRY_RELEASING_HELD_MODULE(OneArgumentZero, OneArgument, 4, ENTRY_RESULT_ZERO);
ENTRY_RELEASING_HELD_MODULE(OneArgumentTrue, OneArgument, 4, ENTRY_RESULT_TRUE);
ENTRY_RELEASING_HELD_MODULE(ThreeArgumentsZero, ThreeArguments, 12, ENTRY_RESULT_ZERO);
ENTRY_RELEASING_HELD_MODULE(ThreeArgumentsTrue, ThreeArguments, 12, ENTRY_RESULT_TRUE);
ENTRY_RELEASING_HELD_MODULE(FourArgumentsZero, FourArguments, 16, ENTRY_RESULT_ZERO);
ENTRY_RELEASING_HELD_MODULE(FourArgumentsTrue, FourArguments, 16, ENTRY_RESULT_TRUE);
ENTRY_RELEASING_HELD_MODULE(NoArgumentsBody, NoArguments, 0, ENTRY_RESULT_OF_BODY);
ENTRY_RELEASING_HELD_MODULE(ThreeArgumentsBody, ThreeArguments, 12, ENTRY_RESULT_OF_BODY);
ENTRY_RELEASING_HELD_MODULE(FourArgumentsBody, FourArguments, 16, ENTRY_RESULT_OF_BODY);

// The return addresses, innermost first, that the unwinder finds from inside
// a body, as a debugger's backtrace walks the stack.
std::vector<uintptr_t> unwoundReturns;

_Unwind_Reason_Code NoteReturnAddress(_Unwind_Context* context, void*)
{
    unwoundReturns.push_back(_Unwind_GetIP(context));
    return _URC_NO_REASON;
}

ENTRY_BODY DWORD WINAPI WalkTheStack(DWORD, DWORD, DWORD)
{
    unwoundReturns.clear();
    _Unwind_Backtrace(NoteReturnAddress, NULL);
    return bodyResult;
}
ENTRY_RELEASING_HELD_MODULE(WalkingTheStack, WalkTheStack, 12, ENTRY_RESULT_OF_BODY);
extern "C" DWORD WINAPI WalkingTheStack(DWORD, DWORD, DWORD);

extern "C" DWORD WINAPI NoArgumentsZero();
extern "C" DWORD WINAPI NoArgumentsTrue();
extern "C" DWORD WINAPI OneArgumentZero(DWORD);
extern "C" DWORD WINAPI OneArgumentTrue(DWORD);
extern "C" DWORD WINAPI ThreeArgumentsZero(DWORD, DWORD, DWORD);
extern "C" DWORD WINAPI ThreeArgumentsTrue(DWORD, DWORD, DWORD);
extern "C" DWORD WINAPI FourArgumentsZero(DWORD, DWORD, DWORD, DWORD);
extern "C" DWORD WINAPI FourArgumentsTrue(DWORD, DWORD, DWORD, DWORD);
extern "C" DWORD WINAPI NoArgumentsBody();
extern "C" DWORD WINAPI ThreeArgumentsBody(DWORD, DWORD, DWORD);
extern "C" DWORD WINAPI FourArgumentsBody(DWORD, DWORD, DWORD, DWORD);

namespace {

struct EndingCase {
    const char* name;
    FARPROC entry;
    DWORD argumentCount;
    DWORD releasedResult;  // what the ending returns when it releases
    bool released;
};

template <typename Proc>
FARPROC AsFarProc(Proc proc)
{
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(proc));
}

class EntryEndingTest : public testing::TestWithParam<EndingCase> {};

TEST_P(EntryEndingTest, LeavesTheCallersStackAsACompiledFunctionWould)
{
    MessageBoxCatcher boxes;
    bodiesShowABox = GetParam().released;
    const DWORD arguments[] = {0x11111111, 0x22222222, 0x33333333, 0x44444444};

    StackAfterCall call = CallCheckingStack(GetParam().entry, arguments, GetParam().argumentCount);

    EXPECT_EQ(boxes.Boxes().size(), GetParam().released ? 1u : 0u);
    EXPECT_EQ(call.offset, 0) << "the arguments, and only they, were popped";
    EXPECT_TRUE(call.frameIntact) << "a word of the caller's frame was overwritten";
    EXPECT_EQ(call.result, GetParam().released ? GetParam().releasedResult : bodyResult);
}

std::vector<EndingCase> EveryShapeBothWays()
{
    const EndingCase shapes[] = {
        {"NoArgumentsZero", AsFarProc(NoArgumentsZero), 0, 0, false},
        {"NoArgumentsTrue", AsFarProc(NoArgumentsTrue), 0, TRUE, false},
        {"OneArgumentZero", AsFarProc(OneArgumentZero), 1, 0, false},
        {"OneArgumentTrue", AsFarProc(OneArgumentTrue), 1, TRUE, false},
        {"ThreeArgumentsZero", AsFarProc(ThreeArgumentsZero), 3, 0, false},
        {"ThreeArgumentsTrue", AsFarProc(ThreeArgumentsTrue), 3, TRUE, false},
        {"FourArgumentsZero", AsFarProc(FourArgumentsZero), 4, 0, false},
        {"FourArgumentsTrue", AsFarProc(FourArgumentsTrue), 4, TRUE, false},
        {"NoArgumentsBody", AsFarProc(NoArgumentsBody), 0, bodyResult, false},
        {"ThreeArgumentsBody", AsFarProc(ThreeArgumentsBody), 3, bodyResult, false},
        {"FourArgumentsBody", AsFarProc(FourArgumentsBody), 4, bodyResult, false},
    };
    std::vector<EndingCase> cases;
    for (EndingCase shape : shapes) {
        cases.push_back(shape);
        shape.released = true;
        cases.push_back(shape);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryShapeReleasedOrNot, EntryEndingTest,
                         testing::ValuesIn(EveryShapeBothWays()),
                         [](const testing::TestParamInfo<EndingCase>& row) {
                             return std::string(row.param.name) +
                                    (row.param.released ? "Released" : "Returning");
                         });

// The hooks, as the platform calls them.
TEST(InputHookEntryTest, BothHooksLeaveTheCallersStackAsACompiledFunctionWould)
{
    MOUSEHOOKSTRUCTEX mouse = {};
    const DWORD mouseArguments[] = {HC_ACTION, WM_MOUSEMOVE, reinterpret_cast<DWORD>(&mouse)};
    const DWORD keyArguments[] = {HC_ACTION, VK_F6, 0};
    for (FARPROC hook : {AsFarProc(MouseHookProc), AsFarProc(KeyboardHookProc)}) {
        const DWORD* arguments = hook == AsFarProc(MouseHookProc) ? mouseArguments : keyArguments;
        StackAfterCall call = CallCheckingStack(hook, arguments, 3);
        EXPECT_EQ(call.offset, 0);
        EXPECT_TRUE(call.frameIntact);
    }
}

// Calls the entry; where it returns to in the test.
__attribute__((noinline)) uintptr_t CallTheWalkingEntry()
{
    WalkingTheStack(1, 2, 3);
    return reinterpret_cast<uintptr_t>(__builtin_return_address(0));
}

TEST(EntryUnwindTest, ADebuggerWalksFromTheBodyThroughTheEntryToItsCallers)
{
    uintptr_t intoTheTest = CallTheWalkingEntry();

    EXPECT_NE(std::find(unwoundReturns.begin(), unwoundReturns.end(), intoTheTest),
              unwoundReturns.end())
        << "the walk ended after " << unwoundReturns.size() << " frames, at the entry";
}

// The rules ---------------------------------------------------------------

LONG brokenRules;

LONG CALLBACK CountBrokenRules(EXCEPTION_POINTERS* exception)
{
    if (exception->ExceptionRecord->ExceptionCode != holdRuleBroken) return EXCEPTION_CONTINUE_SEARCH;
    ++brokenRules;
    return EXCEPTION_CONTINUE_EXECUTION;
}

class HoldRuleTest : public testing::Test {
protected:
    void SetUp() override { handler = AddVectoredExceptionHandler(1, CountBrokenRules); }
    void TearDown() override { RemoveVectoredExceptionHandler(handler); }
    void* handler = NULL;
};

// A hold outside every entry point is reported, and its reference kept for
// good rather than handed to the next entry point's way out, which would
// drop it while the frames that held it may still be on the stack.
TEST_F(HoldRuleTest, AHoldOutsideEveryEntryPointFailsLoudlyAndKeepsTheModule)
{
    brokenRules = 0;

    HoldModuleWhileHandling();

    EXPECT_EQ(brokenRules, 1);
    bodiesShowABox = false;
    EXPECT_EQ(NoArgumentsTrue(), bodyResult) << "the next entry point released the reference";
}

TEST_F(HoldRuleTest, AWayOutWithoutAWayInFailsLoudly)
{
    brokenRules = 0;

    LeaveModule(reinterpret_cast<ULONG_PTR>(__builtin_frame_address(0)));

    EXPECT_EQ(brokenRules, 1);
    bodiesShowABox = false;
    EXPECT_EQ(NoArgumentsZero(), bodyResult) << "and the count goes on from zero";
    EXPECT_EQ(brokenRules, 1);
}

// With nobody to count it, as in the field, a broken rule is reported and
// the code goes on; the exception never reaches the test's own frames.
TEST(HoldRuleInTheFieldTest, ABrokenRuleDoesNotTakeTheClientDown)
{
    failTestsOnBrokenHoldRules = false;

    LeaveModule(reinterpret_cast<ULONG_PTR>(__builtin_frame_address(0)));

    EXPECT_EQ(NoArgumentsZero(), bodyResult) << "and the count goes on from zero";
}

DWORD WINAPI EnterOnce(void*)
{
    bodiesShowABox = false;
    return NoArgumentsZero();
}

}  // namespace

// Runs an entry point on a thread of its own, then holds as a handling
// would: the module's own entry is still the outermost one.
ENTRY_BODY DWORD WINAPI EnterOnAnotherThreadThenHold(DWORD)
{
    HANDLE thread = CreateThread(NULL, 0, EnterOnce, NULL, 0, NULL);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    HoldModuleWhileHandling();
    return bodyResult;
}
ENTRY_RELEASING_HELD_MODULE(EnteringOnAnotherThread, EnterOnAnotherThreadThenHold, 4,
                            ENTRY_RESULT_TRUE);
extern "C" DWORD WINAPI EnteringOnAnotherThread(DWORD);

namespace {

TEST_F(HoldRuleTest, AnEntryPointOnAnotherThreadIsReportedAndLeavesTheCountAsItWas)
{
    brokenRules = 0;
    bodiesShowABox = false;
    NoArgumentsZero();  // the test's thread is the module's

    EXPECT_EQ(EnteringOnAnotherThread(0), static_cast<DWORD>(TRUE))
        << "the outer entry point did not release what its handling held";
    EXPECT_EQ(brokenRules, 1) << "the other thread's entry was reported once, and nothing else";
}

TEST_F(HoldRuleTest, ABoxInsideAnEntryPointBreaksNoRule)
{
    MessageBoxCatcher boxes;
    brokenRules = 0;
    bodiesShowABox = true;

    EXPECT_EQ(FourArgumentsTrue(1, 2, 3, 4), static_cast<DWORD>(TRUE));

    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(brokenRules, 0);
}

}  // namespace
