#include "TestFiles.h"

#include "Utf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <stdio.h>
#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

// The platform's long-path form, which lifts the 260-character limit.
fs::path LongPath(const std::string& path)
{
    return fs::path(L"\\\\?\\" + Utf16(path));
}

// Every test program's scratch folders live in one folder of the temporary
// folder, each named after the process that made it.
std::string ScratchRoot()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetTempPathW(MAX_PATH, path);
    if (length && path[length - 1] == L'\\') path[length - 1] = L'\0';
    return Utf8(path) + "\\bkPalvenor-tests";
}

bool ProcessIsRunning(DWORD id)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!process) return false;
    DWORD code = 0;
    bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

// Removes the folder and everything in it, read-only files too. Written with
// the platform's own walk: under Wine the standard library's remove_all
// leaves the folders of the longest paths behind, and in the clang build a
// later walk of them hangs.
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
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

// The folders of test programs that ended without removing theirs: a test
// that timed out, or crashed, must not leave files that another one finds.
void RemoveFoldersOfEndedPrograms(const std::string& root)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(LongPath(root), error)) {
        unsigned long id = strtoul(entry.path().filename().string().c_str() + 1, NULL, 10);
        if (id != GetCurrentProcessId() && !ProcessIsRunning(static_cast<DWORD>(id)))
            RemoveTree(entry.path().wstring());
    }
}

std::string UniqueFolderName()
{
    static int counter;
    if (counter == 0) RemoveFoldersOfEndedPrograms(ScratchRoot());
    char name[64];
    snprintf(name, sizeof name, "p%lu-%d", GetCurrentProcessId(), ++counter);
    return name;
}

}  // namespace

std::string BuiltPluginPath()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(NULL, path, MAX_PATH);
    return Utf8(fs::path(path).parent_path().wstring()) + "\\bkPalvenor.dll";
}

ScratchFolder::ScratchFolder(size_t pathLength, const std::string& padding)
{
    top_ = ScratchRoot() + "\\" + UniqueFolderName();
    path_ = top_;
    // Nested folders of at most 100 units each, padded to the length.
    while (Utf16Length(path_) < pathLength) {
        size_t room = pathLength - Utf16Length(path_) - 1;
        if (room > 100) room = room >= 200 ? 100 : room / 2;
        std::string name;
        for (size_t i = 0; i < (room ? room : 1); ++i) name += padding;
        path_ += "\\" + name;
    }
    std::error_code error;
    fs::create_directories(LongPath(path_), error);
    EXPECT_FALSE(error) << path_ << ": " << error.message();
}

ScratchFolder::~ScratchFolder()
{
    RemoveTree(LongPath(top_).wstring());
}

bool ScratchFolder::MakeFolder(const std::string& name) const
{
    std::error_code error;
    return fs::create_directory(LongPath(File(name)), error);
}

std::string ScratchFolder::CopyPlugin(const std::string& name) const
{
    std::string path = File(name);
    std::error_code error;
    fs::copy_file(LongPath(BuiltPluginPath()), LongPath(path),
                  fs::copy_options::overwrite_existing, error);
    EXPECT_FALSE(error) << path << ": " << error.message();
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

bool FileExists(const std::string& path)
{
    std::error_code error;
    return fs::exists(LongPath(path), error);
}

std::string FileText(const std::string& path)
{
    std::ifstream file(LongPath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFileText(const std::string& path, const std::string& text)
{
    std::ofstream file(LongPath(path), std::ios::binary | std::ios::trunc);
    file << text;
    EXPECT_TRUE(file.good()) << path;
}

namespace {

void CollectFilesNamed(const fs::path& folder, const std::wstring& name,
                       std::vector<std::string>& found)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        // Wine shows the prefix's links to the user's Linux folders as
        // reparse points, which the standard library would follow; the
        // prefix's own files are all on this side of them.
        DWORD attributes = GetFileAttributesW(entry.path().c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            CollectFilesNamed(entry.path(), name, found);
        else if (lstrcmpiW(entry.path().filename().c_str(), name.c_str()) == 0)
            found.push_back(Utf8(entry.path().wstring().substr(4)));  // no long-path prefix
    }
}

}  // namespace

std::vector<std::string> FilesNamed(const std::string& folder, const std::string& name)
{
    std::vector<std::string> found;
    // With its backslash, so that a drive ("C:") means its root.
    CollectFilesNamed(LongPath(folder + "\\"), Utf16(name), found);
    return found;
}
