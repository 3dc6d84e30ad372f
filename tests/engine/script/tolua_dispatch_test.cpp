/*
 * Runs the same Lua chunks in two states, one with the library's own events and one with those
 * CCToluaDispatch installs, and requires equal text from both. ProbeState builds a state in order:
 * bind the probe classes, optionally install the dispatch, then set the globals the chunks use.
 * Its run turns results and errors alike into one string, so a failure is compared like a value.
 * The other tests repeat type checks in one state and follow plain values through creation, use,
 * deletion and collection.
 */
#include <string>

#include <gmock/gmock.h>
#include <lua.hpp>

#include "CCLuaStack.h"
#include "CCNode.h"
#include "CCToluaBridge.h"
#include "CCToluaDispatch.h"
#include "ScriptProbe.h"
#include "ScriptTestFixture.h"

int tolua_ScriptProbe_open(lua_State* L);

namespace {

using ::testing::HasSubstr;

// A state with the probe classes, P a ScriptProbe and C a ScriptProbeChild, with or without the fast events.
class ProbeState {
public:
    explicit ProbeState(bool dispatch)
    {
        lua_State* L = m_stack.getLuaState();
        tolua_ScriptProbe_open(L);
        // Installed after the open call, so the class metatables already exist when their events
        // are replaced.
        if (dispatch) CCToluaDispatch::install(L);
        // lua_setglobal pops each pushed object, so the stack is empty when run first counts its
        // results from index 1.
        m_stack.pushCCObject(ScriptProbe::create(), "ScriptProbe");
        lua_setglobal(L, "P");
        m_stack.pushCCObject(ScriptProbeChild::create(), "ScriptProbeChild");
        lua_setglobal(L, "C");
    }

