/*
 * Checks how a resolved script path is turned into the main script and the search paths:
 * backslashes become slashes, and the script's folder comes first, followed by that folder's
 * parent where there is one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StartupPaths.h"

namespace {

struct PathCase {
    const char* resolved;
    const char* mainScript;
    std::vector<std::string> searchPaths;
};

class StartupPathsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(StartupPathsTest, NormalisesTheScriptPathAndDerivesTheSearchPaths)
{
    const PathCase& c = GetParam();
    const StartupPaths paths = StartupPaths::fromResolvedPath(c.resolved);
    EXPECT_EQ(paths.getMainScript(), c.mainScript);
    EXPECT_EQ(paths.getSearchPaths(), c.searchPaths);
}

// The order of the search paths counts, since vectors compare element by element. "main.lua" has
// no folder and gives none; "scripts/main.lua" gives "scripts" alone, with no empty entry for a
// parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupPathsTest,
    ::testing::Values(PathCase{"a\\b\\scripts\\main.lua", "a/b/scripts/main.lua", {"a/b/scripts", "a/b"}},
                      PathCase{"main.lua", "main.lua", {}},
                      PathCase{"scripts/main.lua", "scripts/main.lua", {"scripts"}},
                      PathCase{"/games/one/scripts/main.lua", "/games/one/scripts/main.lua",
                               {"/games/one/scripts", "/games/one"}},
                      PathCase{"C:\\games/one\\scripts/main.lua", "C:/games/one/scripts/main.lua",
                               {"C:/games/one/scripts", "C:/games/one"}}));

}  // namespace
