#include <string>

#include "CCXXTEA.h"
#include "ScriptTestFixture.h"

namespace {

// The archives in tests/data/script were made by qv-pack from archive-src with this key (see docs/scripting.md).
const char kKey[] = "testKey0011";
const char kSign[] = "XXTEA";

class ScriptLoadingTest : public ScriptTest {
protected:
    void setKey(const char* key = kKey) { stack->setXXTEAKeyAndSign(key, 11, kSign, 5); }
};

TEST_F(ScriptLoadingTest, RequireFindsModulesAndInitFilesOnTheSearchPaths)
{
    luaEngine->addSearchPath(testDataPath("script/modules/").c_str());
    EXPECT_EQ("hello from greet greet", eval("require('greet').text .. ' ' .. require('greet').name"));
    EXPECT_EQ("part", eval("require('pkg').part"));
    EXPECT_EQ("true", eval("package.path:find('modules/?/init.lua;', 1, true) ~= nil"));
}

TEST_F(ScriptLoadingTest, RelativeSearchPathsResolveThroughTheFileUtilities)
{
    CCFileUtils::sharedFileUtils()->setResourceRoot(testDataPath("script"));
    luaEngine->addSearchPath("modules");
    EXPECT_EQ("part", eval("require('pkg.part').value"));
}

TEST_F(ScriptLoadingTest, RequireReportsMissingAndBrokenModules)
{
    luaEngine->addSearchPath(testDataPath("script/modules").c_str());
    const std::string missing = eval("errorOf(require, 'absent.module')");
    EXPECT_NE(std::string::npos, missing.find("module 'absent.module' not found")) << missing;
    EXPECT_NE(std::string::npos, missing.find("no file '" + testDataPath("script/modules") + "/absent/module.lua'"));
    const std::string broken = eval("errorOf(require, 'broken')");
    EXPECT_NE(std::string::npos, broken.find("error loading module 'broken'")) << broken;
    EXPECT_NE(std::string::npos, broken.find("broken.lua:2:")) << broken;
}

TEST_F(ScriptLoadingTest, SealedScriptsRunOnlyWithTheirKey)
{
    const std::string script = "sealedRan = (sealedRan or 0) + 1";
    const std::string sealed = CCXXTEA::seal(script, kKey, kSign);
    const std::string good = writeFile("good.lua", sealed);
    const std::string truncated = writeFile("truncated.lua", sealed.substr(0, sealed.size() - 3));
    const std::string bom = writeFile("bom.lua", CCXXTEA::seal("\xEF\xBB\xBF" + script, kKey, kSign));

    EXPECT_NE(0, luaEngine->executeScriptFile(good.c_str())) << "compiled without the key";
    setKey();
    EXPECT_EQ(0, luaEngine->executeScriptFile(good.c_str()));
    EXPECT_EQ(0, luaEngine->executeScriptFile(bom.c_str()));
    EXPECT_EQ("2", eval("sealedRan"));

    EXPECT_NE(0, luaEngine->executeScriptFile(truncated.c_str()));
    EXPECT_TRUE(log.contains("wrong length"));
    setKey("otherKey000");
    EXPECT_NE(0, luaEngine->executeScriptFile(good.c_str()));
    EXPECT_TRUE(log.contains("does not decrypt with this key"));
    EXPECT_EQ("2", eval("sealedRan"));
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(ScriptLoadingTest, RequireDecryptsSealedModules)
{
    writeFile("lib/secret.lua", CCXXTEA::seal("return 'opened'", kKey, kSign));
    luaEngine->addSearchPath((tempDir / "lib").c_str());
    setKey();
    EXPECT_EQ("opened", eval("require('secret')"));
}

TEST(ScriptModuleNames, FollowTheArchiveEntryNames)
{
    const struct {
        const char* entry;
        const char* module;
    } cases[] = {
        {"top.lua", "top"},         {"ui/button.lua", "ui.button"}, {"ui/init.lua", "ui"},
        {"a/b/c.lua", "a.b.c"},     {"init.lua", "init"},           {"./x.lua", "x"},
        {"win\\path.lua", "win.path"}, {"notes.txt", ""},           {"ui/init.lua.bak", ""},
        {".lua", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.module, CCLuaStack::moduleNameForEntry(c.entry)) << c.entry;
    }
}

TEST_F(ScriptLoadingTest, ArchiveScriptsArePreloadedUnderTheirModuleNames)
{
    const struct {
        const char* archive;
        bool needsKey;
    } cases[] = {
        {"script/plain.zip", false},
        {"script/sealed-entries.zip", true},
        {"script/sealed-archive.zip", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        TearDown();
        SetUp();
        if (c.needsKey) setKey();
        ASSERT_TRUE(stack->loadChunksFromZIP(testDataPath(c.archive).c_str()));
        EXPECT_EQ("top", eval("require('top')"));
        EXPECT_EQ("button button", eval("require('ui').button .. ' ' .. require('ui.button')"));
        EXPECT_EQ("both.lua", eval("require('both')"));
        EXPECT_EQ(0, lua_gettop(L));
    }
}

TEST_F(ScriptLoadingTest, AModuleFileWinsOverAnInitFileWhateverTheEntryOrder)
{
    // init-first.zip stores "both/init.lua" before "both.lua".
    ASSERT_TRUE(stack->loadChunksFromZIP(testDataPath("script/init-first.zip").c_str()));
    EXPECT_EQ("both.lua", eval("require('both')"));
    EXPECT_EQ("solo", eval("require('solo')"));
}

TEST_F(ScriptLoadingTest, ArchivesThatCannotBeOpenedAreReported)
{
    const struct {
        const char* archive;
        const char* key;
        const char* message;
    } cases[] = {
        {"script/sealed-archive.zip", nullptr, "is not a zip archive"},
        {"script/sealed-archive.zip", "otherKey000", "does not decrypt with this key"},
        {"script/sealed-entries.zip", "otherKey000", "does not decrypt with this key"},
        {"script/absent.zip", kKey, "cannot read the script archive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive + std::string(" ") + (c.key ? c.key : "no key"));
        LogCapture lines;
        stack->setXXTEAKeyAndSign(c.key, c.key ? 11 : 0, kSign, 5);
        EXPECT_FALSE(stack->loadChunksFromZIP(testDataPath(c.archive).c_str()));
        EXPECT_TRUE(lines.contains(c.message));
        EXPECT_EQ("nil", eval("package.preload.top"));
    }
}

}  // namespace
