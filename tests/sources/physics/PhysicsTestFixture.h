#ifndef QV_TEST_PHYSICSTESTFIXTURE_H
#define QV_TEST_PHYSICSTESTFIXTURE_H

#include <string>

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <lua.hpp>

#include "CCAutoreleasePool.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCScriptSupport.h"
#include "TestSupport.h"
#include "sources/physics/GBox2D/GB2CollisionRegistry.h"
#include "sources/physics/GBox2D/GB2Engine.h"
#include "sources/physics/GBox2D/GB2Node.h"
#include "sources/physics/GBox2D/GB2ShapeCache.h"

int tolua_LuaBox2D_open(lua_State*);
int tolua_LuaGBox2D_open(lua_State*);

// A fresh shared physics engine and script state per test, with both physics modules open, the log captured and
// the shape cache empty. run(code) executes Lua and fails the test on an error; eval(expr) gives an expression's
// text.
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override
    {
        CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
        stack = CCLuaEngine::defaultEngine()->getLuaStack();
        L = stack->getLuaState();
        tolua_LuaBox2D_open(L);
        tolua_LuaGBox2D_open(L);
        gbox2d::GB2Engine::purgeSharedInstance();  // a script case may have left the shared engine set up
        engine = gbox2d::GB2Engine::sharedInstance();
        lua_pushstring(L, testDataPath("physics/shapes.plist").c_str());
        lua_setglobal(L, "shapeFile");
    }

    void TearDown() override
    {
        gbox2d::GB2Engine::purgeSharedInstance();
        gbox2d::GB2ShapeCache::sharedGB2ShapeCache()->reset();
        CCPoolManager::sharedPoolManager()->pop();
        CCScriptEngineManager::purgeSharedManager();
    }

    void run(const std::string& code)
    {
        ASSERT_EQ(0, stack->executeString(code.c_str())) << code << "\n" << joinedLog();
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

    std::string joinedLog() const
    {
        std::string text;
        for (const std::string& line : log.lines()) text += line + "\n";
        return text;
    }

    void step(int frames)
    {
        for (int i = 0; i < frames; ++i) engine->update(kFrame);
    }

    bool loadShapes()
    {
        return gbox2d::GB2ShapeCache::sharedGB2ShapeCache()->addShapesWithFile(testDataPath("physics/shapes.plist"));
    }

    LogCapture log;
    CCLuaStack* stack = nullptr;
    lua_State* L = nullptr;
    gbox2d::GB2Engine* engine = nullptr;
};

#endif
