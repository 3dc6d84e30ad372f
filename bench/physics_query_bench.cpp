// Area queries and ray casts over 1,000 bodies, from Lua through the bindings and through Box2D's C++ API in the same
// process, side by side: the binding's overhead as a ratio.
//
// The world: 1,000 dynamic 0.5 m boxes on a 40 x 25 grid 1.5 m apart (60 m x 37.5 m), never stepped.
// - Area queries: 10,000 explosion-collector queries (GB2QueryCallbackExplosion, circle of radius 2.5 m at spread
//   centres) that list the bodies reached; Lua reads the count of getQueryResults(), C++ the collector's set.
// - Ray casts: 10,000 rays 20 m long at spread places and angles, each finding its closest hit: a GB2RayCastCallback
//   whose handler returns the fraction it is given (Lua), or a C++ callback returning the fraction.
// - The same rays with a GB2RayCastCallback that has no handler (every hit, no script call) against a C++ callback
//   returning 1: the cost of the bound calls alone, without the handler calls that dominate the case above.
// Both sides do the same queries with the same centres and count the same hits, which the run checks.
// Reported per case: milliseconds for the 10,000 in Lua and in C++, and lua_over_cpp, their ratio (medians of 5).

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <lua.hpp>

#include "BenchSupport.h"
#include "CCAutoreleasePool.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCToluaDispatch.h"
#include "CCScriptSupport.h"
#include "sources/physics/GBox2D/GB2Engine.h"
#include "sources/physics/GBox2D/GB2QueryCallbackExplosion.h"
#include "sources/physics/GBox2D/GB2Util.h"

int tolua_LuaBox2D_open(lua_State*);
int tolua_LuaGBox2D_open(lua_State*);
int tolua_PluginVoidArrayExtension_open(lua_State*);

using namespace gbox2d;

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr float kSpacing = 1.5f;
constexpr int kQueries = 10000;
constexpr float kRadius = 2.5f;
constexpr float kRayLength = 20.0f;
constexpr int kRuns = 5;

struct Spot {
    b2Vec2 point;
    float angle;
};

// The same spread places for both sides: a fixed linear congruential sequence over the grid.
std::vector<Spot> spots()
{
    std::vector<Spot> out;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kQueries; ++i) {
        const float x = next() * kColumns * kSpacing;
        const float y = next() * kRows * kSpacing;
        out.push_back({b2Vec2(x, y), next() * 2.0f * b2_pi});
    }
    return out;
}

void fill(b2World* world)
{
    b2PolygonShape shape;
    shape.SetAsBox(0.25f, 0.25f);
    for (int i = 0; i < kColumns * kRows; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set((i % kColumns) * kSpacing, (i / kColumns) * kSpacing);
        world->CreateBody(&def)->CreateFixture(&shape, 1.0f);
    }
}

class EveryHit : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override
    {
        ++hits;
        return 1.0f;
    }
    int hits = 0;
};

class ClosestHit : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float fraction) override
    {
        ++hits;
        return fraction;
    }
    int hits = 0;
};

b2Vec2 rayEnd(const Spot& s)
{
    return s.point + kRayLength * b2Vec2(std::cos(s.angle), std::sin(s.angle));
}

template <class Work>
double milliseconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Host {
    Host()
    {
        CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
        stack = CCLuaEngine::defaultEngine()->getLuaStack();
        L = stack->getLuaState();
        tolua_LuaBox2D_open(L);
        tolua_LuaGBox2D_open(L);
        tolua_PluginVoidArrayExtension_open(L);
        CCToluaDispatch::install(L);  // as the launch does once the binding modules are open
        GB2Engine::purgeSharedInstance();
        world = GB2Engine::sharedInstance()->getWorld();
        fill(world);
        // The spots as Lua sees them: starts and ray ends in four arrays, the same floats as C++ uses.
        const char* names[] = {"xs", "ys", "exs", "eys"};
        for (int column = 0; column < 4; ++column) {
            lua_createtable(L, kQueries, 0);
            for (int i = 0; i < kQueries; ++i) {
                const b2Vec2 end = rayEnd(places[i]);
                const float values[] = {places[i].point.x, places[i].point.y, end.x, end.y};
                lua_pushnumber(L, values[column]);
                lua_rawseti(L, -2, i + 1);
            }
            lua_setglobal(L, names[column]);
        }
        stack->executeString(("N, RADIUS = " + std::to_string(kQueries) + ", " + std::to_string(kRadius)).c_str());
    }
    ~Host()
    {
        GB2Engine::purgeSharedInstance();
        CCPoolManager::sharedPoolManager()->pop();
        CCScriptEngineManager::purgeSharedManager();
    }

    double luaCount(const char* code)
    {
        stack->executeString(code);
        lua_getglobal(L, "hits");
        const double hits = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return hits;
    }

    std::vector<Spot> places = spots();
    CCLuaStack* stack = nullptr;
    lua_State* L = nullptr;
    b2World* world = nullptr;
};

