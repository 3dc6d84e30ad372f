/*
 * Checks a project configuration's defaults, the replacement of the $PROJDIR token in its script
 * and framework paths, and assignment of one configuration to another. The real paths are worked
 * out from the stored path and the project folder, so the parametrised cases vary the folder alone
 * and leave both paths at their defaults.
 */
#include <gtest/gtest.h>

#include "app/ProjectConfig.h"

namespace {

TEST(ProjectConfigTest, DefaultsAreTheDesktopPlayerSettings)
{
    const ProjectConfig config;
    EXPECT_FALSE(config.isWelcomeMode());
    EXPECT_EQ(config.getProjectDir(), "");
    // The plain getter returns the stored text with the token still in it; getScriptFileRealPath
    // is the one that replaces it.
    EXPECT_EQ(config.getScriptFile(), "$PROJDIR/scripts/main.lua");
    EXPECT_EQ(config.getWritablePath(), "");
    EXPECT_EQ(config.getPackagePath(), "");
    EXPECT_EQ(config.getFrameSize().width, 960);
    EXPECT_EQ(config.getFrameSize().height, 640);
    EXPECT_EQ(config.getFrameScale(), 1.0f);
    EXPECT_TRUE(config.isShowConsole());
    EXPECT_TRUE(config.isLoadPrecompiledFramework());
    EXPECT_TRUE(config.isWriteDebugLogToFile());
    EXPECT_EQ(config.getDebugLogFile(), "debug.log");
    EXPECT_EQ(config.getWindowOffset().x, 0);
    EXPECT_EQ(config.getWindowOffset().y, 0);
    EXPECT_EQ(config.getPrecompiledFrameworkPath(), "$PROJDIR/res/framework_precompiled.zip");
}

// One project folder and what the two default paths become under it.
struct RealPathCase {
    const char* projectDir;
    const char* expectedScript;
    const char* expectedFramework;
};

class ProjectConfigRealPathTest : public ::testing::TestWithParam<RealPathCase> {};

TEST_P(ProjectConfigRealPathTest, ReplacesTheProjectDirToken)
{
    const RealPathCase& c = GetParam();
    ProjectConfig config;
    config.setProjectDir(c.projectDir);
    EXPECT_EQ(config.getScriptFileRealPath(), c.expectedScript);
    EXPECT_EQ(config.getPrecompiledFrameworkRealPath(), c.expectedFramework);
}

// Slashes at the end of the folder do not double up: "/games/one//" gives the same paths as
// "/games/one", and "/" gives "/scripts/main.lua" rather than "//scripts/main.lua".
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectConfigRealPathTest,
    ::testing::Values(RealPathCase{"/games/one", "/games/one/scripts/main.lua",
                                   "/games/one/res/framework_precompiled.zip"},
                      RealPathCase{"/games/one//", "/games/one/scripts/main.lua",
                                   "/games/one/res/framework_precompiled.zip"},
                      // No project: the paths stay relative to the resource root rather than pointing at "/".
                      RealPathCase{"", "scripts/main.lua", "res/framework_precompiled.zip"},
                      RealPathCase{"/", "/scripts/main.lua", "/res/framework_precompiled.zip"}));

TEST(ProjectConfigTest, ReplacesEveryTokenAndIsReplacedAsAWhole)
{
    ProjectConfig config;
    config.setProjectDir("p");
    // The second token stands inside a file name, so replacing only a leading one would leave
    // "p/a/$PROJDIR.lua".
    config.setScriptFile("$PROJDIR/a/$PROJDIR.lua");
    EXPECT_EQ(config.getScriptFileRealPath(), "p/a/p.lua");

    ProjectConfig other;
    other.setFrameSize(CCSize(320, 480));
    // Assignment replaces the folder as well: "p" gives way to the empty default of the other
    // configuration.
    config = other;
    EXPECT_EQ(config.getProjectDir(), "");
    EXPECT_EQ(config.getFrameSize().width, 320);
}

}  // namespace
