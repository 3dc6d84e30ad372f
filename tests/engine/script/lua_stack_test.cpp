#include <climits>
#include <string>

#include "CCLuaValue.h"
#include "ScriptProbe.h"
#include "ScriptTestFixture.h"

int tolua_ScriptProbe_open(lua_State* L);

namespace {

const char* const kRecordingTraceback = "function __G__TRACKBACK__(message) lastError = tostring(message) end";

TEST_F(ScriptTest, FailuresLeaveTheStackAsItWasAndReachTheLogOrTheTraceback)
{
    const struct {
        const char* name;
        const char* code;
        const char* message;
    } cases[] = {
        {"syntax error", "x = = 1", "unexpected symbol near '='"},
        {"runtime error", "error('boom')", "boom"},
        {"calling nil", "missing()", "attempt to call global 'missing'"},
    };
    for (bool traceback : {false, true}) {
        ASSERT_EQ(0, stack->executeString(traceback ? kRecordingTraceback : "__G__TRACKBACK__ = nil"));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (traceback ? " with traceback" : " without traceback"));
            LogCapture lines;
            stack->pushInt(7);
            stack->pushString("kept");
            EXPECT_NE(0, stack->executeString(c.code));
            EXPECT_EQ(2, lua_gettop(L));
            EXPECT_EQ("kept", std::string(lua_tostring(L, -1)));
            stack->clean();
            if (traceback) {
                EXPECT_NE(std::string::npos, eval("lastError").find(c.message)) << eval("lastError");
                EXPECT_TRUE(lines.lines().empty());
            } else {
                EXPECT_TRUE(lines.contains("[LUA ERROR]"));
                EXPECT_TRUE(lines.contains(c.message));
            }
        }
    }
}

TEST_F(ScriptTest, AFailingTracebackFunctionStillLeavesTheErrorInTheLog)
{
    ASSERT_EQ(0, stack->executeString("function __G__TRACKBACK__(message) error('handler broke') end"));
    EXPECT_NE(0, stack->executeString("error('boom')"));
    EXPECT_TRUE(log.contains("[LUA ERROR]"));
    EXPECT_EQ(0, lua_gettop(L));
}

// Lets the state have `budget` more bytes than it holds when installed, then fails every growth.
struct AllocationBudget {
    lua_Alloc original;
    void* originalData;
    size_t remaining;

    static void* allocate(void* data, void* block, size_t oldSize, size_t newSize)
    {
        auto* budget = static_cast<AllocationBudget*>(data);
        if (newSize > oldSize) {
            if (newSize - oldSize > budget->remaining) return nullptr;
            budget->remaining -= newSize - oldSize;
        } else {
            budget->remaining += oldSize - newSize;
        }
        return budget->original(budget->originalData, block, oldSize, newSize);
    }
};

