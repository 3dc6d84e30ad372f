// The two crossings between native code and scripts, each against the raw Lua C API doing the same work:
//  - a script handler call (native -> Lua -> native) with one integer argument and an integer result;
//  - a bound method call from Lua, node:setPosition(x, y) on a CCNode, through the engine's generated binding with its
//    type checks (the CCPoint overload is tried first, as in any game script).
// The Lua loops run 1000 calls per iteration; divide the time per iteration by 1000 for ns per call.

#include <benchmark/benchmark.h>

#include <lua.hpp>

#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCNode.h"
#include "CCScriptSupport.h"
#include "bindings/CustomLuaBinding.h"
#include "bindings/LuaHandlerCall.h"

namespace {

const int kCallsPerLoop = 1000;

lua_State* scriptState()
{
    static lua_State* L = [] {
        CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
        lua_State* state = CCLuaEngine::defaultEngine()->getLuaStack()->getLuaState();
        CustomLuaBinding::bindLua(state);
        luaL_dostring(state, "function __G__TRACKBACK__(message) print(debug.traceback(message, 2)) end "
                             "function increment(n) return n + 1 end");
        return state;
    }();
    return L;
}

void BM_HandlerCall(benchmark::State& state)
{
    lua_State* L = scriptState();
    lua_getglobal(L, "increment");
    const int handler = CCLuaStack::registerScriptHandler(L, -1);
    lua_pop(L, 1);
    int value = 0;
    for (auto _ : state) value = LuaHandlerCall::call(handler, {value});
    benchmark::DoNotOptimize(value);
    if (value != static_cast<int>(state.iterations())) state.SkipWithError("the handler did not run every time");
}
BENCHMARK(BM_HandlerCall);

// The same call by hand: message handler, function from the registry, argument, protected call, result, stack back.
void BM_HandlerCallRawApi(benchmark::State& state)
{
    lua_State* L = scriptState();
    lua_getglobal(L, "increment");
    const int reference = luaL_ref(L, LUA_REGISTRYINDEX);
    int value = 0;
    for (auto _ : state) {
        const int top = lua_gettop(L);
        lua_getglobal(L, "__G__TRACKBACK__");
        lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
        lua_pushinteger(L, value);
        if (lua_pcall(L, 1, 1, top + 1) == 0) value = static_cast<int>(lua_tointeger(L, -1));
        lua_settop(L, top);
    }
    benchmark::DoNotOptimize(value);
    luaL_unref(L, LUA_REGISTRYINDEX, reference);
}
BENCHMARK(BM_HandlerCallRawApi);

// Runs loop(node) once per iteration; loop calls node:setPosition kCallsPerLoop times.
void runLoops(benchmark::State& state, lua_State* L, void (*pushNode)(lua_State*))
{
    luaL_loadstring(L, "local node = ... for i = 1, 1000 do node:setPosition(i, i) end");
    const int loop = luaL_ref(L, LUA_REGISTRYINDEX);
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, loop);
        pushNode(L);
        if (lua_pcall(L, 1, 0, 0) != 0) {
            state.SkipWithError(lua_tostring(L, -1));
            lua_pop(L, 1);
            break;
        }
    }
    luaL_unref(L, LUA_REGISTRYINDEX, loop);
    state.SetItemsProcessed(state.iterations() * kCallsPerLoop);
}

CCNode* benchNode()
{
    static CCNode* node = [] {
        CCNode* created = CCNode::create();
        created->retain();
        return created;
    }();
    return node;
}

void BM_BoundSetPosition(benchmark::State& state)
{
    runLoops(state, scriptState(), [](lua_State* L) { CCLuaStack::pushCCObject(L, benchNode(), "CCNode"); });
    if (benchNode()->getPositionX() != kCallsPerLoop) state.SkipWithError("setPosition did not reach the node");
}
BENCHMARK(BM_BoundSetPosition);

// The smallest hand-written binding of the same method: a userdata checked by its metatable, two numbers checked.
const char* const kRawNodeType = "bench.RawNode";

int rawSetPosition(lua_State* L)
{
    CCNode* node = *static_cast<CCNode**>(luaL_checkudata(L, 1, kRawNodeType));
    node->setPosition(static_cast<float>(luaL_checknumber(L, 2)), static_cast<float>(luaL_checknumber(L, 3)));
    return 0;
}

void pushRawNode(lua_State* L)
{
    *static_cast<CCNode**>(lua_newuserdata(L, sizeof(CCNode*))) = benchNode();
    if (luaL_newmetatable(L, kRawNodeType)) {
        lua_newtable(L);
        lua_pushcfunction(L, rawSetPosition);
        lua_setfield(L, -2, "setPosition");
        lua_setfield(L, -2, "__index");
    }
    lua_setmetatable(L, -2);
}

void BM_BoundSetPositionRawApi(benchmark::State& state) { runLoops(state, scriptState(), pushRawNode); }
BENCHMARK(BM_BoundSetPositionRawApi);

// The raw binding again, with its methods found by a function (a plain lookup in the methods table) instead of a
// table: the least any index event costs. The bound classes need one, since an object's own fields (its peer table)
// come before its class's methods.
const char* const kRawFunctionIndexNodeType = "bench.RawFunctionIndexNode";

int rawFunctionIndexSetPosition(lua_State* L)
{
    CCNode* node = *static_cast<CCNode**>(luaL_checkudata(L, 1, kRawFunctionIndexNodeType));
    node->setPosition(static_cast<float>(luaL_checknumber(L, 2)), static_cast<float>(luaL_checknumber(L, 3)));
    return 0;
}

int rawFunctionIndex(lua_State* L)
{
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(1));
    return 1;
}

void pushRawFunctionIndexNode(lua_State* L)
{
    *static_cast<CCNode**>(lua_newuserdata(L, sizeof(CCNode*))) = benchNode();
    if (luaL_newmetatable(L, kRawFunctionIndexNodeType)) {
        lua_newtable(L);
        lua_pushcfunction(L, rawFunctionIndexSetPosition);
        lua_setfield(L, -2, "setPosition");
        lua_pushcclosure(L, rawFunctionIndex, 1);
        lua_setfield(L, -2, "__index");
    }
    lua_setmetatable(L, -2);
}

void BM_BoundSetPositionRawApiFunctionIndex(benchmark::State& state)
{
    runLoops(state, scriptState(), pushRawFunctionIndexNode);
}
BENCHMARK(BM_BoundSetPositionRawApiFunctionIndex);

}  // namespace

BENCHMARK_MAIN();
