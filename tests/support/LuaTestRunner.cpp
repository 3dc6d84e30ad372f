/*
 * Turns each case of a Lua test file into a gtest test of its own. At registration the file is
 * loaded in a bare Lua state with stubs for the engine, just to learn the case names. When a test
 * runs, LuaCaseTest builds a director and script engine, executes the whole file again and calls
 * the one body stored under its name. Errors reach gtest by two ways: those of the body through
 * callTraced, and those of handlers called from native code through the list that __G__TRACKBACK__
 * fills.
 */
#include "LuaTestRunner.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCNotificationCenter.h"
#include "CCScriptSupport.h"
#include "CCUserDefault.h"
#include "GLTestContext.h"
#include "bindings/CustomLuaBinding.h"

namespace {

// A function, not a static string: tests register from static initialisers of other files.
std::string supportDir() { return QV_SOURCE_DIR "/tests/support"; }

std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// gtest and ctest filters split names at spaces and punctuation.
std::string testNameFor(const std::string& caseName)
{
    std::string name;
    // "moves left (twice)" becomes "moves_left__twice_". Names that differ only in punctuation end
    // up the same. The cast is needed because isalnum is undefined for negative char values.
    for (char c : caseName) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The runner's part of the script side: frames for qvtest.frames, and a __G__TRACKBACK__ that collects the errors of
// script handlers called from native code, so that the case fails on them.
const char* const kHostSetup = R"(
local t = require "qvtest"
t.handlerErrors = {}
t.runFrames = ...
function t.take_handler_errors()
    local errors = t.handlerErrors
    t.handlerErrors = {}
    return errors
end
function __G__TRACKBACK__(message)
    local text = debug.traceback(tostring(message), 2)
    t.handlerErrors[#t.handlerErrors + 1] = text
    return text
end
)";

// The case name arrives as the chunk's argument. A name without a body raises an error instead of
// passing silently.
const char* const kRunCase = R"(
local t = require "qvtest"
local body = t.bodies[...]
if not body then error("the file declares no case named '" .. tostring(...) .. "'") end
body()
)";

// Taking the errors also empties the list, so each one is reported once.
const char* const kTakeErrors = R"(
return table.concat(require("qvtest").take_handler_errors(), "\n")
)";

int runFrames(lua_State* L)
{
    // Without an argument one frame runs. LuaCaseTest fixes the frame time at 1/60 s, so 30 frames
    // are half a second of game time however long they take.
    const int frames = static_cast<int>(luaL_optinteger(L, 1, 1));
    for (int i = 0; i < frames; ++i) CCDirector::sharedDirector()->mainLoop();
    return 0;
}

// Runs code with the arguments on top (consumed) under debug.traceback; the message and traceback on failure.
bool callTraced(lua_State* L, const char* code, int argumentCount, int resultCount, std::string* error)
{
    // The height below the arguments, to which failures return. With one argument the stack above
    // it goes from [arg] to [traceback, arg] and then to [traceback, chunk, arg], the order
    // lua_pcall expects.
    const int base = lua_gettop(L) - argumentCount;
    lua_getglobal(L, "debug");
    lua_getfield(L, -1, "traceback");
    lua_replace(L, -2);
    lua_insert(L, base + 1);
    if (luaL_loadstring(L, code) != 0) {
        *error = lua_tostring(L, -1);
        // On failure the arguments are gone and no results are left, so the caller has nothing to
        // pop.
        lua_settop(L, base);
        return false;
    }
    lua_insert(L, base + 2);
    if (lua_pcall(L, argumentCount, resultCount, base + 1) != 0) {
        const char* message = lua_tostring(L, -1);
        *error = message ? message : "(the error is not a string)";
        lua_settop(L, base);
        return false;
    }
    // Takes the handler from under the results, which then start at base + 1.
    lua_remove(L, base + 1);
    return true;
}

// Runs one case. The file is executed afresh in a new engine for each, so cases cannot pass state
// to each other through Lua globals.
class LuaCaseTest : public GLTest {
public:
    LuaCaseTest(std::string path, std::string caseName) : m_path(std::move(path)), m_case(std::move(caseName)) {}

protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // The assertion in GLTest::SetUp leaves only that function. Without this check the rest
        // would run with no GL context.
        if (HasFatalFailure()) return;
        m_scratch = std::filesystem::temp_directory_path() /
                    ("qv_lua_" + std::to_string(getpid()) + "_" + testNameFor(m_case));
        std::filesystem::create_directories(m_scratch);
        // Files a case writes under the writable path land in its own scratch folder and go away
        // with it in TearDown.
        CCFileUtils::sharedFileUtils()->setWritablePath(m_scratch.string());

        CCDirector* director = CCDirector::sharedDirector();
        director->setOpenGLView(CCEGLView::sharedOpenGLView());
        director->setFixedDeltaTime(1.0f / 60);
        director->startAnimation();  // frames run before the case sets a scene

        CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
        m_stack = CCLuaEngine::defaultEngine()->getLuaStack();
        // These paths must be set before kHostSetup runs, as it requires qvtest from the support
        // folder. The second path lets a test file require modules beside it.
        m_stack->addSearchPath(supportDir().c_str());
        m_stack->addSearchPath(folderOf(m_path).c_str());
        lua_State* L = m_stack->getLuaState();
        CustomLuaBinding::bindLua(L);
        // Becomes the argument of kHostSetup, which stores it as t.runFrames; callTraced takes it
        // off the stack.
        lua_pushcfunction(L, runFrames);
        std::string error;
        ASSERT_TRUE(callTraced(L, kHostSetup, 1, 0, &error)) << error;
    }

    void TearDown() override
    {
        // Scenes leave while the script engine can still hear their events.
        CCDirector::purgeSharedDirector();
        CCPoolManager::sharedPoolManager()->pop();
        // The engine goes after the director and the pool, both of which may still release objects
        // that scripts know.
        CCScriptEngineManager::purgeSharedManager();
        CCNotificationCenter::purgeNotificationCenter();
        CCUserDefault::purgeSharedUserDefault();
        CCFileUtils::purgeFileUtils();
        std::error_code ignored;
        // The overload with an error code does not throw, so a file that cannot be removed does
        // not fail the case.
        std::filesystem::remove_all(m_scratch, ignored);
        GLTest::TearDown();
    }

    void TestBody() override
    {
        lua_State* L = m_stack->getLuaState();
        const int top = lua_gettop(L);
        // Executing the file only declares its cases. The call returns just a code, so the message
        // is fetched from the collected handler errors.
        ASSERT_EQ(0, m_stack->executeScriptFile(m_path.c_str())) << takeHandlerErrors(L);
        std::string error;
        lua_pushstring(L, m_case.c_str());
        // Not fatal, so that the handler errors below are still taken and shown beside the failure
        // of the body.
        if (!callTraced(L, kRunCase, 1, 0, &error)) ADD_FAILURE() << error;
        // An error in a handler called from native code does not reach the lua_pcall around the
        // body. Without this step such a case would pass.
        const std::string handlerErrors = takeHandlerErrors(L);
        EXPECT_TRUE(handlerErrors.empty()) << "a script handler failed during the case:\n" << handlerErrors;
        EXPECT_EQ(top, lua_gettop(L)) << "the Lua stack is not back at its height after the case";
    }

private:
    static std::string takeHandlerErrors(lua_State* L)
    {
        std::string error;
        // If fetching the list fails, that error is returned in its place; it is not empty, so the
        // test still fails.
        if (!callTraced(L, kTakeErrors, 0, 1, &error)) return error;
        std::string errors = lua_tostring(L, -1);
        lua_pop(L, 1);
        return errors;
    }

    std::string m_path;
    std::string m_case;
    std::filesystem::path m_scratch;
    CCLuaStack* m_stack = nullptr;
};

// Stands in for the cases of a file that could not be listed, so that a broken file shows up as a
// failing test and not as missing ones.
class LuaFileLoadTest : public GLTest {
public:
    explicit LuaFileLoadTest(std::string error) : m_error(std::move(error)) {}
    void TestBody() override { FAIL() << m_error; }

private:
    std::string m_error;
};

}  // namespace

bool listLuaTestCases(const std::string& path, std::vector<std::string>* names, std::string* error)
{
    // Any global the standard libraries do not define yields the stub, which returns itself when
    // indexed or called, so CCSprite:create("a.png") at file level runs without an engine. Other
    // uses, such as arithmetic on a stub, raise an error and the listing fails.
    static const char* const kListing = R"(
local path = ...
local stub = setmetatable({}, { __index = function(s) return s end, __call = function(s) return s end })
setmetatable(_G, { __index = function() return stub end })
local chunk, message = loadfile(path)
if not chunk then error(message, 0) end
chunk()
return require("qvtest").names
)";
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    lua_getglobal(L, "package");
    const std::string searchPath = supportDir() + "/?.lua;" + folderOf(path) + "/?.lua";
    lua_pushstring(L, searchPath.c_str());
    lua_setfield(L, -2, "path");
    lua_pop(L, 1);
    lua_pushstring(L, path.c_str());
    const bool listed = callTraced(L, kListing, 1, 1, error);
    // names is filled only after the whole chunk has succeeded; on failure it stays as the caller
    // passed it.
    if (listed) {
        const int count = static_cast<int>(lua_objlen(L, -1));
        for (int i = 1; i <= count; ++i) {
            lua_rawgeti(L, -1, i);
            // Copied into a std::string here, since lua_close frees the Lua strings.
            names->push_back(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
    }
    lua_close(L);
    return listed;
}

bool registerLuaTestFile(const char* suite, const char* relativePath, const char* sourceFile, int sourceLine)
{
    const std::string path = std::string(QV_SOURCE_DIR "/tests/") + relativePath;
    std::vector<std::string> names;
    std::string error;
    // gtest takes the fixture class from the factory's return type and wants one per suite, so
    // both factories return GLTest* although they make different classes. Their lambdas capture by
    // value because they are called long after this function has returned.
    if (!listLuaTestCases(path, &names, &error)) {
        ::testing::RegisterTest(suite, "loads", nullptr, nullptr, sourceFile, sourceLine,
                                [=]() -> GLTest* { return new LuaFileLoadTest(path + ": " + error); });
        return true;
    }
    for (const std::string& name : names) {
        ::testing::RegisterTest(suite, testNameFor(name).c_str(), nullptr, nullptr, sourceFile, sourceLine,
                                [=]() -> GLTest* { return new LuaCaseTest(path, name); });
    }
    // True also when the file could not be listed: that failure is reported by the "loads" test,
    // not by the return value.
    return true;
}
