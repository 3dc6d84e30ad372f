/*
 * Launches the application against a small game project on disk and checks what its main script
 * saw, how a broken or missing script is reported and which code the main loop ends with. The
 * project files go into the fixture's folder first, because the launch reads them from that
 * resource root; then an AppDelegate either launches alone or runs the whole loop. Results are
 * read back from globals of the Lua state, from the captured log and from the director. These
 * belong to process-wide singletons, so teardown purges them between tests.
 */
#include <gtest/gtest.h>

#include <minizip/zip.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <lua.hpp>

#include "CCBReader.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCNotificationCenter.h"
#include "CCScene.h"
#include "CCScriptSupport.h"
#include "CCXXTEA.h"
#include "GLTestContext.h"
#include "QvBuildKeys.h"
#include "TestSupport.h"
#include "app/AppDelegate.h"
#include "ccb/CCBLoader.h"

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    // Binary mode keeps the bytes of a sealed script as they are, on platforms that translate line
    // ends too.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// Makes a zip with one deflated entry. The steps are chained with &&, so the first one that fails
// skips the rest and the result is false.
bool writeArchive(const fs::path& path, const std::string& entry, const std::string& content)
{
    fs::create_directories(path.parent_path());
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = zipOpenNewFileInZip(zip, entry.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION) == ZIP_OK &&
              zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
              zipCloseFileInZip(zip) == ZIP_OK;
    // zipClose stands first so that the archive is closed even when an earlier step failed; with
    // the operands swapped, a false ok would skip it.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// A game project in a fresh folder whose name holds a double quote, the resource root while the test runs.
class LaunchTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // The quote is opened and never closed, as in: qv launch "MissingMainScriptStillLaunches.
        // A parameterized test's name ends in /0, /1 and so on, which puts its root one folder
        // deeper.
        m_root = fs::path(::testing::TempDir()) /
                 ("qv launch \"" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left its files here, and they would count as part of
        // this project.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        CCFileUtils::sharedFileUtils()->setResourceRoot(m_root.string());
    }

    void TearDown() override
    {
        // The folder goes only after the file utilities that point at it, and the base class, set
        // up first, is torn down last.
        CCScriptEngineManager::purgeSharedManager();
        CCDirector::purgeSharedDirector();
        CCNotificationCenter::purgeNotificationCenter();
        CCFileUtils::purgeFileUtils();
        fs::remove_all(m_root);
        GLTest::TearDown();
    }

    void writeMain(const std::string& text) { writeFile(m_root / "scripts/main.lua", text); }

    // Null when there is no script engine or it is not the Lua one, since dynamic_cast passes a
    // null pointer through.
    static lua_State* state()
    {
        auto* engine = dynamic_cast<CCLuaEngine*>(CCScriptEngineManager::sharedManager()->getScriptEngine());
        return engine ? engine->getLuaStack()->getLuaState() : nullptr;
    }

    // seen[field] of the recorded launch, as text ("true"/"false" for booleans, "nil" when absent).
    static std::string seen(const char* field)
    {
        lua_State* L = state();
        lua_getglobal(L, "seen");
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            return "(no seen table)";
        }
        lua_getfield(L, -1, field);
        // Booleans are tested first because lua_tostring gives null for them, which a std::string
        // cannot be built from. Numbers pass lua_isstring and come back as their text; a table or
        // function reads as "nil" too.
        std::string text = lua_isboolean(L, -1) ? (lua_toboolean(L, -1) ? "true" : "false")
                           : lua_isstring(L, -1) ? lua_tostring(L, -1)
                                                 : "nil";
        // Pops the field and the table together. The text was copied before this, as Lua owns the
        // characters only while the value is reachable.
        lua_pop(L, 2);
        return text;
    }

    fs::path m_root;
};

TEST_F(LaunchTest, MainScriptRunsAfterEveryEarlierStep)
{
    std::ifstream main(testDataPath("app/launch-project/scripts/main.lua"));
    writeMain(std::string(std::istreambuf_iterator<char>(main), {}));
    ASSERT_TRUE(writeArchive(m_root / "res/framework_precompiled.zip", "launchfw.lua", "return 'from the archive'"));
    // Sealed while the test runs, with the build's own key, so a change of key needs no new test
    // data.
    writeFile(m_root / "scripts/sealed_module.lua",
              CCXXTEA::seal("return 'unsealed'", std::string(QV_SCRIPT_KEY, QV_SCRIPT_KEY_LENGTH), "XXTEA"));

    LogCapture log;
    AppDelegate app;
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(app.getMainScriptStatus(), 0);

    // The search path check below calls rfind with position 0, which can match only at the very
    // start, so whatever follows the four expected entries does not matter.
    const std::string root = m_root.string();
    EXPECT_EQ(seen("startupFile"), root + "/scripts/main.lua");
    // The resource root was added last, so it is searched first.
    EXPECT_EQ(seen("packagePath").rfind(root + "/?.lua;" + root + "/?/init.lua;" + root + "/scripts/?.lua;" + root +
                                            "/scripts/?/init.lua;",
                                        0),
              0u)
        << seen("packagePath");
    EXPECT_EQ(seen("framework"), "from the archive");
    EXPECT_EQ(seen("sealed"), "unsealed");
    EXPECT_EQ(seen("bindingTable"), "true");
    EXPECT_EQ(seen("traceback"), "true");
    CCNodeLoaderLibrary* scriptLibrary = CCBReader::getScriptLibrary();
    EXPECT_EQ(scriptLibrary, CCBLoader::getLib()) << "scripts read with the game's classes";

    CCDirector* director = CCDirector::sharedDirector();
    EXPECT_EQ(director->getOpenGLView(), CCEGLView::sharedOpenGLView());
    EXPECT_EQ(director->getProjection(), kCCDirectorProjection2D);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(QV_SCRIPT_KEY), std::string::npos) << line;
}

