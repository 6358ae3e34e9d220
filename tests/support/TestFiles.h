// Files and folders of the tests' own: scratch folders that any test may
// fill, and the built plug-in beside the test programs. Paths are UTF-8, so
// that a test can name any folder Windows allows; they reach the platform
// through its wide functions, in the long-path form where they must.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The plug-in as built, beside the test programs.
std::string BuiltPluginPath();

// A new, empty folder under the temporary folder whose full path has exactly
// the given length in UTF-16 units (at least that of the temporary folder and
// some more), padded with folders named by repeating the padding character.
// Removed with everything in it when the object goes; what a test program
// that ended before it could clean up left behind goes when the next one
// makes its first folder.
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

bool FileExists(const std::string& path);
// The file's bytes, or nothing if it cannot be read.
std::string FileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);
// Every file of the name anywhere below the folder.
std::vector<std::string> FilesNamed(const std::string& folder, const std::string& name);
