// The built DLL's file: what the client and the platform read from it before
// any of its code runs.
#include "PluginFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class PluginImageTest : public testing::Test {
protected:
    void SetUp() override
    {
        image = MapWithoutRunning(BuiltPluginPath());
        ASSERT_NE(image, nullptr);
    }
    void TearDown() override { FreeLibrary(image); }

    template <typename T>
    const T* At(DWORD rva) const
    {
        return reinterpret_cast<const T*>(reinterpret_cast<const BYTE*>(image) + rva);
    }
    const IMAGE_NT_HEADERS32* Headers() const
    {
        return At<IMAGE_NT_HEADERS32>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
    }
    const IMAGE_DATA_DIRECTORY& Directory(int entry) const
    {
        return Headers()->OptionalHeader.DataDirectory[entry];
    }

    HMODULE image = NULL;
};

TEST_F(PluginImageTest, IsA32BitDllWithoutATimestamp)
{
    EXPECT_EQ(Headers()->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(Headers()->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
    EXPECT_TRUE(Headers()->FileHeader.Characteristics & IMAGE_FILE_DLL);
    EXPECT_EQ(Headers()->FileHeader.TimeDateStamp, 0u);
}

TEST_F(PluginImageTest, ExportsExactlyTheFourCallbacksAtTheirOrdinals)
{
    const auto* exports = At<IMAGE_EXPORT_DIRECTORY>(Directory(IMAGE_DIRECTORY_ENTRY_EXPORT).VirtualAddress);
    EXPECT_STREQ(At<char>(exports->Name), "bkPalvenor.dll");
    ASSERT_EQ(exports->Base, 1u);
    ASSERT_EQ(exports->NumberOfFunctions, 14u);

    std::map<std::string, DWORD> ordinals;
    const DWORD* names = At<DWORD>(exports->AddressOfNames);
    const WORD* nameOrdinals = At<WORD>(exports->AddressOfNameOrdinals);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        ordinals[At<char>(names[i])] = exports->Base + nameOrdinals[i];
    EXPECT_EQ(ordinals, (std::map<std::string, DWORD>{{"BKC_OnStart", 1},
                                                      {"BKC_OnExit", 2},
                                                      {"BKC_OnPlugInSetup", 13},
                                                      {"BKC_OnPlugInInfo", 14}}));

    const DWORD* functions = At<DWORD>(exports->AddressOfFunctions);
    for (DWORD ordinal = 3; ordinal <= 12; ++ordinal)
        EXPECT_EQ(functions[ordinal - exports->Base], 0u) << "ordinal " << ordinal;
}

TEST_F(PluginImageTest, ImportsNothingButSystemDlls)
{
    std::set<std::string> imported;
    const auto* import = At<IMAGE_IMPORT_DESCRIPTOR>(Directory(IMAGE_DIRECTORY_ENTRY_IMPORT).VirtualAddress);
    for (; import->Name; ++import) {
        std::string name = At<char>(import->Name);
        CharUpperA(&name[0]);
        imported.insert(name);
    }
    EXPECT_EQ(imported, (std::set<std::string>{"KERNEL32.DLL", "MSVCRT.DLL", "USER32.DLL"}));
}

}  // namespace
