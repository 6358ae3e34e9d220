/*
 * Makes scratch folders, copies the built plug-in into them, and loads and calls that copy through
 * its exported callbacks, with helpers to read, write and find files. Paths stay UTF-8 until a
 * platform call, where they become UTF-16 and, for most file operations, take the long-path
 * prefix. A PluginCopy owns both its folder and its loaded module, and the module has to be
 * unloaded before the folder is removed. Failures in copying, finding an export or showing an
 * unexpected box are reported to the running test.
 */
#include "PluginFiles.h"

#include "WinTest.h"

#include <gtest/gtest.h>

namespace {

// The platform's long-path form, which lifts the 260-character limit.
std::wstring LongPath(const std::string& path)
{
    // Windows takes such a path literally, so it must be absolute and use backslashes.
    return L"\\\\?\\" + Utf16(path);
}

std::string TemporaryFolder()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetTempPathW(MAX_PATH, path);
    // The platform ends the path with a backslash, which goes because callers add their own.
    if (length && path[length - 1] == L'\\') path[length - 1] = L'\0';
    return Utf8(path);
}

std::string UniqueName()
{
    // The process id keeps programs running at once apart, and the counter keeps the folders of
    // one program apart, as in "bkp1234-1" and "bkp1234-2".
    static int counter;
    char name[64];
    wsprintfA(name, "bkp%lu-%d", GetCurrentProcessId(), ++counter);
    return name;
}

// Works from the bottom up, since RemoveDirectoryW removes only an empty folder.
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                // DeleteFileW refuses a read-only file, so the attribute is cleared first.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

std::wstring Utf16(const std::string& text)
{
    // UTF-8 never has fewer bytes than the UTF-16 units it becomes, so this size plus the null
    // suffices. The returned length counts the null: "é" has 2 bytes, gets a buffer of 3, returns
    // 2 and is cut to 1. A failed conversion gives an empty string.
    std::wstring wide(text.size() + 1, L'\0');
    int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &wide[0],
                                     static_cast<int>(wide.size()));
    wide.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    return wide;
}

std::string Utf8(const std::wstring& text)
{
    // One UTF-16 unit needs at most three bytes; a surrogate pair takes four for its two units.
    std::string bytes(text.size() * 3 + 1, '\0');
    int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &bytes[0],
                                     static_cast<int>(bytes.size()), NULL, NULL);
    bytes.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    return bytes;
}

size_t Utf16Length(const std::string& text)
{
    return Utf16(text).size();
}

std::string BuiltPluginPath()
{
    // Null asks for the running program's own path, so the plug-in is looked for beside it.
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(NULL, path, MAX_PATH);
    std::string folder = Utf8(path);
    return folder.substr(0, folder.rfind('\\')) + "\\bkPalvenor.dll";
}

ScratchFolder::ScratchFolder(size_t pathLength, const std::string& padding)
{
    top_ = TemporaryFolder() + "\\" + UniqueName();
    path_ = top_;
    CreateDirectoryW(LongPath(path_).c_str(), NULL);
    // Nested folders of at most 100 units each, padded to the length.
    while (Utf16Length(path_) < pathLength) {
        // One unit is set aside for the backslash. From 40 units to 260, the room is 219, so a
        // name of 100 brings the path to 141; the room of 118 is then halved to 59, giving 201,
        // and the last name of 58 ends at 260.
        size_t room = pathLength - Utf16Length(path_) - 1;
        // Halving a room from 101 to 199 keeps the last step from being left with space for a
        // backslash but no name.
        if (room > 100) room = room >= 200 ? 100 : room / 2;
        std::string name;
        // The padding must be one UTF-16 unit for the length to come out right.
        for (size_t i = 0; i < (room ? room : 1); ++i) name += padding;
        path_ += "\\" + name;
        CreateDirectoryW(LongPath(path_).c_str(), NULL);
    }
}

bool ScratchFolder::MakeFolder(const std::string& name) const
{
    // Also false when the folder already exists.
    return CreateDirectoryW(LongPath(File(name)).c_str(), NULL) != FALSE;
}

ScratchFolder::~ScratchFolder()
{
    // The nested folders all lie below the top one, so removing that takes them too.
    RemoveTree(LongPath(top_));
}

std::string ScratchFolder::CopyPlugin(const std::string& name) const
{
    std::string path = File(name);
    EXPECT_TRUE(CopyFileW(LongPath(BuiltPluginPath()).c_str(), LongPath(path).c_str(), FALSE))
        << path;
    return path;
}

HMODULE MapWithoutRunning(const std::string& path)
{
    // A name without a '.' needs a trailing one, or the loader appends
    // ".dll"; the long-path form would take that '.' literally.
    std::string name = path.substr(path.rfind('\\') + 1);
    if (name.find('.') == std::string::npos)
        return LoadLibraryExW(Utf16(path + ".").c_str(), NULL, DONT_RESOLVE_DLL_REFERENCES);
    return LoadLibraryExW(LongPath(path).c_str(), NULL, DONT_RESOLVE_DLL_REFERENCES);
}

std::string IniValue(const std::string& iniPath, const char* key)
{
    // A missing file, section or key reads as "(absent)", and a value is cut at 63 characters.
    wchar_t value[64];
    GetPrivateProfileStringW(L"main", Utf16(key).c_str(), L"(absent)", value, 64,
                             Utf16(iniPath).c_str());
    return Utf8(value);
}

