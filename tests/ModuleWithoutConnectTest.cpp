// The plug-in loaded by a client that lacks a required service.
#include "PluginCopy.h"
#include "StandInHost.h"
#include "WinTest.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleWithoutConnectTest, IsRefusedWithoutAMessage)
{
    PluginCopy plugin;
    MessageBoxCatcher boxes;

    EXPECT_FALSE(plugin.Load());
    PumpMessagesFor(200);

    EXPECT_EQ(plugin.LoadError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(FileExists(plugin.IniPath()));
    EXPECT_EQ(StandInGetVersionCalls(), 0);
}

}  // namespace
