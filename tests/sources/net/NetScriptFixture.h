#ifndef QV_TESTS_NET_NETSCRIPTFIXTURE_H
#define QV_TESTS_NET_NETSCRIPTFIXTURE_H

#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCHttpClient.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCScriptSupport.h"
#include "TestSupport.h"
#include "sources/net/CCHttpNetHelperBinding.h"
#include "sources/net/EngineExtrasBinding.h"

// An installed script engine whose state has the engine's extra classes and the codec's classes open, with two Lua
// helpers: eval(expr) gives the text of a Lua expression, and errorOf(f) the message of the error f raises.
class NetScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
        stack = CCLuaEngine::defaultEngine()->getLuaStack();
        L = stack->getLuaState();
        tolua_EngineExtras_open(L);
        tolua_CCHttpNetHelper_open(L);
        ASSERT_EQ(0, stack->executeString("function errorOf(f, ...) local ok, e = pcall(f, ...) "
                                          "if ok then return 'no error' end return tostring(e) end"));
    }
    void TearDown() override
    {
        CCHttpClient::destroyInstance();
        CCPoolManager::sharedPoolManager()->pop();
        CCScriptEngineManager::purgeSharedManager();
        CCFileUtils::purgeFileUtils();
    }

    std::string eval(const std::string& expression)
    {
        const int top = lua_gettop(L);
        const std::string code = "return tostring(" + expression + ")";
        std::string result = "<error>";
        if (luaL_loadstring(L, code.c_str()) == 0 && lua_pcall(L, 0, 1, 0) == 0) result = lua_tostring(L, -1);
        else result = std::string("<error> ") + lua_tostring(L, -1);
        lua_settop(L, top);
        return result;
    }
    void run(const std::string& code) { ASSERT_EQ(0, stack->executeString(code.c_str())) << code; }

    CCLuaStack* stack = nullptr;
    lua_State* L = nullptr;
};

#endif