void WriteIniValue(const std::string& iniPath, const char* key, const char* value)
{
    WritePrivateProfileStringW(L"main", Utf16(key).c_str(), Utf16(value).c_str(),
                               Utf16(iniPath).c_str());
}

bool FileExists(const std::string& path)
{
    // True for a folder as well.
    return GetFileAttributesW(LongPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string FileText(const std::string& path)
{
    std::string text;
    HANDLE file = CreateFileW(LongPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, NULL,
                              OPEN_EXISTING, 0, NULL);
    // A file that cannot be opened reads the same as an empty one.
    if (file == INVALID_HANDLE_VALUE) return text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, NULL) && read) text.append(buffer, read);
    CloseHandle(file);
    return text;
}

void WriteFileText(const std::string& path, const std::string& text)
{
    HANDLE file = CreateFileW(LongPath(path).c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    // A failed assertion returns from this function, so nothing is written through an invalid
    // handle.
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, NULL);
    CloseHandle(file);
}

namespace {

void CollectFilesNamed(const std::wstring& folder, const std::wstring& name,
                       std::vector<std::string>& found)
{
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        std::wstring entryName = entry.cFileName;
        if (entryName == L"." || entryName == L"..") continue;
        std::wstring path = folder + L"\\" + entryName;
        // Links are skipped, so the walk cannot leave the folder or go round in a loop.
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            CollectFilesNamed(path, name, found);
        } else if (lstrcmpiW(entryName.c_str(), name.c_str()) == 0) {
            // Drops the four characters of the long-path prefix, so callers get an ordinary path.
            found.push_back(Utf8(path.substr(4)));
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

}  // namespace

std::vector<std::string> FilesNamed(const std::string& folder, const std::string& name)
{
    std::vector<std::string> found;
    CollectFilesNamed(LongPath(folder), Utf16(name), found);
    return found;
}

// folder_ is declared before dllPath_, so it exists by the time the copy is made.
PluginCopy::PluginCopy() : dllPath_(folder_.CopyPlugin()) {}

// The comma operator makes the subfolder before the plug-in is copied into it.
PluginCopy::PluginCopy(const std::string& subfolder)
    : dllPath_((folder_.MakeFolder(subfolder), folder_.CopyPlugin(subfolder + "\\bkPalvenor.dll")))
{
}

PluginCopy::~PluginCopy()
{
    // Runs before the members are destroyed: Windows will not delete the file of a loaded module,
    // so folder_ could not be cleared otherwise.
    Unload();
}

namespace {

// A box that nobody expects would wait for a click that never comes, and the
// test would sit out its whole time limit. Unless the test watches for boxes
// itself, each one is read, closed and reported as a failure at once.
template <typename Call>
auto FailingOnUnexpectedBoxes(const char* what, Call call) -> decltype(call())
{
    if (MessageBoxCatcher::IsActive()) return call();
    MessageBoxCatcher catcher;
    // The catcher has to live through the call and until its boxes are read.
    auto result = call();
    for (const CapturedBox& box : catcher.Boxes())
        ADD_FAILURE() << what << " showed a message box \"" << Utf8(box.wideCaption) << "\": "
                      << Utf8(box.wideText);
    return result;
}

}  // namespace

bool PluginCopy::Load()
{
    module_ = FailingOnUnexpectedBoxes("loading the plug-in", [this] {
        return LoadLibraryW(Utf16(dllPath_).c_str());
    });
    loadError_ = module_ ? 0 : GetLastError();
    return module_ != NULL;
}

void PluginCopy::Unload()
{
    if (module_) FreeLibrary(module_);
    // Makes a second Unload harmless and IsLoaded false.
    module_ = NULL;
}

FARPROC PluginCopy::Export(const char* name) const
{
    FARPROC address = module_ ? GetProcAddress(module_, name) : NULL;
    // Records a failure but carries on, so callers still have to check for null.
    EXPECT_NE(address, nullptr) << name << (module_ ? "" : ": the plug-in is not loaded");
    return address;
}

namespace {

template <typename Proc>
Proc As(FARPROC address)
{
    // The step through void (*)() keeps GCC from warning about a cast between unlike function
    // types.
    return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(address));
}

}  // namespace

// A callback of a module that is not loaded fails the test and answers -1,
// rather than crash the test program.
const int notCalled = -1;

int PluginCopy::OnStart()
{
    auto start = As<BKC_OnStartProc>(Export("BKC_OnStart"));
    if (!start) return notCalled;
    // Only loading and starting are watched for boxes; the other callbacks are called directly.
    return FailingOnUnexpectedBoxes("BKC_OnStart", [start] { return start(); });
}

int PluginCopy::OnExit()
{
    auto exit = As<BKC_OnExitProc>(Export("BKC_OnExit"));
    return exit ? exit() : notCalled;
}

int PluginCopy::OnPlugInSetup(HWND parent)
{
    auto setup = As<BKC_OnPlugInSetupProc>(Export("BKC_OnPlugInSetup"));
    return setup ? setup(parent) : notCalled;
}

int PluginCopy::OnPlugInInfo(PluginInfoRecord* info)
{
    auto fill = As<BKC_OnPlugInInfoProc>(Export("BKC_OnPlugInInfo"));
    return fill ? fill(info) : notCalled;
}
