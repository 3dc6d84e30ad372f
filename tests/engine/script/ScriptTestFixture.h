#ifndef QV_TEST_SCRIPTTESTFIXTURE_H
#define QV_TEST_SCRIPTTESTFIXTURE_H

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCScriptSupport.h"
#include "TestSupport.h"

// An installed script engine with a fresh state per test, the log captured, a scratch folder, and two Lua helpers:
// errorOf(f, ...) gives the message of the error f raises ("no error" if none), and eval(expr) gives the text of a
// Lua expression.
class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tempDir = std::filesystem::temp_directory_path() /
                  ("qv_script_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(tempDir);
        CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
        engine = CCLuaEngine::defaultEngine();
        stack = engine->getLuaStack();
        L = stack->getLuaState();
        ASSERT_EQ(0, stack->executeString(
                         "function errorOf(f, ...) local ok, e = pcall(f, ...) "
                         "if ok then return 'no error' end return tostring(e) end"));
    }

    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        CCScriptEngineManager::purgeSharedManager();
        CCFileUtils::purgeFileUtils();
        std::filesystem::remove_all(tempDir);
    }

    std::string writeTemp(const std::string& name, const std::string& content)
    {
        const std::filesystem::path path = tempDir / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    std::string eval(const std::string& expression)
    {
        const int top = lua_gettop(L);
        const std::string code = "return tostring(" + expression + ")";
        std::string result = "<error>";
        if (luaL_loadstring(L, code.c_str()) == 0 && lua_pcall(L, 0, 1, 0) == 0) result = lua_tostring(L, -1);
        lua_settop(L, top);
        return result;
    }

    std::filesystem::path tempDir;
    LogCapture log;
    CCLuaEngine* engine = nullptr;
    CCLuaStack* stack = nullptr;
    lua_State* L = nullptr;
};

#endif
