// Binding to a client that lacks a required service, BKA_Connect, the last
// one looked up.
#include "host/HostApi.h"
#include "StandInHost.h"

#include <gtest/gtest.h>

namespace {

TEST(HostBindingWithoutConnectTest, IsRefusedAndLeavesTheRecordUnbound)
{
    hostApi = HostApi{};

    EXPECT_FALSE(hostApi.Init());

    EXPECT_EQ(hostApi.module, nullptr);
    // The services looked up before the missing one were found ...
    EXPECT_NE(hostApi.BKA_SerializeRcpts, nullptr);
    // ... the optional ones after it were not looked up, and nothing was called.
    EXPECT_EQ(hostApi.BKA_SetStatus, nullptr);
    EXPECT_EQ(hostApi.BKA_NextUnread, nullptr);
    EXPECT_EQ(StandInGetVersionCalls(), 0);
}

TEST(HostBindingWithoutConnectTest, ARefusedRecordStartsOverOnTheNextCall)
{
    hostApi = HostApi{};
    ASSERT_FALSE(hostApi.Init());
    hostApi.BKA_SerializeRcpts = nullptr;

    EXPECT_FALSE(hostApi.Init());

    EXPECT_NE(hostApi.BKA_SerializeRcpts, nullptr);
    EXPECT_EQ(hostApi.module, nullptr);
}

}  // namespace
