// The native side of the engine's script hooks: what the engine calls, what it reads back, and the stack it leaves.
#include <gtest/gtest.h>
#include <lua.hpp>

#include "CCAutoreleasePool.h"
#include "CCLayer.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCScriptSupport.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "TestSupport.h"

namespace {

// Each test gets the shared Lua engine installed as the script engine, with L as its raw state, so
// a test can mix engine calls with direct Lua calls on the same stack.
class ScriptHookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
        engine = CCLuaEngine::defaultEngine();
        stack = engine->getLuaStack();
        L = stack->getLuaState();
    }

    void TearDown() override
    {
        // The pool is popped first, so layers, touches and sets made with create() are let go
        // while the engine manager still exists.
        CCPoolManager::sharedPoolManager()->pop();
        CCScriptEngineManager::purgeSharedManager();
    }

    // The handler of a Lua function given as an expression.
    int handlerOf(const char* expression)
    {
        // The prefix turns an expression into a chunk that leaves its value on top of the stack:
        // "function() end" is run as "return function() end".
        const std::string code = std::string("return ") + expression;
        EXPECT_EQ(0, luaL_dostring(L, code.c_str())) << lua_tostring(L, -1);
        // Registering leaves the function where it is, so the pop below is what balances the
        // stack.
        const int handler = CCLuaStack::registerScriptHandler(L, -1);
        lua_pop(L, 1);
        return handler;
    }

    static CCTouch* touchAt(float x, float y)
    {
        CCTouch* touch = CCTouch::create();
        // Both the 66 and the 34 of touchAt(12, 34) are stored as y; the handlers are expected to
        // see 34, from the last pair. The id is fixed at 4.
        touch->setTouchInfo(4, x, 100 - y, x, y);
        return touch;
    }

    LogCapture log;
    CCLuaEngine* engine = nullptr;
    CCLuaStack* stack = nullptr;
    lua_State* L = nullptr;
};

TEST_F(ScriptHookTest, TouchHandlerResultsConvertAndLeaveTheStackAsFound)
{
    struct Case {
        const char* function;
        int expected;
    };
    // True counts as 1, while false, nothing, a table or an error counts as 0. 2.9 is cut to 2,
    // and of several results the first one is taken.
    const Case cases[] = {
        {"function(event, x, y) return event == 'began' and x == 12 and y == 34 end", 1},
        {"function() return false end", 0},
        {"function() end", 0},
        {"function() return 2.9 end", 2},
        {"function() return {} end", 0},
        {"function() error('touch handler failed') end", 0},
        {"function() return 1, 2, 3 end", 1},
    };
    CCLayer* layer = CCLayer::create();
    CCTouch* touch = touchAt(12, 34);
    // A result left behind would raise the top to 2, and one pop too many would remove this value.
    lua_pushinteger(L, 99);  // something of the caller's below
    for (const Case& c : cases) {
        layer->registerScriptTouchHandler(handlerOf(c.function));
        EXPECT_EQ(c.expected, engine->executeLayerTouchEvent(layer, "began", touch)) << c.function;
        EXPECT_EQ(1, lua_gettop(L)) << c.function;
    }
    EXPECT_EQ(99, lua_tointeger(L, 1));
    EXPECT_TRUE(log.contains("touch handler failed"));
}

TEST_F(ScriptHookTest, TouchesHandlerGetsEveryTouchAsXYAndId)
{
    CCLayer* layer = CCLayer::create();
    // The handler leaves what it was given in a global, which is read back below. Points arrive as
    // one flat table, so the touch at (1, 2) with id 4 gives "1,2,4".
    const int handler = handlerOf("function(event, points) seen = event .. ':' .. table.concat(points, ',') end");
    layer->registerScriptTouchHandler(handler, true);
    CCSet* touches = CCSet::create();
    touches->addObject(touchAt(1, 2));
    engine->executeLayerTouchesEvent(layer, "moved", touches);
    lua_getglobal(L, "seen");
    EXPECT_STREQ("moved:1,2,4", lua_tostring(L, -1));
    lua_pop(L, 1);
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(ScriptHookTest, NodesReleaseTheirHandlersWhenReplacedOrDestroyed)
{
    // Made with new, not create(), so the test holds the sole reference and release() below
    // destroys the node at once instead of at the pool's pop.
    CCNode* node = new CCNode();
    const int first = handlerOf("function() end");
    const int second = handlerOf("function() end");
    const int update = handlerOf("function() end");
    node->registerScriptHandler(first);
    node->registerScriptHandler(second);
    node->scheduleUpdateWithPriorityLua(update, 0);
    node->scheduleUpdateWithPriorityLua(update, 1);  // the same handler again stays registered
    // A failed push leaves nothing on the stack; a successful one leaves the function, which has
    // to be popped.
    EXPECT_FALSE(stack->pushFunctionByHandler(first));
    EXPECT_TRUE(stack->pushFunctionByHandler(update));
    lua_pop(L, 1);
    node->release();
    EXPECT_FALSE(stack->pushFunctionByHandler(second));
    EXPECT_FALSE(stack->pushFunctionByHandler(update));

    CCLayer* layer = new CCLayer();
    const int touch = handlerOf("function() end");
    layer->registerScriptTouchHandler(touch);
    layer->release();
    EXPECT_FALSE(stack->pushFunctionByHandler(touch));
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(ScriptHookTest, NodeEventsWithoutAScriptEngineAreIgnored)
{
    CCNode* node = new CCNode();
    node->registerScriptHandler(handlerOf("function() end"));
    node->scheduleUpdateWithPriorityLua(handlerOf("function() end"), 0);
    // The engine goes after the handlers are registered, so the node still holds both when the
    // events come. The test passes if none of the calls crashes.
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
    node->onEnter();
    node->update(0.5f);
    node->onExit();
    node->release();  // releasing the handlers needs no engine either
}

}  // namespace
