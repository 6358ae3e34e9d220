// Binding to a client without BKA_SetStatus: only versions older than
// 2.00.06, written in at most seven characters, may lack it.
#include "host/HostApi.h"
#include "StandInHost.h"

#include <gtest/gtest.h>

namespace {

// Runs Init() on an emptied record once for each version text, against an executable that does not
// export BKA_SetStatus, and compares the result and the record with the row. The text alone
// decides between binding and refusal.
struct VersionCase {
    const char* text;
    BOOL bound;
};

class HostBindingWithoutSetStatusTest : public testing::TestWithParam<VersionCase> {};

TEST_P(HostBindingWithoutSetStatusTest, BindsOnlyClientsThatPredateTheService)
{
    hostApi = HostApi{};
    StandInSetVersion(GetParam().text);

    EXPECT_EQ(hostApi.Init(), GetParam().bound) << GetParam().text;

    EXPECT_EQ(hostApi.module != nullptr, GetParam().bound != FALSE);
    EXPECT_EQ(hostApi.BKA_SetStatus, nullptr);
    // Holds for refused rows too: a refusal clears the module but not the addresses, so only the
    // module tells whether the record is bound.
    EXPECT_NE(hostApi.BKA_NextUnread, nullptr);
}

// "2.00.05a" starts like the accepted "2.00.05" but has eight characters.
INSTANTIATE_TEST_SUITE_P(VersionTexts, HostBindingWithoutSetStatusTest,
                         testing::Values(VersionCase{"2.00.05", TRUE},
                                         VersionCase{"1.26.03", TRUE},
                                         VersionCase{"2.00.06", FALSE},
                                         VersionCase{"2.00.05a", FALSE},
                                         VersionCase{"2.05.00", FALSE}));

}  // namespace