// The launch still returns true when the script fails; the failure shows in the status and the
// log. The error is raised inside a named function so that the traceback has a frame to name.
TEST_F(LaunchTest, FailingMainScriptStillLaunchesAndIsReportedWithATraceback)
{
    writeMain("local function explode() error('the main script broke') end\nexplode()\n");
    LogCapture log;
    AppDelegate app;
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_NE(app.getMainScriptStatus(), 0);
    EXPECT_TRUE(log.contains("[LUA ERROR] "));
    EXPECT_TRUE(log.contains("the main script broke"));
    EXPECT_TRUE(log.contains("stack traceback:"));
    EXPECT_TRUE(log.contains("explode"));
    // No archive in this project: one line about it, and the launch goes on.
    EXPECT_TRUE(log.contains("cannot read the script archive res/framework_precompiled.zip"));
}

// Nothing is written here, so the root is the empty folder SetUp() made.
TEST_F(LaunchTest, MissingMainScriptStillLaunches)
{
    LogCapture log;
    AppDelegate app;
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_NE(app.getMainScriptStatus(), 0);
    EXPECT_TRUE(log.contains("cannot open"));
}

// A Lua statement to paste into the main script, and the code run() must then return.
struct ExitCase {
    const char* call;
    int code;
};

class LaunchExitTest : public LaunchTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(LaunchExitTest, OsExitEndsTheScriptAndTheLoopWithItsCode)
{
    // The call sits between two assignments: "before" proves the script got as far as the call,
    // while "after" or the error would show that it went on.
    writeMain(std::string("reached = 'before'\n") + GetParam().call + "\nreached = 'after'\nerror('not reached')\n");
    LogCapture log;
    AppDelegate app;
    // A backstop: if the exit were ignored, the loop would end after 50 frames instead of hanging
    // the test.
    app.setFrameLimit(50);
    EXPECT_EQ(app.run(), GetParam().code);
    EXPECT_TRUE(app.isExiting());
    // The exit came during the launch, so no frame may have run.
    EXPECT_EQ(CCDirector::sharedDirector()->getTotalFrames(), 0u);
    lua_State* L = state();
    lua_getglobal(L, "reached");
    EXPECT_STREQ(lua_tostring(L, -1), "before");
    lua_pop(L, 1);
    EXPECT_FALSE(log.contains("not reached"));
    EXPECT_FALSE(log.contains("stack traceback"));
}

// No argument and true both mean success, 0; false means failure, 1; a number is passed on as it
// is.
INSTANTIATE_TEST_SUITE_P(Codes, LaunchExitTest,
                         ::testing::Values(ExitCase{"os.exit(7)", 7}, ExitCase{"os.exit()", 0},
                                           ExitCase{"os.exit(true)", 0}, ExitCase{"os.exit(false)", 1}));

// A scene whose per-frame update calls the script global tick().
class TickScene : public CCScene {
public:
    static TickScene* create()
    {
        TickScene* scene = new TickScene();
        scene->init();
        // The pool now owns the only reference, so the scene lives on only if someone retains it,
        // as the director does when it runs the scene.
        scene->autorelease();
        scene->scheduleUpdate();
        return scene;
    }
    void update(float) override
    {
        CCScriptEngineManager::sharedManager()->getScriptEngine()->executeGlobalFunction("tick");
    }
};

TEST_F(LaunchTest, OsExitInsideAFrameStopsTheLoopAfterThatFrame)
{
    // The third tick asks for exit code 4, leaving frames at 3. A fourth tick would raise the
    // error and put its text in the log.
    writeMain("frames = 0\n"
              "function tick()\n"
              "  frames = frames + 1\n"
              "  if frames == 3 then os.exit(4) end\n"
              "  if frames > 3 then error('ticked after os.exit') end\n"
              "end\n");
    LogCapture log;
    AppDelegate app;
    app.setFrameLimit(50);
    // run() covers both launch and loop, so the scene is started from inside, once, on frame 0.
    app.setBeforeFrame([](unsigned int frame) {
        if (frame == 0) CCDirector::sharedDirector()->runWithScene(TickScene::create());
    });
    EXPECT_EQ(app.run(), 4);
    lua_State* L = state();
    lua_getglobal(L, "frames");
    EXPECT_EQ(lua_tointeger(L, -1), 3);
    lua_pop(L, 1);
    EXPECT_FALSE(log.contains("ticked after os.exit"));
    EXPECT_FALSE(log.contains("stack traceback"));
}

}  // namespace
