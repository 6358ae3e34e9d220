#include "PluginCopy.h"

#include "Utf.h"
#include "WinTest.h"

#include <gtest/gtest.h>

PluginCopy::PluginCopy() : dllPath_(folder_.CopyPlugin()) {}

PluginCopy::PluginCopy(const std::string& subfolder)
    : dllPath_((folder_.MakeFolder(subfolder), folder_.CopyPlugin(subfolder + "\\bkPalvenor.dll")))
{
}

PluginCopy::~PluginCopy()
{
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
    module_ = NULL;
}

FARPROC PluginCopy::Export(const char* name) const
{
    FARPROC address = module_ ? GetProcAddress(module_, name) : NULL;
    EXPECT_NE(address, nullptr) << name << (module_ ? "" : ": the plug-in is not loaded");
    return address;
}

// A callback of a module that is not loaded fails the test and answers -1,
// rather than crash the test program.
const int notCalled = -1;

int PluginCopy::OnStart()
{
    auto start = ProcAs<BKC_OnStartProc>(Export("BKC_OnStart"));
    if (!start) return notCalled;
    return FailingOnUnexpectedBoxes("BKC_OnStart", [start] { return start(); });
}

int PluginCopy::OnExit()
{
    auto exit = ProcAs<BKC_OnExitProc>(Export("BKC_OnExit"));
    return exit ? exit() : notCalled;
}

int PluginCopy::OnPlugInSetup(HWND parent)
{
    auto setup = ProcAs<BKC_OnPlugInSetupProc>(Export("BKC_OnPlugInSetup"));
    return setup ? setup(parent) : notCalled;
}

int PluginCopy::OnPlugInInfo(PluginInfoRecord* info)
{
    auto fill = ProcAs<BKC_OnPlugInInfoProc>(Export("BKC_OnPlugInInfo"));
    return fill ? fill(info) : notCalled;
}
