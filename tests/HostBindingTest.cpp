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

// The client's services in the order the record holds them, one address
// each, followed by the client's module handle.
const char* const clientServices[] = {
    "BKA_GetVersion", "BKA_Command", "BKA_GetWindowHandles", "BKA_RegisterCommand",
    "BKA_RegisterUICallback", "BKA_GetDataFolder", "BKA_GetTempFolder", "BKA_GetTempFileName",
    "BKA_GetCurrentMailBox", "BKA_SetCurrentMailBox", "BKA_GetCurrentFolder",
    "BKA_SetCurrentFolder", "BKA_GetFolderDisplayName", "BKA_SetMessageText",
    "BKA_GetCurrentMail", "BKA_SetCurrentMail", "BKA_GetNextMail", "BKA_SetSel",
    "BKA_AppendMessage", "BKA_MoveSelectedMessages", "BKA_GetStatus", "BKA_SetStatus",
    "BKA_ComposeMail", "BKA_GetCharSet", "BKA_GetSource", "BKA_SetSource", "BKA_GetHeader",
    "BKA_GetText", "BKA_SetText", "BKA_GetSpecifiedHeader", "BKA_SetSpecifiedHeader",
    "BKA_CompGetCharSet", "BKA_CompGetSource", "BKA_CompSetSource", "BKA_CompGetHeader",
    "BKA_CompGetSpecifiedHeader", "BKA_CompSetSpecifiedHeader", "BKA_CompGetText",
    "BKA_CompSetText", "BKA_CompAttachFile", "BKA_Alloc", "BKA_ReAlloc", "BKA_Free",
    "BKA_ISO_2022_JP", "BKA_ISO_2022_KR", "BKA_HZ_GB2312", "BKA_ISO_8859_2", "BKA_EUC_JP",
    "BKA_UTF_7", "BKA_UTF_8", "BKA_B64Convert", "BKA_QPConvert", "BKA_MIMEHeader",
    "BKA_SerializeRcpts", "BKA_Connect", "BKA_NextUnread",
};
const size_t serviceCount = sizeof clientServices / sizeof clientServices[0];
static_assert(serviceCount == 56, "the client's 56 services");

TEST_F(HostBindingTest, BindsEveryServiceOfTheClientExecutableInItsPlace)
{
    ASSERT_TRUE(hostApi.Init());

    // The loop below reads the record as a plain array of pointers, so a wrong size has to stop
    // the test before it reads past the end. With 8-byte pointers the record takes 57 * 8 = 456
    // bytes.
    ASSERT_EQ(sizeof(HostApi), (serviceCount + 1) * sizeof(void*)) << "56 addresses and a module";
    void* const* fields = reinterpret_cast<void* const*>(&hostApi);
    HMODULE client = GetModuleHandleA(NULL);
    for (size_t i = 0; i < serviceCount; ++i) {
        void* exported = reinterpret_cast<void*>(GetProcAddress(client, clientServices[i]));
        // Without this check a service missing from the executable would pass, as its null address
        // would equal a slot left null.
        ASSERT_NE(exported, nullptr) << clientServices[i];
        EXPECT_EQ(fields[i], exported) << clientServices[i];
    }
    EXPECT_EQ(fields[serviceCount], reinterpret_cast<void*>(client));
    EXPECT_EQ(hostApi.module, client);
    EXPECT_EQ(StandInGetVersionCalls(), 1);
}

TEST_F(HostBindingTest, ABoundRecordIsNotLookedUpAgainNorTheVersionAskedAgain)
{
    ASSERT_TRUE(hostApi.Init());
    // A lookup would overwrite the marker.
    FARPROC marker = reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&StandInResetRecords));
    // The address only has to differ from the real export, so that a second lookup would show.
    hostApi.BKA_Command = marker;

    EXPECT_TRUE(hostApi.Init());

    EXPECT_EQ(hostApi.BKA_Command, marker);
    EXPECT_EQ(StandInGetVersionCalls(), 1);
}

TEST_F(HostBindingTest, AClientWithSetStatusIsBoundWhateverItsVersionText)
{
    for (const char* version : {"2.00.06", "2.04.00", "2.00.05a", "10.00.00", "2.05.00"}) {
        // Emptied for each text, as a bound record returns without asking for the version again.
        hostApi = HostApi{};
        StandInSetVersion(version);
        EXPECT_TRUE(hostApi.Init()) << version;
    }
}

}  // namespace
