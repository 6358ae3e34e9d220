// The built DLL's file: what the client and the platform read from it before
// any of its code runs.
#include "PeImage.h"
#include "TestFiles.h"
#include "UserTexts.h"
#include "Utf.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

// Maps the DLL afresh for each test and reads its headers and tables in place. Pointers from At
// and Headers lead into that mapping, so they are valid only until TearDown frees it.
class PluginImageTest : public testing::Test {
protected:
    void SetUp() override
    {
        image = MapWithoutRunning(BuiltPluginPath());
        // A fatal failure here keeps the test body from running, so the tests can use the image
        // without checking it again.
        ASSERT_NE(image, nullptr);
    }
    void TearDown() override { FreeLibrary(image); }

    template <typename T>
    const T* At(DWORD rva) const
    {
        return ImageAt<T>(image, rva);
    }
    const IMAGE_NT_HEADERS32* Headers() const { return ImageHeaders(image); }

    HMODULE image = NULL;
};

TEST_F(PluginImageTest, IsA32BitDllWithoutATimestamp)
{
    // The machine type lies in the file header, which has the same layout in 32-bit and 64-bit
    // images. The optional header does not, and its magic value confirms that reading it through
    // the 32-bit structure is right.
    EXPECT_EQ(Headers()->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(Headers()->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
    EXPECT_TRUE(Headers()->FileHeader.Characteristics & IMAGE_FILE_DLL);
    EXPECT_EQ(Headers()->FileHeader.TimeDateStamp, 0u);
}

// Judged by what the client and the loader see, ordinal to function, not by
// the base number the linker happened to choose.
TEST_F(PluginImageTest, ExportsExactlyTheFourCallbacksAtTheirOrdinals)
{
    ImageExports exports = ExportsOf(image);
    EXPECT_EQ(exports.moduleName, "bkPalvenor.dll");
    EXPECT_EQ(exports.ordinalsByName, (std::map<std::string, DWORD>{{"BKC_OnStart", 1},
                                                                    {"BKC_OnExit", 2},
                                                                    {"BKC_OnPlugInSetup", 13},
                                                                    {"BKC_OnPlugInInfo", 14}}));
    // The map above holds named exports only. This list would also show a function exported by
    // ordinal without a name.
    EXPECT_EQ(exports.usedOrdinals, (std::vector<DWORD>{1, 2, 13, 14}))
        << "no other ordinal leads anywhere";

    const std::pair<WORD, const char*> byOrdinal[] = {
        {1, "BKC_OnStart"}, {2, "BKC_OnExit"}, {13, "BKC_OnPlugInSetup"}, {14, "BKC_OnPlugInInfo"}};
    // MAKEINTRESOURCEA puts the number where a name pointer would go, and GetProcAddress then
    // looks the function up by ordinal. Both ways must lead to the same address.
    for (const auto& entry : byOrdinal)
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(image, MAKEINTRESOURCEA(entry.first))),
                  reinterpret_cast<void*>(GetProcAddress(image, entry.second)))
            << "ordinal " << entry.first;
}

TEST_F(PluginImageTest, ImportsNothingButSystemDlls)
{
    std::set<std::string> imported;
    const auto* import =
        At<IMAGE_IMPORT_DESCRIPTOR>(ImageDirectory(image, IMAGE_DIRECTORY_ENTRY_IMPORT).VirtualAddress);
    // The import table carries no count; a descriptor whose Name is zero ends it.
    for (; import->Name; ++import) {
        std::string name = At<char>(import->Name);
        // DLL names are not case-sensitive, so they are compared in capitals. The string is a
        // copy, and the mapped image stays unchanged.
        CharUpperA(&name[0]);
        imported.insert(name);
    }
    EXPECT_EQ(imported, (std::set<std::string>{"KERNEL32.DLL", "MSVCRT.DLL", "USER32.DLL"}));
}

// What Windows shows under the file's Properties, Details.
TEST(PluginVersionResourceTest, NamesTheFileItsVersionAndItsMakerInJapaneseUnicode)
{
    std::wstring path = Utf16(BuiltPluginPath());
    DWORD size = GetFileVersionInfoSizeW(path.c_str(), NULL);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

    // VerQueryValueW hands out pointers into the info buffer, which therefore has to outlive every
    // value read below.
    VS_FIXEDFILEINFO* fixed = NULL;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG takes the low word first, so the minor number comes before the major: a version 1.2
    // would be 0x00010002.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(fileVersionMinor, fileVersionMajor));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(fileVersionMinor, fileVersionMajor));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

    WORD* translation = NULL;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // The length is in bytes here, and the two words read next take four.
    ASSERT_GE(length, 4u);
    EXPECT_EQ(translation[0], 0x0411) << "Japanese";
    EXPECT_EQ(translation[1], 1200) << "Unicode";

    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"FileDescription", L"bkPalvenor"},
        {L"ProductName", L"bkPalvenor"},
        {L"CompanyName", L"Program Team SELVANTO"},
        {L"InternalName", L"bkPalvenor.dll"},
        {L"OriginalFilename", L"bkPalvenor.dll"},
        {L"FileVersion", fileVersionText},
        {L"ProductVersion", fileVersionText},
    };
    for (const auto& entry : strings) {
        // The key's folder is the language and code page from the translation entry in
        // hexadecimal: 0411, then 04B0, which is 1200.
        std::wstring key = std::wstring(L"\\StringFileInfo\\041104B0\\") + entry.first;
        wchar_t* value = NULL;
        // Asserted, because the value is read on the next line and stays null when the entry is
        // not found.
        ASSERT_TRUE(VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
            << Utf8(entry.first);
        EXPECT_EQ(std::wstring(value), entry.second) << Utf8(entry.first);
    }
}

}  // namespace
