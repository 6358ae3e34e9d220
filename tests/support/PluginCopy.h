// A copy of the built plug-in in a folder of its own, loaded and called the
// way the client does, so that each test has its own settings file beside
// its own module, as a user's installation has.
#pragma once

#include "TestFiles.h"
#include "host/HostInterface.h"

#include <windows.h>

#include <string>

class PluginCopy {
public:
    PluginCopy();
    // The copy in a subfolder of that name of its own folder.
    explicit PluginCopy(const std::string& subfolder);
    ~PluginCopy();

    bool Load();
    void Unload();
    bool IsLoaded() const { return module_ != NULL; }
    DWORD LoadError() const { return loadError_; }

    int OnStart();
    int OnExit();
    int OnPlugInSetup(HWND parent);
    int OnPlugInInfo(PluginInfoRecord* info);

    std::string IniPath() const { return dllPath_.substr(0, dllPath_.rfind('\\')) + "\\bkPalvenor.ini"; }
    const ScratchFolder& Folder() const { return folder_; }

private:
    FARPROC Export(const char* name) const;

    ScratchFolder folder_;
    std::string dllPath_;
    HMODULE module_ = NULL;
    DWORD loadError_ = 0;
};
