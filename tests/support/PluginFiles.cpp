#include "PluginFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::wstring Widen(const std::string& text)
{
    std::wstring wide(text.size() + 1, L'\0');
    int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0],
                                     static_cast<int>(wide.size()));
    wide.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    return wide;
}

// The platform's long-path form, which lifts the 260-character limit.
std::wstring LongPath(const std::string& path)
{
    return L"\\\\?\\" + Widen(path);
}

std::string TemporaryFolder()
{
    char path[MAX_PATH];
    DWORD length = GetTempPathA(MAX_PATH, path);
    if (length && path[length - 1] == '\\') path[length - 1] = '\0';
    return path;
}

std::string UniqueName()
{
    static int counter;
    char name[64];
    wsprintfA(name, "bkp%lu-%d", GetCurrentProcessId(), ++counter);
    return name;
}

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

}  // namespace

std::string BuiltPluginPath()
{
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\')) + "\\bkPalvenor.dll";
}

ScratchFolder::ScratchFolder(size_t pathLength)
{
    top_ = TemporaryFolder() + "\\" + UniqueName();
    path_ = top_;
    CreateDirectoryW(LongPath(path_).c_str(), NULL);
    // Nested folders of at most 100 characters each, padded to the length.
    while (path_.size() < pathLength) {
        size_t room = pathLength - path_.size() - 1;
        if (room > 100) room = room >= 200 ? 100 : room / 2;
        path_ += "\\" + std::string(room ? room : 1, 'p');
        CreateDirectoryW(LongPath(path_).c_str(), NULL);
    }
}

ScratchFolder::~ScratchFolder()
{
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
        return LoadLibraryExA((path + ".").c_str(), NULL, DONT_RESOLVE_DLL_REFERENCES);
    return LoadLibraryExW(LongPath(path).c_str(), NULL, DONT_RESOLVE_DLL_REFERENCES);
}

std::string IniValue(const std::string& iniPath, const char* key)
{
    char value[64];
    GetPrivateProfileStringA("main", key, "(absent)", value, sizeof value, iniPath.c_str());
    return value;
}

void WriteIniValue(const std::string& iniPath, const char* key, const char* value)
{
    WritePrivateProfileStringA("main", key, value, iniPath.c_str());
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesW(LongPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

PluginCopy::PluginCopy() : dllPath_(folder_.CopyPlugin()) {}

PluginCopy::~PluginCopy()
{
    Unload();
}

bool PluginCopy::Load()
{
    module_ = LoadLibraryA(dllPath_.c_str());
    loadError_ = module_ ? 0 : GetLastError();
    return module_ != NULL;
}

void PluginCopy::Unload()
{
    if (module_) FreeLibrary(module_);
    module_ = NULL;
}

FARPROC PluginCopy::Export(const char* name) const
{
    FARPROC address = GetProcAddress(module_, name);
    EXPECT_NE(address, nullptr) << name;
    return address;
}

namespace {

template <typename Proc>
Proc As(FARPROC address)
{
    return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(address));
}

}  // namespace

int PluginCopy::OnStart() { return As<BKC_OnStartProc>(Export("BKC_OnStart"))(); }
int PluginCopy::OnExit() { return As<BKC_OnExitProc>(Export("BKC_OnExit"))(); }

int PluginCopy::OnPlugInSetup(HWND parent)
{
    return As<BKC_OnPlugInSetupProc>(Export("BKC_OnPlugInSetup"))(parent);
}

int PluginCopy::OnPlugInInfo(PluginInfoRecord* info)
{
    return As<BKC_OnPlugInInfoProc>(Export("BKC_OnPlugInInfo"))(info);
}
