/*
 * Checks calls from C++ into Lua functions known by a handler number: how arguments are pushed,
 * how a result becomes an integer or an object pointer, and what a failed call returns. Handlers
 * are registered from Lua expressions and then called in one of two ways: LuaHandlerCall takes the
 * arguments as a list, while CCLuaEngineFix works on arguments the caller has already pushed. Two
 * rules run through the tests: a call takes off whatever was pushed for it and leaves the rest of
 * the stack alone, and a failure yields 0 or null.
 */
#include <string>

#include "BindingProbe.h"
#include "BindingTestFixture.h"
#include "CCLuaValue.h"
#include "bindings/CCLuaEngineFix.h"
#include "bindings/LuaHandlerCall.h"

namespace {

class HandlerCallTest : public BindingTest {
protected:
    // Registers the value of a Lua expression as a handler.
    int handlerOf(const std::string& expression)
    {
        // The added "return" makes the expression's value the one result of the chunk, which is
        // then on top of the stack.
        const std::string code = "return " + expression;
        EXPECT_EQ(0, luaL_loadstring(L, code.c_str()));
        EXPECT_EQ(0, lua_pcall(L, 0, 1, 0));
        const int handler = CCLuaStack::registerScriptHandler(L, -1);
        // Registering leaves the value where it is, so it is popped here; otherwise the lua_gettop
        // checks in the tests would be off by one.
        lua_pop(L, 1);
        return handler;
    }
};

TEST_F(HandlerCallTest, HandlerZeroPushesNothingAndCallsNothing)
{
    ASSERT_EQ("ok", outcome("called = false"));
    // A value of the caller's own, which has to be the only one left after the calls below.
    lua_pushstring(L, "outer");
    EXPECT_EQ(0, LuaHandlerCall::call(0, {1, "two"}));
    EXPECT_EQ(nullptr, LuaHandlerCall::callForPointer(0, "BindingProbe"));
    EXPECT_EQ(1, lua_gettop(L));

    // Arguments the caller pushed itself are taken off again.
    lua_pushinteger(L, 5);
    lua_pushinteger(L, 6);
    EXPECT_EQ(0, CCLuaEngineFix::executeFunctionByHandler(0, 2));
    EXPECT_EQ(1, lua_gettop(L));
    EXPECT_EQ("false", eval("called"));
}

TEST_F(HandlerCallTest, ResultsConvertToIntegers)
{
    // Numbers are cut toward zero, so -3.9 gives -3; 1e300 is too large and is held at INT_MAX,
    // and 0/0 (not a number) gives 0. The string '12' gives 0 too, although Lua itself would
    // convert it in arithmetic.
    const struct {
        const char* returned;
        int expected;
    } cases[] = {
        {"7", 7},       {"-3.9", -3},   {"true", 1},   {"false", 0},     {"{}", 0},
        {"nil", 0},     {"'12'", 0},    {"1e300", INT_MAX}, {"0/0", 0},  {"function() end", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returned);
        const int handler = handlerOf(std::string("function() return ") + c.returned + " end");
        EXPECT_EQ(c.expected, LuaHandlerCall::call(handler));
        EXPECT_EQ(0, lua_gettop(L));
    }
}

TEST_F(HandlerCallTest, ObjectResultsAreTheCarriedPointerOfTheRightType)
{
    BindingProbe* probe = BindingProbe::create();
    ASSERT_EQ("ok", outcome("probe = nil"));
    stack->pushCCObject(probe, "BindingProbe");
    lua_setglobal(L, "probe");

    const int returnsProbe = handlerOf("function() return probe end");
    EXPECT_EQ(probe, LuaHandlerCall::callForObject<BindingProbe>(returnsProbe, "BindingProbe"));
    // A base type is accepted as well, since BindingProbe derives from CCObject.
    EXPECT_EQ(probe, LuaHandlerCall::callForObject<CCObject>(returnsProbe, "CCObject"));
    // A type the object does not have gives null instead of a wrongly cast pointer.
    EXPECT_EQ(nullptr, LuaHandlerCall::callForPointer(returnsProbe, "CCNode"));
    EXPECT_EQ(nullptr, LuaHandlerCall::callForPointer(handlerOf("function() return 42 end"), "BindingProbe"));
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(HandlerCallTest, ArgumentsArrivePushedInOrderWithTheirTypes)
{
    BindingProbe* probe = BindingProbe::create();
    // Describes each argument in "seen": the script type for an object, the field k for a table,
    // tostring for the rest. Counting with select('#', ...) includes nils, which the length
    // operator could miss.
    const int handler = handlerOf(
        "function(...) local t = {} for i = 1, select('#', ...) do local v = select(i, ...) "
        "t[i] = type(v) == 'userdata' and tolua.type(v) or type(v) == 'table' and 'table:' .. v.k or tostring(v) end "
        "seen = table.concat(t, ',') return select('#', ...) end");
    CCLuaValueDict dict;
    dict["k"] = CCLuaValue::stringValue("v");
    const CCLuaValue value = CCLuaValue::dictValue(dict);
    // The null C string arrives as nil and still counts, which makes the eighth argument.
    EXPECT_EQ(
        8, LuaHandlerCall::call(handler, {LuaArg::object(probe, "BindingProbe"), "text", 3, 0.5f, true, LuaArg::nil(),
                                          LuaArg::value(value), static_cast<const char*>(nullptr)}));
    EXPECT_EQ("BindingProbe,text,3,0.5,true,nil,table:v,nil", eval("seen"));
}

TEST_F(HandlerCallTest, ErrorsYieldZeroReachTheTracebackAndLeaveTheStackAsItWas)
{
    // Level 2 keeps this function itself out of the trace.
    ASSERT_EQ("ok", outcome("function __G__TRACKBACK__(message) reported = debug.traceback(message, 2) end"));
    // The error is raised in a nested function, so the trace has a frame below the handler's own,
    // which is there only if the trace is taken before the stack unwinds.
    const int handler = handlerOf("function(a) local function inner() error('boom ' .. a) end inner() end");
    // A handler fired from inside a bound function finds that function's arguments on the stack.
    lua_pushstring(L, "self");
    lua_pushinteger(L, 1);
    EXPECT_EQ(0, LuaHandlerCall::call(handler, {"x"}));
    // The two values pushed above were there before the call, so the argument, the error message
    // and anything else the call added must be gone.
    EXPECT_EQ(2, lua_gettop(L));
    EXPECT_STREQ("self", lua_tostring(L, 1));
    const std::string reported = eval("reported");
    EXPECT_NE(std::string::npos, reported.find("boom x")) << reported;
    EXPECT_NE(std::string::npos, reported.find("stack traceback:")) << reported;
    EXPECT_NE(std::string::npos, reported.find("inner")) << reported;

    // Without a traceback function the message goes to the log.
    ASSERT_EQ("ok", outcome("__G__TRACKBACK__ = nil"));
    EXPECT_EQ(0, LuaHandlerCall::call(handler, {"y"}));
    EXPECT_TRUE(log.contains("[LUA ERROR]"));
    EXPECT_TRUE(log.contains("boom y"));
    EXPECT_EQ(2, lua_gettop(L));
}

TEST_F(HandlerCallTest, ReleasedOrUnknownHandlersYieldZeroWithTheStackBalanced)
{
    const int handler = handlerOf("function() return 5 end");
    // Shows that the handler works before its release; Lua drops the extra argument, as the
    // function takes none.
    EXPECT_EQ(5, LuaHandlerCall::call(handler, {1}));
    luaEngine->removeScriptHandler(handler);
    // The argument must go even when no function is found for the number, or each such call would
    // leave one more value behind.
    EXPECT_EQ(0, LuaHandlerCall::call(handler, {1}));
    EXPECT_EQ(0, LuaHandlerCall::call(handler + 1000));
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(HandlerCallTest, ExecuteFunctionCallsWhatTheCallerPushedAndCleansUpANonFunction)
{
    ASSERT_EQ("ok", outcome("function add(a, b) return a + b end"));
    lua_pushstring(L, "below");
    lua_getglobal(L, "add");
    lua_pushinteger(L, 2);
    lua_pushinteger(L, 3);
    // The function lies beneath its arguments, so the count has to match what was pushed above it.
    EXPECT_EQ(5, CCLuaEngineFix::executeFunction(2));
    EXPECT_EQ(1, lua_gettop(L));

    // Repeated calls on a value that is not a function must not grow the stack.
    for (int i = 0; i < 3; ++i) {
        lua_pushinteger(L, 9);
        lua_pushinteger(L, 2);
        // The 9 sits where the function should be, with one argument above it. Both are removed,
        // so the top is still 1 after three rounds.
        EXPECT_EQ(0, CCLuaEngineFix::executeFunction(1));
    }
    EXPECT_EQ(1, lua_gettop(L));

    const int handler = handlerOf("function(a, b) return a * b end");
    lua_pushinteger(L, 4);
    lua_pushinteger(L, 5);
    // Here the caller pushes the arguments alone, and the function comes from the handler number:
    // 4 * 5 gives 20.
    EXPECT_EQ(20, CCLuaEngineFix::executeFunctionByHandler(handler, 2));
    EXPECT_EQ(1, lua_gettop(L));
}

TEST_F(HandlerCallTest, AHandlerMayRegisterAndCallFurtherHandlers)
{
    const int inner = handlerOf("function(n) return n + 1 end");
    ASSERT_EQ("ok", outcome("innerHandler = " + std::to_string(inner)));
    // The outer handler reaches native code that calls the inner one, as a widget callback inside a script call.
    lua_pushcfunction(L, [](lua_State* state) {
        // Runs while the outer Lua call is still active, so the inner call must not disturb that
        // call's values. The handler number comes in as a script argument because a lambda passed
        // as a C function cannot capture it.
        lua_pushinteger(state, LuaHandlerCall::call(static_cast<int>(lua_tointeger(state, 1)), {41}));
        return 1;
    });
    lua_setglobal(L, "callNative");
    const int outer = handlerOf("function() return callNative(innerHandler) * 2 end");
    // The inner handler makes 42 out of 41 and the outer one doubles it to 84.
    EXPECT_EQ(84, LuaHandlerCall::call(outer));
    EXPECT_EQ(0, lua_gettop(L));
}

}  // namespace
