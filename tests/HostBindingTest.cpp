// Binding to a client that exports every service.
#include "host/HostApi.h"
#include "StandInHost.h"

#include <gtest/gtest.h>

namespace {

class HostBindingTest : public testing::Test {
protected:
    void SetUp() override
    {
        hostApi = HostApi{};
        StandInResetRecords();
    }
};

TEST_F(HostBindingTest, BindsEveryServiceOfTheClientExecutable)
{
    ASSERT_TRUE(hostApi.Init());

    EXPECT_EQ(hostApi.module, GetModuleHandleA(NULL));
    HMODULE client = GetModuleHandleA(NULL);
#define EXPECT_BOUND(type, name) \
    EXPECT_EQ(reinterpret_cast<void*>(hostApi.name), \
              reinterpret_cast<void*>(GetProcAddress(client, #name))) << #name; \
    EXPECT_NE(reinterpret_cast<void*>(hostApi.name), nullptr) << #name;
    HOST_API_SERVICES(EXPECT_BOUND, EXPECT_BOUND)
#undef EXPECT_BOUND
    EXPECT_EQ(StandInGetVersionCalls(), 1);
}

TEST_F(HostBindingTest, ABoundRecordIsNotLookedUpAgainNorTheVersionAskedAgain)
{
    ASSERT_TRUE(hostApi.Init());
    // A lookup would overwrite the marker.
    FARPROC marker = reinterpret_cast<FARPROC>(&StandInResetRecords);
    hostApi.BKA_Command = marker;

    EXPECT_TRUE(hostApi.Init());

    EXPECT_EQ(hostApi.BKA_Command, marker);
    EXPECT_EQ(StandInGetVersionCalls(), 1);
}

TEST_F(HostBindingTest, AClientWithSetStatusIsBoundWhateverItsVersionText)
{
    for (const char* version : {"2.00.06", "2.04.00", "2.00.05a", "10.00.00", "2.05.00"}) {
        hostApi = HostApi{};
        StandInSetVersion(version);
        EXPECT_TRUE(hostApi.Init()) << version;
    }
}

}  // namespace