void report(benchmark::State& state, std::vector<double>& lua, std::vector<double>& cpp)
{
    const double luaMs = median(lua);
    const double cppMs = median(cpp);
    state.counters["lua_ms"] = luaMs;
    state.counters["cpp_ms"] = cppMs;
    state.counters["lua_over_cpp"] = luaMs / cppMs;
}

const char* const kLuaQueries = R"(
    local world, Explosion, Util = GB2Engine:sharedInstance():getWorld(), GB2QueryCallbackExplosion, GB2Util
    hits = 0
    for i = 1, N do
        local centre = b2Vec2:new_local(xs[i], ys[i])
        local collector = Explosion:new_local(centre, RADIUS)
        world:QueryAABB(collector, Util:newAABB(centre, RADIUS))
        hits = hits + collector:getQueryResults():count()
    end
)";

// The same queries written to make as few script values as possible: one centre and one box, reused.
const char* const kLuaQueriesReusing = R"(
    local world, Explosion = GB2Engine:sharedInstance():getWorld(), GB2QueryCallbackExplosion
    local centre, box = b2Vec2:new_local(0, 0), b2AABB:new_local()
    local low, high = box.lowerBound, box.upperBound
    hits = 0
    for i = 1, N do
        local x, y = xs[i], ys[i]
        centre.x, centre.y = x, y
        low.x, low.y, high.x, high.y = x - RADIUS, y - RADIUS, x + RADIUS, y + RADIUS
        local collector = Explosion:new_local(centre, RADIUS)
        world:QueryAABB(collector, box)
        hits = hits + collector:getQueryResults():count()
    end
)";

const char* const kLuaRays = R"(
    local world = GB2Engine:sharedInstance():getWorld()
    hits = 0
    local ray = GB2RayCastCallback:new_local()
    ray:registerScriptHandler(function(fixture, point, normal, fraction)
        hits = hits + 1
        return fraction
    end)
    for i = 1, N do
        world:RayCast(ray, b2Vec2:new_local(xs[i], ys[i]), b2Vec2:new_local(exs[i], eys[i]))
    end
)";

const char* const kLuaRaysWithoutHandler = R"(
    local world = GB2Engine:sharedInstance():getWorld()
    local ray = GB2RayCastCallback:new_local()
    for i = 1, N do
        world:RayCast(ray, b2Vec2:new_local(xs[i], ys[i]), b2Vec2:new_local(exs[i], eys[i]))
    end
    hits = 0
)";

// Runs the Lua code and the C++ work (which gives its hit count) kRuns times each, alternating, and reports both.
// With compareHits the two must count the same hits (the Lua code leaves its count in the global hits).
template <class CppWork>
void sideBySide(benchmark::State& state, Host& host, const char* luaCode, CppWork&& cppWork, bool compareHits)
{
    std::vector<double> lua, cpp;
    double luaHits = 0, cppHits = 0;
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            lua.push_back(milliseconds([&] { luaHits = host.luaCount(luaCode); }));
            CCPoolManager::sharedPoolManager()->pop();
            lua_gc(host.L, LUA_GCCOLLECT, 0);
            cpp.push_back(milliseconds([&] { cppHits = cppWork(); }));
        }
    }
    if (compareHits && luaHits != cppHits) state.SkipWithError("Lua and C++ counted different hits");
    state.counters["hits"] = cppHits;
    report(state, lua, cpp);
}

void areaQueries(benchmark::State& state, const char* luaCode)
{
    Host host;
    sideBySide(state, host, luaCode, [&host] {
        size_t hits = 0;
        for (const Spot& s : host.places) {
            GB2QueryCallbackExplosion collector(s.point, kRadius);
            host.world->QueryAABB(&collector, GB2Util::newAABB(s.point, kRadius));
            hits += collector.bodies().size();
        }
        return static_cast<double>(hits);
    }, true);
}

template <class Callback>
void rayCasts(benchmark::State& state, const char* luaCode, bool compareHits)
{
    Host host;
    sideBySide(state, host, luaCode, [&host] {
        Callback callback;
        for (const Spot& s : host.places) host.world->RayCast(&callback, s.point, rayEnd(s));
        return static_cast<double>(callback.hits);
    }, compareHits);
}

void BM_AreaQueriesLuaAgainstCpp(benchmark::State& state) { areaQueries(state, kLuaQueries); }
void BM_AreaQueriesReusingValuesLuaAgainstCpp(benchmark::State& state) { areaQueries(state, kLuaQueriesReusing); }
void BM_RayCastsLuaAgainstCpp(benchmark::State& state) { rayCasts<ClosestHit>(state, kLuaRays, true); }
void BM_RayCastsWithoutHandlerLuaAgainstCpp(benchmark::State& state)
{
    rayCasts<EveryHit>(state, kLuaRaysWithoutHandler, false);
}

}  // namespace

BENCHMARK(BM_AreaQueriesLuaAgainstCpp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AreaQueriesReusingValuesLuaAgainstCpp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RayCastsLuaAgainstCpp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RayCastsWithoutHandlerLuaAgainstCpp)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
