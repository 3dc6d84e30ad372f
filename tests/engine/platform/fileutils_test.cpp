/*
 * Tests how resource names become paths, how files are read and where the writable folder lies.
 * The fixture builds a small tree of real files, and most tests ask the shared file utilities for
 * a name and compare the full path or the content. Search paths are tried in order, then the root,
 * and results are remembered, so tests that change the paths look a name up both before and after.
 * The shared object is purged around each test to keep settings from leaking.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

#include "CCFileUtils.h"
#include "ScratchDir.h"

namespace {

bool isDirectory(const std::string& path)
{
    struct stat st;
    // A path that does not exist makes stat fail, and the && then keeps the unfilled st from being
    // read.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// root/        a.txt  same.txt  folder/
// root/sp1/    a.txt  b.txt     (a relative search path)
// outside/     b.txt  c.txt     (an absolute search path)
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Purging first gives the test a new shared object with no search paths or remembered
        // lookups from earlier tests.
        CCFileUtils::purgeFileUtils();
        fu = CCFileUtils::sharedFileUtils();
        dir.write("root/a.txt", "root a");
        dir.write("root/same.txt", "root same");
        dir.write("root/sp1/a.txt", "sp1 a");
        dir.write("root/sp1/b.txt", "sp1 b");
        dir.write("outside/b.txt", "outside b");
        dir.write("outside/c.txt", "outside c");
        // The folder lies inside a search path, so looking up "folder" does meet something there
        // and has to pass over it. mkdir makes one level only, so this follows the writes that
        // create outside/.
        mkdir(dir.at("outside/folder").c_str(), 0755);
        fu->setResourceRoot(dir.at("root"));
        fu->setSearchPaths({"sp1", dir.at("outside")});
    }
    void TearDown() override { CCFileUtils::purgeFileUtils(); }

    ScratchDir dir;
    // Points at the shared object and is not owned here. It is stale after any purge, which is why
    // the last test asks for the shared object again.
    CCFileUtils* fu = nullptr;
};

TEST_F(FileUtilsTest, ResolvesThroughSearchPathsThenRoot)
{
    struct Case {
        std::string name;
        std::string expected;
    } cases[] = {
        {"a.txt", dir.at("root/sp1/a.txt")},      // first search path wins over the root
        {"b.txt", dir.at("root/sp1/b.txt")},      // first search path wins over the second
        {"c.txt", dir.at("outside/c.txt")},       // absolute search path
        {"same.txt", dir.at("root/same.txt")},    // the root comes last
        {"folder", "folder"},                     // a folder is not a file
        {"missing.txt", "missing.txt"},           // no match: the name unchanged
        {dir.at("outside/c.txt"), dir.at("outside/c.txt")},
        {"/no/such/file", "/no/such/file"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(fu->fullPathForFilename(c.name), c.expected) << c.name;
    // Roots and search paths are stored with a closing slash even when they were given without
    // one.
    EXPECT_EQ(fu->getResourceRoot(), dir.at("root/"));
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{"sp1/", dir.at("outside/")}));
}

TEST_F(FileUtilsTest, FrontInsertionOverridesAndDropsTheCache)
{
    // This first lookup matters: it lets the old answer be remembered, so the check after the
    // insertion fails if the cache is not dropped.
    ASSERT_EQ(fu->fullPathForFilename("b.txt"), dir.at("root/sp1/b.txt"));
    dir.write("download/b.txt", "new b");
    fu->addSearchPath(dir.at("download"), true);
    EXPECT_EQ(fu->fullPathForFilename("b.txt"), dir.at("download/b.txt"));
    EXPECT_EQ(fu->getSearchPaths().front(), dir.at("download/"));

    fu->removeSearchPath(dir.at("download/"));
    EXPECT_EQ(fu->fullPathForFilename("b.txt"), dir.at("root/sp1/b.txt"));
}

TEST_F(FileUtilsTest, RelativeSearchPathsFollowTheRoot)
{
    // "sp1" is joined to the root at lookup time, so a new root has to drop the remembered path
    // under the old one.
    ASSERT_EQ(fu->fullPathForFilename("a.txt"), dir.at("root/sp1/a.txt"));
    dir.write("other/sp1/a.txt", "other sp1 a");
    fu->setResourceRoot(dir.at("other"));
    EXPECT_EQ(fu->fullPathForFilename("a.txt"), dir.at("other/sp1/a.txt"));
}

TEST_F(FileUtilsTest, RepeatedSearchPathsAreKeptOnce)
{
    // Both spellings match the stored "sp1/" and change nothing. Adding a known path to the front
    // moves it there, so outside/ changes places with sp1/ and is not listed twice.
    fu->addSearchPath("sp1");
    fu->addSearchPath("sp1/");
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{"sp1/", dir.at("outside/")}));
    fu->addSearchPath(dir.at("outside"), true);
    fu->addSearchPath(dir.at("outside"), true);
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{dir.at("outside/"), "sp1/"}));
    EXPECT_EQ(fu->fullPathForFilename("b.txt"), dir.at("outside/b.txt"));
}

TEST_F(FileUtilsTest, FileExistenceFollowsResolution)
{
    EXPECT_TRUE(fu->isFileExist("c.txt"));
    EXPECT_TRUE(fu->isFileExist(dir.at("root/a.txt")));
    EXPECT_FALSE(fu->isFileExist("missing.txt"));
    EXPECT_FALSE(fu->isFileExist("folder"));
    EXPECT_FALSE(fu->isFileExist(""));
}

TEST_F(FileUtilsTest, ReadsWholeFilesByResourceName)
{
    // The length is given because the literal holds zero bytes; without it the string would end
    // after "x".
    std::string binary("x\0y\0\xff", 5);
    dir.write("root/bin.dat", binary);
    std::string content;
    ASSERT_TRUE(fu->readFile("bin.dat", content));
    EXPECT_EQ(content, binary);

    ASSERT_TRUE(fu->readFile("c.txt", content));
    EXPECT_EQ(content, "outside c");

    // A failed read must leave the caller's string alone, so a default put there beforehand
    // survives.
    content = "kept";
    EXPECT_FALSE(fu->readFile("missing.txt", content));
    EXPECT_FALSE(fu->readFile("folder", content));
    EXPECT_EQ(content, "kept");
}

TEST_F(FileUtilsTest, FileDataIsSizedAndZeroTerminated)
{
    // 99 is a value no file here produces, so the later check for 0 proves that a failed call
    // writes the size too. The caller owns the returned array and frees it with delete[]. An empty
    // file still gives an array, and null means that nothing was read.
    unsigned long size = 99;
    unsigned char* data = fu->getFileData("a.txt", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 5u);
    EXPECT_STREQ(reinterpret_cast<char*>(data), "sp1 a");
    delete[] data;

    dir.write("root/empty.txt", "");
    data = fu->getFileData("empty.txt", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 0u);
    delete[] data;

    size = 99;
    EXPECT_EQ(fu->getFileData("missing.txt", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(fu->getFileData(nullptr, "rb", &size), nullptr);
}

TEST_F(FileUtilsTest, FullPathFromRelativeFile)
{
    // The part of relativeTo up to its last slash is put before the name: "res/ui/a.plist" gives
    // "res/ui/". Without a slash nothing is added, and an absolute name is returned as it is.
    struct Case {
        const char* name;
        const char* relativeTo;
        const char* expected;
    } cases[] = {
        {"b.png", "res/ui/a.plist", "res/ui/b.png"},
        {"b.png", "/abs/a.plist", "/abs/b.png"},
        {"b.png", "a.plist", "b.png"},
        {"/abs/b.png", "res/ui/a.plist", "/abs/b.png"},
        {"sub/b.png", "res/", "res/sub/b.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(fu->fullPathFromRelativeFile(c.name, c.relativeTo), c.expected) << c.name;
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreated)
{
    // Neither save nor nested exists yet, so the call has to create both levels.
    fu->setWritablePath(dir.at("save/nested"));
    EXPECT_EQ(fu->getWritablePath(), dir.at("save/nested/"));
    EXPECT_TRUE(isDirectory(dir.at("save/nested")));
}

// Restores an environment variable when the test ends.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // survive the change.
        const char* old = getenv(name);
        m_had = old != nullptr;
        if (old) m_old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvOverride()
    {
        if (m_had) setenv(m_name.c_str(), m_old.c_str(), 1);
        else unsetenv(m_name.c_str());
    }

private:
    std::string m_name, m_old;
    // Tells a variable that was unset from one that was set but empty, so the destructor can
    // restore either state.
    bool m_had = false;
};

TEST_F(FileUtilsTest, DefaultWritablePathFollowsTheDataHome)
{
    // Kept in a named string because the table stores its c_str() pointer, which has to stay valid
    // through the loop.
    const std::string xdg = dir.at("xdg");
    struct Case {
        const char* dataHome;  // null: unset
        std::string expected;
    } cases[] = {
        {xdg.c_str(), dir.at("xdg/qvframework/")},
        {nullptr, dir.at("home/.local/share/qvframework/")},
        {"", dir.at("home/.local/share/qvframework/")},
        {"relative/data", dir.at("home/.local/share/qvframework/")},
    };
    EnvOverride home("HOME", dir.at("home").c_str());
    for (const Case& c : cases) {
        EnvOverride dataHome("XDG_DATA_HOME", c.dataHome);
        // The default folder is worked out by a new shared object, so the old one has to go after
        // the environment has changed. An empty or relative data home is passed over in favour of
        // .local/share under HOME.
        CCFileUtils::purgeFileUtils();
        EXPECT_EQ(CCFileUtils::sharedFileUtils()->getWritablePath(), c.expected);
        EXPECT_TRUE(isDirectory(c.expected)) << c.expected;
    }
}

}  // namespace
