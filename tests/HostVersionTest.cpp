#include "host/HostVersion.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase {
    const char* text;
    bool supported;
};

const VersionCase versionCases[] = {
    {"2.05.00", true},
    {"2.05.06", true},
    {"2.10.00", true},
    {"2.99.99", true},
    {"2.5x.00", true},   // the minor number reads as 5
    {"2. 5.00", true},   // leading blanks are skipped
    {"2.04.99", false},
    {"2.00.06", false},
    {"3.00.00", false},
    {"3.05.00", false},  // only major version 2
    {"3.10.00", false},
    {"9.99.99", false},
    {"1.26.03", false},
    {"x.05.00", false},  // a non-digit major reads as 0
    {"2.xx.00", false},  // no digits read as 0
    {"2.-5.00", false},
    {"2.05", false},
    {"2.05.00a", false},
    {"2.05.000", false},
    {"", false},
};

class HostVersionTest : public testing::TestWithParam<VersionCase> {};

TEST_P(HostVersionTest, AcceptsOnlyVersion2Point05AndLater)
{
    EXPECT_EQ(IsSupportedHostVersion(GetParam().text), GetParam().supported) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(VersionTexts, HostVersionTest, testing::ValuesIn(versionCases));

}  // namespace
