// This build's DLL beside the one another toolchain built from the same
// sources: the client and the user must not be able to tell them apart.
#include "StandInClient.h"
#include "StandInHost.h"
#include "PeImage.h"
#include "TestFiles.h"
#include "Utf.h"
#include "WinTest.h"
#include "host/HostInterface.h"

#include <gtest/gtest.h>

#include <string.h>
#include <vector>

namespace {

// Named by the build in BKPALVENOR_OTHER_DLL, as its Linux path on drive Z:.
std::string OtherToolchainDll()
{
    wchar_t path[MAX_PATH] = L"";
    GetEnvironmentVariableW(L"BKPALVENOR_OTHER_DLL", path, MAX_PATH);
    std::string dll = Utf8(path);
    for (char& c : dll)
        if (c == '/') c = '\\';
    return dll;
}


class ToolchainComparisonTest : public testing::Test {
protected:
    void SetUp() override
    {
        ours = MapWithoutRunning(BuiltPluginPath());
        theirs = MapWithoutRunning(OtherToolchainDll());
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(theirs, nullptr) << OtherToolchainDll();
    }
    void TearDown() override
    {
        if (ours) FreeLibrary(ours);
        if (theirs) FreeLibrary(theirs);
    }

    HMODULE ours = NULL;
    HMODULE theirs = NULL;
};

TEST_F(ToolchainComparisonTest, ExportTheSameNamesAtTheSameOrdinals)
{
    ImageExports mine = ExportsOf(ours), other = ExportsOf(theirs);
    EXPECT_EQ(mine.moduleName, other.moduleName);
    EXPECT_EQ(mine.ordinalsByName, other.ordinalsByName);
    EXPECT_EQ(mine.usedOrdinals, other.usedOrdinals);
    EXPECT_EQ(mine.ordinalsByName.size(), 4u) << "the four callbacks";
}

TEST_F(ToolchainComparisonTest, HoldByteIdenticalDialogTemplatesAndVersionResources)
{
    struct Resource {
        WORD type, name;
        LANGID language;
    };
    const LANGID japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
    const LANGID english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    const Resource resources[] = {
        {5 /* RT_DIALOG */, 101, japanese},
        {5 /* RT_DIALOG */, 101, english},
        {5 /* RT_DIALOG */, 102, japanese},
        {5 /* RT_DIALOG */, 102, english},
        {5 /* RT_DIALOG */, 103, japanese},
        {5 /* RT_DIALOG */, 103, english},
        // The label shown while a gesture is drawn.
        {5 /* RT_DIALOG */, 110, japanese},
        {5 /* RT_DIALOG */, 110, english},
        {16 /* RT_VERSION */, 1, japanese},
    };
    for (const Resource& resource : resources) {
        auto bytes = [&](HMODULE module) {
            return ResourceBytes(module, MAKEINTRESOURCEW(resource.type),
                                 MAKEINTRESOURCEW(resource.name), resource.language);
        };
        std::vector<BYTE> mine = bytes(ours);
        EXPECT_FALSE(mine.empty());
        EXPECT_EQ(mine, bytes(theirs)) << "resource type " << resource.type << " " << resource.name
                                       << ", language 0x"
                                       << std::hex << resource.language;
    }
}

// The record each fills for the client, loaded in turn into the same client.
TEST(ToolchainIdentityTest, BothFillThePlugInRecordWithTheSameBytes)
{
    ASSERT_TRUE(ShowStandInClient(0));
    MessageBoxCatcher unexpected;
    std::vector<std::vector<char>> records;
    for (const std::string& path : {BuiltPluginPath(), OtherToolchainDll()}) {
        HMODULE plugin = LoadLibraryW(Utf16(path).c_str());
        ASSERT_NE(plugin, nullptr) << path;
        auto info = ProcAs<BKC_OnPlugInInfoProc>(GetProcAddress(plugin, "BKC_OnPlugInInfo"));
        ASSERT_NE(info, nullptr);
        std::vector<char> record(400, '\xCC');
        EXPECT_EQ(info(reinterpret_cast<PluginInfoRecord*>(record.data())), 0);
        records.push_back(record);
        FreeLibrary(plugin);
    }
    EXPECT_EQ(records[0], records[1]);
    EXPECT_TRUE(unexpected.Boxes().empty());
    StandInDestroyWindows();
}

}  // namespace
