#ifndef QV_TEST_PHYSICSTESTFIXTURE_H
#define QV_TEST_PHYSICSTESTFIXTURE_H

#include <box2d/box2d.h>
#include <lua.hpp>

#include "CCAutoreleasePool.h"
#include "CCLuaStack.h"
#include "LuaHostTest.h"
#include "sources/physics/GBox2D/GB2CollisionRegistry.h"
#include "sources/physics/GBox2D/GB2Engine.h"
#include "sources/physics/GBox2D/GB2Node.h"
#include "sources/physics/GBox2D/GB2ShapeCache.h"

int tolua_LuaBox2D_open(lua_State*);
int tolua_LuaGBox2D_open(lua_State*);

// The script host with a fresh shared physics engine, both physics modules open and the shape cache empty.
class PhysicsTest : public LuaHostTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override
    {
        LuaHostTest::SetUp();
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
        LuaHostTest::TearDown();
    }

    void step(int frames)
    {
        for (int i = 0; i < frames; ++i) engine->update(kFrame);
    }

    bool loadShapes()
    {
        return gbox2d::GB2ShapeCache::sharedGB2ShapeCache()->addShapesWithFile(testDataPath("physics/shapes.plist"));
    }

    gbox2d::GB2Engine* engine = nullptr;
};

#endif