TEST_F(ScriptTest, EveryErrorIsCountedAndLoggedWhateverTheTracebackGlobalDoes)
{
    const struct {
        const char* name;
        const char* handler;
        bool logged;
    } cases[] = {
        {"a recording handler", kRecordingTraceback, false},
        {"a number in place of the handler", "__G__TRACKBACK__ = 5", true},
        {"a failing handler", "function __G__TRACKBACK__(message) error('handler broke') end", true},
        {"no handler", "__G__TRACKBACK__ = nil", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(0, stack->executeString(c.handler));
        const int before = CCLuaStack::reportedErrors(L);
        LogCapture lines;
        EXPECT_NE(0, stack->executeString("error('boom')"));
        EXPECT_EQ(before + 1, CCLuaStack::reportedErrors(L));
        EXPECT_EQ(c.logged, lines.contains("boom"));
    }

    // A memory error reaches no message handler: it is logged and counted all the same.
    ASSERT_EQ(0, stack->executeString(kRecordingTraceback));
    lua_gc(L, LUA_GCCOLLECT, 0);
    AllocationBudget budget{nullptr, nullptr, 64 * 1024};
    budget.original = lua_getallocf(L, &budget.originalData);
    const int before = CCLuaStack::reportedErrors(L);
    LogCapture lines;
    lua_setallocf(L, AllocationBudget::allocate, &budget);
    const int status = stack->executeString("local t = {} for i = 1, 1e7 do t[i] = {} end");
    lua_setallocf(L, budget.original, budget.originalData);
    EXPECT_NE(0, status);
    EXPECT_TRUE(lines.contains("[LUA ERROR] not enough memory"));
    EXPECT_EQ(before + 1, CCLuaStack::reportedErrors(L));
}

TEST_F(ScriptTest, ScriptFilesAreFoundThroughTheFileUtilities)
{
    CCFileUtils::sharedFileUtils()->setResourceRoot(testDataPath("script"));
    EXPECT_EQ(0, luaEngine->executeScriptFile("scripts/hello.lua"));
    EXPECT_EQ("1", eval("helloRan"));

    EXPECT_NE(0, luaEngine->executeScriptFile("scripts/absent.lua"));
    EXPECT_TRUE(log.contains("cannot open"));
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(ScriptTest, GlobalFunctionsAreCalledByName)
{
    ASSERT_EQ(0, luaEngine->executeString("calls = 0 function tick() calls = calls + 1 end notAFunction = 3"));
    EXPECT_EQ(0, luaEngine->executeGlobalFunction("tick"));
    EXPECT_EQ("1", eval("calls"));
    EXPECT_NE(0, luaEngine->executeGlobalFunction("notAFunction"));
    EXPECT_NE(0, luaEngine->executeGlobalFunction("absent"));
    EXPECT_TRUE(log.contains("name 'absent' does not represent a Lua function"));
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(ScriptTest, HandlersAreNewPositiveIdsForEveryRegistration)
{
    ASSERT_EQ(0, stack->executeString("function shared() return 'shared' end"));
    lua_getglobal(L, "shared");
    const int first = CCLuaStack::registerScriptHandler(L, -1);
    const int second = CCLuaStack::registerScriptHandler(L, -1);
    lua_pushinteger(L, 5);
    EXPECT_EQ(0, CCLuaStack::registerScriptHandler(L, -1));
    stack->clean();

    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    ASSERT_TRUE(stack->pushFunctionByHandler(second));
    lua_getglobal(L, "shared");
    EXPECT_TRUE(lua_rawequal(L, -1, -2));
    stack->clean();

    luaEngine->removeScriptHandler(first);
    EXPECT_FALSE(stack->pushFunctionByHandler(first));
    EXPECT_FALSE(stack->pushFunctionByHandler(0));
    EXPECT_EQ(0, lua_gettop(L));
    EXPECT_TRUE(stack->pushFunctionByHandler(second));
}

TEST_F(ScriptTest, RemovingAHandlerLetsItsFunctionBeCollected)
{
    ASSERT_EQ(0, stack->executeString("watch = setmetatable({}, {__mode = 'v'}) "
                                      "function makeHandler() local f = function() end watch.f = f return f end"));
    lua_getglobal(L, "makeHandler");
    lua_call(L, 0, 1);
    const int handler = CCLuaStack::registerScriptHandler(L, -1);
    stack->clean();

    ASSERT_EQ(0, stack->executeString("collectgarbage('collect')"));
    EXPECT_EQ("true", eval("watch.f ~= nil"));
    stack->removeScriptHandler(handler);
    ASSERT_EQ(0, stack->executeString("collectgarbage('collect')"));
    EXPECT_EQ("true", eval("watch.f == nil"));
}

TEST_F(ScriptTest, NotificationObserversGetTheNameAndFailuresStayContained)
{
    ASSERT_EQ(0, stack->executeString("function observe(name) seen = name end function broken() error('bad') end"));
    lua_getglobal(L, "observe");
    const int observer = CCLuaStack::registerScriptHandler(L, -1);
    lua_getglobal(L, "broken");
    const int broken = CCLuaStack::registerScriptHandler(L, -1);
    stack->clean();

    EXPECT_EQ(0, luaEngine->executeNotificationEvent(observer, "APP_ENTER_BACKGROUND"));
    EXPECT_EQ("APP_ENTER_BACKGROUND", eval("seen"));
    EXPECT_NE(0, luaEngine->executeNotificationEvent(broken, "x"));
    EXPECT_NE(0, luaEngine->executeNotificationEvent(0, "x"));
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(ScriptTest, HandlerResultsReadAsIntegers)
{
    const struct {
        const char* expression;
        int expected;
    } cases[] = {
        {"3.7", 3}, {"-2", -2}, {"true", 1}, {"false", 0}, {"nil", 0}, {"{}", 0}, {"'12'", 0},
        {"1e300", INT_MAX}, {"-1e300", INT_MIN}, {"0/0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        ASSERT_EQ(0, luaL_loadstring(L, (std::string("return ") + c.expression).c_str()));
        lua_call(L, 0, 1);
        EXPECT_EQ(c.expected, CCLuaStack::toHandlerResult(L, -1));
        stack->clean();
    }
}

TEST_F(ScriptTest, ScriptValuesPushAsScalarsTablesAndObjects)
{
    tolua_ScriptProbe_open(L);
    ScriptProbe* probe = ScriptProbe::create();
    const CCLuaValue value = CCLuaValue::dictValue({
        {"count", CCLuaValue::intValue(3)},
        {"ratio", CCLuaValue::floatValue(0.5f)},
        {"on", CCLuaValue::booleanValue(true)},
        {"name", CCLuaValue::stringValue("qv")},
        {"list", CCLuaValue::arrayValue({CCLuaValue::stringValue("a"), CCLuaValue::intValue(2)})},
        {"probe", CCLuaValue::objectValue(probe, "ScriptProbe")},
    });
    stack->pushCCLuaValue(value);
    lua_setglobal(L, "v");
    stack->pushCCObject(probe, "ScriptProbe");
    lua_setglobal(L, "p");

    EXPECT_EQ("3 0.5 true qv", eval("v.count .. ' ' .. v.ratio .. ' ' .. tostring(v.on) .. ' ' .. v.name"));
    EXPECT_EQ("2 a 2 nil", eval("#v.list .. ' ' .. v.list[1] .. ' ' .. v.list[2] .. ' ' .. tostring(v.list[0])"));
    EXPECT_EQ("true", eval("rawequal(v.probe, p)"));
    EXPECT_EQ("5", eval("v.probe:add(2, 3)"));
}

TEST(CCLuaValue, ObjectValuesKeepTheirObjectAlive)
{
    ScriptProbe* probe = new ScriptProbe();
    {
        const CCLuaValue value = CCLuaValue::objectValue(probe, "ScriptProbe");
        const CCLuaValue copy = value;
        EXPECT_EQ(2u, probe->retainCount());
        EXPECT_EQ(probe, copy.objectValue());
        EXPECT_EQ("ScriptProbe", copy.objectTypeName());
        EXPECT_EQ("", copy.stringValue());
    }
    EXPECT_EQ(1u, probe->retainCount());
    probe->release();
}

}  // namespace