    // The chunk's results joined by spaces, or "error: <message>".
    std::string run(const char* chunk)
    {
        lua_State* L = m_stack.getLuaState();
        // If loading fails the call is skipped; either way the message is on top of the stack.
        if (luaL_loadstring(L, chunk) != 0 || lua_pcall(L, 0, LUA_MULTRET, 0) != 0) {
            // Copied into a std::string before lua_settop drops the Lua string it points into.
            std::string message = std::string("error: ") + lua_tostring(L, -1);
            lua_settop(L, 0);
            return message;
        }
        std::string results;
        for (int i = 1; i <= lua_gettop(L); ++i) {
            // Lua's own tostring also gives text for nil and booleans, for which lua_tostring
            // returns null.
            lua_getglobal(L, "tostring");
            lua_pushvalue(L, i);
            lua_call(L, 1, 1);
            results += (i > 1 ? " " : "") + std::string(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
        lua_settop(L, 0);
        return results;
    }

    // The C function the ScriptProbe metatable holds under the name, null if there is none; both
    // pushed values are popped again.
    lua_CFunction event(const char* name)
    {
        lua_State* L = m_stack.getLuaState();
        luaL_getmetatable(L, "ScriptProbe");
        lua_getfield(L, -1, name);
        lua_CFunction function = lua_tocfunction(L, -1);
        lua_pop(L, 2);
        return function;
    }

private:
    CCLuaStack m_stack;
};

class ToluaDispatchTest : public ScriptTest {};

TEST_F(ToluaDispatchTest, LooksUpAndStoresExactlyAsTheLibrarysEvents)
{
    // The key strings probe the border between index and name: '3', ' 4 ' and '0x10' convert to
    // numbers in Lua, while info and nano only begin like words strtod accepts. Both states run
    // the list in order and keep its assignments, so the peer P.add set by the third chunk is
    // still there for later ones.
    const char* const kChunks[] = {
        "return P:add(2, 3), C:add(4, 5), C:kind()",
        "P.note = 'kept' return P.note, C.note",
        "P.add = function() return 'peer' end return P:add(), C:add(1, 1)",
        "P.value = 7 C.value = 8 return P.value, C.value",
        "return P[2], P['3'], P[' 4 '], P['0x10']",
        "return P.nan, P.inf, P.NaN, P.Infinity, P.info, P.nano, P.missing",
        "P.nan = 1 P.info = 2 P['5'] = 3 return P.nan, P.info, P['5'], rawget(getmetatable(P), 'info')",
        "P.slots[1] = 5 return P.slots[1], P.slots[0], C.slots[2]",
        "P[1] = 3 return P[1]",
        "P[true] = 'b' return P[true], P[{}], P._x, P['']",
        "return ScriptProbeChild.create ~= nil, ScriptProbeChild.value, ScriptProbe.kind",
        "ScriptProbe.extra = function() return 'class' end return C:extra(), P:extra()",
        "return P:missing()",
        "P.value = 'seven'",
        "return ScriptProbe.add(C, 1, 2), ScriptProbeChild.kind(P)",
    };
    ProbeState library(false);
    ProbeState dispatch(true);
    // Without a difference here both states would run the same functions and the comparison below
    // would prove nothing.
    ASSERT_NE(library.event("__index"), dispatch.event("__index"));
    ASSERT_NE(library.event("__newindex"), dispatch.event("__newindex"));
    for (const char* chunk : kChunks) EXPECT_EQ(library.run(chunk), dispatch.run(chunk)) << chunk;
}

TEST_F(ToluaDispatchTest, InstallingAgainChangesNothing)
{
    ProbeState once(true);
    const lua_CFunction index = once.event("__index");
    ProbeState twice(true);
    EXPECT_EQ(index, twice.event("__index"));
}

// Type checks of derived and const types are answered from a cache after the first: the answers must not change.
TEST_F(ToluaDispatchTest, CachedTypeChecksGiveTheSameAnswersAndTexts)
{
    ProbeState state(true);
    // The state is built outside the loop, so rounds 1 and 2 repeat questions it has already
    // answered, refusals included.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ("3", state.run("return ScriptProbe.add(C, 1, 2)"));
        // rawequal bypasses any __eq event: the very same userdata must come back, not a second
        // one for the same object.
        EXPECT_EQ("true", state.run("return rawequal(C:self(), C)"));
        EXPECT_THAT(state.run("return ScriptProbeChild.kind(P)"),
                    HasSubstr("argument #1 is 'ScriptProbe'; 'const ScriptProbeChild' expected."));
        EXPECT_THAT(state.run("return ScriptProbe.add(io.stdout, 1, 2)"),
                    HasSubstr("argument #1 is '[undefined]'; 'const ScriptProbe' expected."));
    }
}

// Plain values the script makes live inside their userdata; they must behave as the allocated ones did.
TEST_F(ToluaDispatchTest, PlainValuesLiveInTheirUserdata)
{
    EXPECT_TRUE(qvtolua::kBoxedValue<CCPoint>);
    EXPECT_FALSE(qvtolua::kBoxedValue<CCNode>);
    EXPECT_EQ("5 2 CCPoint", eval("(function() local p = CCPoint:new_local(1, 2) p.x = 5 "
                                  "return p.x .. ' ' .. p.y .. ' ' .. tolua.type(p) end)()"));
    EXPECT_EQ("4 6", eval("(function() local p = ccp(1, 2) + ccp(3, 4) return p.x .. ' ' .. p.y end)()"));
    EXPECT_EQ("3 4", eval("(function() local node = CCNode:create() node:setPosition(CCPoint:new_local(3, 4)) "
                          "return node:getPositionX() .. ' ' .. node:getPositionY() end)()"));
    // Returning 0 shows that 10,000 discarded points were collected without upsetting the state.
    EXPECT_EQ("0", eval("(function() for i = 1, 10000 do local p = ccp(i, i) end collectgarbage() return 0 end)()"));

    ProbeState state(true);
    EXPECT_EQ("2 1", state.run("local v = ScriptValue:new_local(1, 2):swapped() return v.first, v.second"));
    // A script's delete of a value in its userdata leaves it invalid, as it did an allocated one.
    EXPECT_THAT(state.run("local v = ScriptValue:new_local(1, 2) v:delete() return v.first"),
                HasSubstr("invalid 'self' in accessing variable 'first'"));
    EXPECT_THAT(state.run("local v = ScriptValue:new_local(1, 2):swapped() v:delete() v:delete()"),
                HasSubstr("invalid 'self' in function 'delete'"));
    // The field is read before the delete, since v is invalid afterwards.
    EXPECT_EQ("1", state.run("local v = ScriptValue:new(1, 2) local first = v.first v:delete() return first"));
}

}  // namespace
