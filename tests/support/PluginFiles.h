// Copies of the built plug-in in folders of their own, so that each test has
// its own settings file beside its own module, as a user's installation has.
#pragma once

#include "host/HostInterface.h"

#include <windows.h>

#include <string>
#include <vector>

// Paths and texts are UTF-8 in std::string, so that a test can name any
// folder Windows allows; they reach the platform through its wide functions.
std::wstring Utf16(const std::string& text);
std::string Utf8(const std::wstring& text);
size_t Utf16Length(const std::string& text);

// The plug-in as built, beside the test programs.
std::string BuiltPluginPath();

// A new, empty folder under the temporary folder whose full path has exactly
// the given length in UTF-16 units (at least that of the temporary folder and
// some more), padded with folders named by repeating the padding character,
// made with long-path names where it must be. Removed with everything in it
// when the object goes.
class ScratchFolder {
public:
    explicit ScratchFolder(size_t pathLength = 0, const std::string& padding = "p");
    ~ScratchFolder();
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "\\" + name; }
    bool MakeFolder(const std::string& name) const;
    // Copies the built plug-in into the folder under the name.
    std::string CopyPlugin(const std::string& name = "bkPalvenor.dll") const;

private:
    std::string top_;
    std::string path_;
};

// Maps a module as an image without running its entry point, for what the
// platform says about the module's own file.
HMODULE MapWithoutRunning(const std::string& path);

// Reads and writes the settings file the way a user or an installer would.
std::string IniValue(const std::string& iniPath, const char* key);
void WriteIniValue(const std::string& iniPath, const char* key, const char* value);
bool FileExists(const std::string& path);
std::string FileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);
// Every file of the name anywhere below the folder.
std::vector<std::string> FilesNamed(const std::string& folder, const std::string& name);

// A copy of the plug-in, loaded and called the way the client does.
class PluginCopy {
public:
    PluginCopy();
    // The copy in a subfolder of that name of its own folder.
    explicit PluginCopy(const std::string& subfolder);
    ~PluginCopy();

    bool Load();
    void Unload();
    bool IsLoaded() const { return module_ != NULL; }
    HMODULE Module() const { return module_; }
    DWORD LoadError() const { return loadError_; }

    int OnStart();
    int OnExit();
    int OnPlugInSetup(HWND parent);
    int OnPlugInInfo(PluginInfoRecord* info);

    std::string DllPath() const { return dllPath_; }
    std::string IniPath() const { return dllPath_.substr(0, dllPath_.rfind('\\')) + "\\bkPalvenor.ini"; }
    const ScratchFolder& Folder() const { return folder_; }

private:
    FARPROC Export(const char* name) const;

    ScratchFolder folder_;
    std::string dllPath_;
    HMODULE module_ = NULL;
    DWORD loadError_ = 0;
};
