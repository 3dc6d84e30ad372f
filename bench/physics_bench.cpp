// 1,000 dynamic 0.5 m boxes dropped into a 40 m wide container and stepped for 600 frames of 1/60 s through the
// shared GB2Engine in Default mode: world step, node sync of every display node, deferred-deletion scan. The second
// case also registers per-pair script handlers (begin and pre-solve, box on box and box on ground) that count their
// calls in Lua, so every touching pair costs two key look-ups and, for registered pairs, a script call per step.
// The first case steps the same bodies as a bare Box2D world, for the cost of the layer itself.
// Reported: milliseconds per 600-step run (divide by 600 for a frame) and the number of script calls in a run.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>

#include <lua.hpp>

#include "CCAutoreleasePool.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCNode.h"
#include "CCScriptSupport.h"
#include "sources/physics/GBox2D/GB2Engine.h"
#include "sources/physics/GBox2D/GB2Node.h"

int tolua_LuaBox2D_open(lua_State*);
int tolua_LuaGBox2D_open(lua_State*);

using namespace gbox2d;

namespace {

constexpr int kBoxes = 1000;
constexpr int kSteps = 600;

GB2Node* staticBox(const b2Vec2& centre, const b2Vec2& half)
{
    GB2Node* node = GB2Node::createWithStaticBody(nullptr, CCNode::create());
    node->setName("Ground");
    node->addBoxFrom(centre, centre + half);
    return node;
}

void buildScene(CCNode* layer)
{
    staticBox(b2Vec2(0, -0.5f), b2Vec2(20, 0.5f))->setParent(layer);
    staticBox(b2Vec2(-20.5f, 20), b2Vec2(0.5f, 20))->setParent(layer);
    staticBox(b2Vec2(20.5f, 20), b2Vec2(0.5f, 20))->setParent(layer);
    b2PolygonShape shape;
    shape.SetAsBox(0.25f, 0.25f);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.friction = 0.5f;
    for (int i = 0; i < kBoxes; ++i) {
        GB2Node* box = GB2Node::createWithDynamicBody(nullptr, CCNode::create());
        box->setName("Box");
        box->createFixture(&fixture);
        box->setPhysicsPosition(b2Vec2(-19 + (i % 50) * 0.76f, 1 + (i / 50) * 0.76f + (i % 7) * 0.01f));
        box->setParent(layer);
    }
}

void stepScene(benchmark::State& state, bool withHandlers)
{
    CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
    CCLuaStack* stack = CCLuaEngine::defaultEngine()->getLuaStack();
    tolua_LuaBox2D_open(stack->getLuaState());
    tolua_LuaGBox2D_open(stack->getLuaState());
    double calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GB2Engine* engine = GB2Engine::sharedInstance();
        engine->setHandleMode(GB2HandleMode_Default);
        CCNode* layer = CCNode::create();
        layer->retain();
        buildScene(layer);
        stack->executeString("calls = 0");
        if (withHandlers) {
            stack->executeString(
                "local n = GB2Node:create() n:setName('Box') "
                "local function count() calls = calls + 1 end "
                "for _, other in ipairs({'Box', 'Ground'}) do "
                "  n:registerScriptHandlerContact(GB2Event_ContactBegin, other, count) "
                "  n:registerScriptHandlerContact(GB2Event_ContactPreSolve, other, count) end");
        }
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) engine->update(1.0f / 60.0f);
        state.PauseTiming();
        lua_State* L = stack->getLuaState();
        lua_getglobal(L, "calls");
        calls = lua_tonumber(L, -1);
        lua_pop(L, 1);
        stack->executeString("local n = GB2Node:create() n:setName('Box') "
                             "for _, other in ipairs({'Box', 'Ground'}) do "
                             "  n:unregisterScriptHandlerContact(GB2Event_ContactBegin, other) "
                             "  n:unregisterScriptHandlerContact(GB2Event_ContactPreSolve, other) end");
        GB2Engine::purgeSharedInstance();
        layer->release();
        CCPoolManager::sharedPoolManager()->pop();
        state.ResumeTiming();
    }
    state.counters["script_calls"] = calls;
    CCScriptEngineManager::purgeSharedManager();
}

// The same scene as plain Box2D bodies stepped directly: what the world step alone costs.
void BM_BareBox2DWorld(benchmark::State& state)
{
    std::unique_ptr<b2World> world;
    for (auto _ : state) {
        state.PauseTiming();
        world = std::make_unique<b2World>(b2Vec2(0, -10));
        b2BodyDef ground;
        b2Body* walls = world->CreateBody(&ground);
        b2PolygonShape wall;
        wall.SetAsBox(20, 0.5f, b2Vec2(0, -0.5f), 0);
        walls->CreateFixture(&wall, 0);
        wall.SetAsBox(0.5f, 20, b2Vec2(-20.5f, 20), 0);
        walls->CreateFixture(&wall, 0);
        wall.SetAsBox(0.5f, 20, b2Vec2(20.5f, 20), 0);
        walls->CreateFixture(&wall, 0);
        b2PolygonShape shape;
        shape.SetAsBox(0.25f, 0.25f);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = 0.5f;
        for (int i = 0; i < kBoxes; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(-19 + (i % 50) * 0.76f, 1 + (i / 50) * 0.76f + (i % 7) * 0.01f);
            world->CreateBody(&def)->CreateFixture(&fixture);
        }
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) world->Step(1.0f / 60.0f, 8, 3);
    }
}

void BM_PhysicsBoxes(benchmark::State& state) { stepScene(state, false); }
void BM_PhysicsBoxesWithPairHandlers(benchmark::State& state) { stepScene(state, true); }

}  // namespace

BENCHMARK(BM_BareBox2DWorld)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PhysicsBoxes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PhysicsBoxesWithPairHandlers)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
