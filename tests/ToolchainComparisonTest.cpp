// This build's DLL beside the one another toolchain built from the same
// sources: the client and the user must not be able to tell them apart.
#include "StandInClient.h"
#include "StandInHost.h"
#include "TestFiles.h"
#include "Utf.h"
#include "WinTest.h"
#include "host/HostInterface.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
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

std::vector<BYTE> Resource(HMODULE module, LPCWSTR type, LPCWSTR name)
{
    HRSRC found = FindResourceExW(module, type, name, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
    if (!found) return {};
    const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    return std::vector<BYTE>(data, data + SizeofResource(module, found));
}

// What a loader resolves: every exported name with the ordinal it has.
std::map<std::string, DWORD> ExportedNames(HMODULE image)
{
    auto at = [image](DWORD rva) { return reinterpret_cast<const BYTE*>(image) + rva; };
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(at(static_cast<DWORD>(dos->e_lfanew)));
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        at(nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress));
    const DWORD* names = reinterpret_cast<const DWORD*>(at(exports->AddressOfNames));
    const WORD* ordinals = reinterpret_cast<const WORD*>(at(exports->AddressOfNameOrdinals));
    std::map<std::string, DWORD> result;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        result[reinterpret_cast<const char*>(at(names[i]))] = exports->Base + ordinals[i];
    result[std::string("module name ") + reinterpret_cast<const char*>(at(exports->Name))] = 0;
    return result;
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
    EXPECT_EQ(ExportedNames(ours), ExportedNames(theirs));
    EXPECT_EQ(ExportedNames(ours).size(), 5u) << "four callbacks and the module name";
}

TEST_F(ToolchainComparisonTest, HoldByteIdenticalDialogTemplatesAndVersionResources)
{
    for (LPCWSTR type : {MAKEINTRESOURCEW(5) /* RT_DIALOG */, MAKEINTRESOURCEW(16) /* RT_VERSION */}) {
        LPCWSTR name = MAKEINTRESOURCEW(type == MAKEINTRESOURCEW(5) ? 101 : 1);
        std::vector<BYTE> mine = Resource(ours, type, name), other = Resource(theirs, type, name);
        EXPECT_FALSE(mine.empty());
        EXPECT_EQ(mine, other) << "resource type " << reinterpret_cast<UINT_PTR>(type);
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
