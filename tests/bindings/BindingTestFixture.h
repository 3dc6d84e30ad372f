#ifndef QV_TEST_BINDINGTESTFIXTURE_H
#define QV_TEST_BINDINGTESTFIXTURE_H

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
#include "bindings/CustomLuaBinding.h"

int tolua_BindingProbe_open(lua_State* L);

// A fresh installed script engine per test with the library's modules registered as the launch does, the log
// captured and a scratch folder that is the resource root. run(code) runs a chunk and gives "ok" or the error
// message with its traceback; eval(expr) gives the text of a Lua expression.
class BindingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tempDir = std::filesystem::temp_directory_path() /
                  ("qv_bindings_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(tempDir);
        CCFileUtils::sharedFileUtils()->setResourceRoot(tempDir.string());
        CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
        engine = CCLuaEngine::defaultEngine();
        stack = engine->getLuaStack();
        L = stack->getLuaState();
        tolua_BindingProbe_open(L);
        CustomLuaBinding::bindLua(L);
    }

    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        CCScriptEngineManager::purgeSharedManager();
        CCFileUtils::purgeFileUtils();
        std::filesystem::remove_all(tempDir);
    }

    std::string writeFile(const std::string& name, const std::string& content)
    {
        const std::filesystem::path path = tempDir / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    std::string run(const std::string& code)
    {
        const int top = lua_gettop(L);
        lua_getglobal(L, "debug");
        lua_getfield(L, -1, "traceback");
        lua_remove(L, -2);
        std::string result = "ok";
        if (luaL_loadbuffer(L, code.data(), code.size(), "=test") != 0 || lua_pcall(L, 0, 0, top + 1) != 0) {
            result = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(error is not a string)";
        }
        lua_settop(L, top);
        return result;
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
