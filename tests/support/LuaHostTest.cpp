/*
 * Gives each native test a script engine of its own and small helpers to run Lua through it. run()
 * goes through the engine's stack, while outcome() and eval() call the Lua API directly and hand
 * errors back as text. Both restore the Lua stack to its former height, so they can be called in
 * any order and number.
 */
#include "LuaHostTest.h"

#include <unistd.h>

#include <lua.hpp>

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCScriptSupport.h"

void LuaHostTest::SetUp()
{
    CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
    luaEngine = CCLuaEngine::defaultEngine();
    stack = luaEngine->getLuaStack();
    L = stack->getLuaState();
    ASSERT_EQ(0, stack->executeString("function errorOf(f, ...) local ok, e = pcall(f, ...) "
                                      "if ok then return 'no error' end return tostring(e) end"));
}

void LuaHostTest::TearDown()
{
    // The pool is drained first, so that objects released by it still find the script engine in
    // place.
    CCPoolManager::sharedPoolManager()->pop();
    CCScriptEngineManager::purgeSharedManager();
    CCFileUtils::purgeFileUtils();
    if (!tempDir.empty()) std::filesystem::remove_all(tempDir);
}

void LuaHostTest::run(const std::string& code)
{
    ASSERT_EQ(0, stack->executeString(code.c_str())) << code << "\n" << log.joined();
}

std::string LuaHostTest::outcome(const std::string& code)
{
    const int top = lua_gettop(L);
    lua_getglobal(L, "debug");
    lua_getfield(L, -1, "traceback");
    // Drops the debug table and leaves only traceback, at index top + 1, where lua_pcall is told
    // to find its error handler.
    lua_remove(L, -2);
    std::string result = "ok";
    // A chunk that does not compile is never called, so its message comes without a traceback.
    if (luaL_loadbuffer(L, code.data(), code.size(), "=test") != 0 || lua_pcall(L, 0, 0, top + 1) != 0) {
        result = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(error is not a string)";
    }
    lua_settop(L, top);
    return result;
}

std::string LuaHostTest::eval(const std::string& expression)
{
    const int top = lua_gettop(L);
    const std::string code = "return tostring(" + expression + ")";
    std::string result;
    if (luaL_loadstring(L, code.c_str()) == 0 && lua_pcall(L, 0, 1, 0) == 0) {
        // The text is copied before lua_settop, because Lua may free the string once it is off the
        // stack.
        result = lua_tostring(L, -1);
    } else {
        const char* message = lua_tostring(L, -1);
        result = std::string("<error> ") + (message ? message : "(error is not a string)");
    }
    lua_settop(L, top);
    return result;
}

void LuaHostTest::makeTempDir(const std::string& prefix)
{
    // The process id keeps test processes that run side by side out of each other's folders.
    tempDir = std::filesystem::temp_directory_path() /
              (prefix + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(tempDir);
}

std::string LuaHostTest::writeFile(const std::string& name, const std::string& content)
{
    // makeTempDir must have run before; with an empty tempDir the path would be relative to the
    // current folder.
    const std::filesystem::path path = tempDir / name;
    std::filesystem::create_directories(path.parent_path());
    writeFileBytes(path.string(), content);
    return path.string();
}
