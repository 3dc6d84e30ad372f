/*
 * Exercises InteractUtils, through which native code and scripts run Lua files, read their globals
 * and call their functions by name. A test writes small Lua files, passes their names to the
 * utility, and compares the returned text or the globals left behind, which eval reads from the
 * same Lua state. As that state lives through the whole test, globals add up from call to call. A
 * final stack height of 0 shows that the calls left no values behind, after failures as well.
 */
#include <string>

#include "BindingTestFixture.h"
#include "CCArray.h"
#include "CCString.h"
#include "bindings/InteractUtils.h"

namespace {

class InteractUtilsTest : public BindingTest {
protected:
    // Fetched while the fixture is being constructed, so before SetUp() registers the bindings.
    InteractUtils* utils = InteractUtils::getInstance();

    // Keeps a null result distinct from an empty string, which are different answers here. It also
    // copies the text at once, so one result can be held while further calls are made.
    static std::string text(const char* value) { return value ? value : "<null>"; }

    // The array is autoreleased and holds its own reference to each string, so callers release
    // nothing.
    static CCArray* strings(std::initializer_list<const char*> items)
    {
        CCArray* array = CCArray::create();
        for (const char* item : items) array->addObject(CCString::create(item));
        return array;
    }
};

TEST_F(InteractUtilsTest, GlobalsAreReadAsTextAfterRunningTheFile)
{
    // The first statement counts how often the file has run: the global survives between calls, so
    // each run adds one.
    writeFile("vars.lua",
              "runs = (runs or 0) + 1 name = 'hero' level = 12 flag = true "
              "config = {title = 'Game', volume = 0.5, on = true, [3] = 'three'} empty = {}");
    // Braced initializers are evaluated in order, so all these calls are done before the first
    // comparison. Strings and numbers have a text in Lua, so level gives "12"; a boolean has none
    // and reads as null, just like a missing name. An empty table gives "" and not null.
    const struct {
        const char* what;
        std::string actual;
        const char* expected;
    } cases[] = {
        {"string", text(utils->luaGetVarString("vars.lua", "name")), "hero"},
        {"number", text(utils->luaGetVarString("vars.lua", "level")), "12"},
        {"boolean", text(utils->luaGetVarString("vars.lua", "flag")), "<null>"},
        {"missing", text(utils->luaGetVarString("vars.lua", "nothing")), "<null>"},
        {"field", text(utils->luaGetVarOneOfTable("vars.lua", "config", "title")), "Game"},
        {"number field", text(utils->luaGetVarOneOfTable("vars.lua", "config", "volume")), "0.5"},
        {"boolean field", text(utils->luaGetVarOneOfTable("vars.lua", "config", "on")), "<null>"},
        {"missing field", text(utils->luaGetVarOneOfTable("vars.lua", "config", "x")), "<null>"},
        {"not a table", text(utils->luaGetVarOneOfTable("vars.lua", "name", "x")), "<null>"},
        {"empty table", text(utils->luaGetVarTable("vars.lua", "empty")), ""},
        {"not a table", text(utils->luaGetVarTable("vars.lua", "level")), "<null>"},
        {"missing file", text(utils->luaGetVarString("absent.lua", "name")), "<null>"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, c.actual) << c.what;
    // Four reads of a variable, five of a field and two of a whole table name vars.lua, which
    // makes 11; absent.lua adds nothing.
    EXPECT_EQ("11", eval("runs"));  // the file runs on every call that reads it
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(InteractUtilsTest, TablesListEveryEntryAsKeyColonValueTab)
{
    // The key 7 is a number on purpose of coverage: converting a key to a string in place during a
    // lua_next walk would make the walk lose its position.
    writeFile("t.lua", "three = {a = 'x', b = 2, [7] = 'seven'} odd = {flag = true, nested = {}}");
    // Lua does not fix the order of a table walk, so the entries are looked up one by one.
    std::string listed = text(utils->luaGetVarTable("t.lua", "three"));
    for (const char* piece : {"a:x\t", "b:2\t", "7:seven\t"}) {
        EXPECT_NE(std::string::npos, listed.find(piece)) << listed;
    }
    // The lengths 4, 4 and 8 add up to 16, so together with the three finds this rules out extra
    // or repeated text.
    EXPECT_EQ(std::string("a:x\tb:2\t7:seven\t").size(), listed.size());
    // Values without a text read as empty rather than breaking the walk.
    listed = text(utils->luaGetVarTable("t.lua", "odd"));
    EXPECT_NE(std::string::npos, listed.find("flag:\t")) << listed;
    EXPECT_NE(std::string::npos, listed.find("nested:\t")) << listed;
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(InteractUtilsTest, FunctionsAreCalledWithTypedArguments)
{
    // describe lists each argument as type:value. It counts with select('#'), which includes nils,
    // so an argument passed as nil still shows up as nil:nil. remember stores the same text in a
    // global, because the call it is used with returns nothing.
    writeFile("f.lua",
              "function describe(...) local t = {} for i = 1, select('#', ...) do "
              "local v = select(i, ...) t[#t + 1] = type(v) .. ':' .. tostring(v) end "
              "return table.concat(t, ' ') end "
              "function remember(...) remembered = describe(...) end");
    const struct {
        CCArray* values;
        CCArray* types;
        const char* expected;
    } cases[] = {
        {strings({"3", "x", "true"}), strings({"int", "string", "bool"}), "number:3 string:x boolean:true"},
        {strings({"7", "y"}), strings({"float", "string"}), "nil:nil string:y"},  // unknown type passes nil
        {strings({"1", "2", "3"}), strings({"int"}), "number:1"},                 // one argument per typed value
        {strings({}), strings({}), ""},
    };
    // The same arguments go through both kinds of call and must arrive alike.
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, text(utils->luaCallFunctionPR("f.lua", "describe", c.values, c.types)));
        utils->luaCallFunctionP("f.lua", "remember", c.values, c.types);
        EXPECT_EQ(c.expected, eval("remembered"));
    }
    // Null arrays mean no arguments. The empty text comes from describe itself, as a call that
    // never happened would read "<null>".
    EXPECT_EQ("", text(utils->luaCallFunctionPR("f.lua", "describe", nullptr, nullptr)));
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(InteractUtilsTest, FileFailuresGiveNilExceptForTheCallWithoutResult)
{
    writeFile("broken.lua", "this is not lua");
    // Defined straight in the state and not in the file, so the function exists even though
    // broken.lua does not compile.
    ASSERT_EQ("ok", outcome("function fallback() fellBack = true end"));
    EXPECT_EQ(nullptr, utils->luaCallFunctionPR("broken.lua", "fallback", nullptr, nullptr));
    // Has to be checked before the next call, which sets the global for good.
    EXPECT_EQ("nil", eval("fellBack"));
    utils->luaCallFunctionP("broken.lua", "fallback", nullptr, nullptr);
    EXPECT_EQ("true", eval("fellBack"));
    EXPECT_TRUE(log.contains("broken.lua"));
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(InteractUtilsTest, StatementsFilesAndGlobalFunctionsRun)
{
    writeFile("scripts/set.lua", "fromFile = 'yes'");
    // counter starts at 1 and the single bump makes it 2.
    utils->luaDoStatement("counter = 1");
    utils->luaDoFile("scripts/set.lua");
    utils->luaDoStatement("function bump() counter = counter + 1 end");
    utils->luaDoGlobalFunction("bump");
    // Neither a missing function nor a statement that does not compile may disturb the caller: the
    // globals read below stay as they were, and no error message may remain on the stack.
    utils->luaDoGlobalFunction("notThere");
    utils->luaDoStatement("syntax error here");
    EXPECT_EQ("yes", eval("fromFile"));
    EXPECT_EQ("2", eval("counter"));
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(InteractUtilsTest, ScriptsReachTheSingletonAndSeeCallErrors)
{
    writeFile("g.lua", "greeting = 'hi' function fail() error('inside fail') end");
    EXPECT_EQ("ok", outcome("local u = InteractUtils:getInstance() assert(u == InteractUtils:getInstance()) "
                        "assert(u:luaGetVarString('g.lua', 'greeting') == 'hi') "
                        "assert(u:luaGetVarString('g.lua', 'nothing') == nil)"));
    // A script error of the called function reaches the calling script.
    EXPECT_EQ("ok", outcome("local ok, e = pcall(function() InteractUtils:getInstance():luaCallFunctionP('g.lua', "
                        "'fail', nil, nil) end) "
                        "assert(not ok and e:find('inside fail'), tostring(e))"));
    // Calling with a dot lets the test pass nil as self. select(2, ...) drops pcall's false and
    // keeps the message.
    const std::string invalidSelf = eval("select(2, pcall(InteractUtils.luaGetVarString, nil, 'g.lua', 'x'))");
    EXPECT_NE(std::string::npos, invalidSelf.find("invalid 'self' in function 'luaGetVarString'")) << invalidSelf;
    // Here self is valid and the table stands where the file name belongs, so the argument check
    // has to answer.
    const std::string badArgument =
        eval("select(2, pcall(InteractUtils.luaGetVarString, InteractUtils:getInstance(), {}, 'x'))");
    EXPECT_NE(std::string::npos, badArgument.find("error in function 'luaGetVarString'.")) << badArgument;
    EXPECT_NE(std::string::npos, badArgument.find("'string' expected")) << badArgument;
}

TEST_F(InteractUtilsTest, CallsInsideACoroutineRunOnItsThread)
{
    // where tells the two apart by coroutine.running(), which must give nil outside a coroutine. A
    // call made on the main state instead of the calling thread would therefore return 'main'.
    writeFile("c.lua", "function fail() error('inside fail') end "
                       "function where() return coroutine.running() and 'coroutine' or 'main' end");
    // An error of the called function ends the coroutine's resume, which reports it; the coroutine is then dead.
    EXPECT_EQ("ok", outcome("local co = coroutine.create(function() "
                        "InteractUtils:getInstance():luaCallFunctionP('c.lua', 'fail', nil, nil) end) "
                        "local ok, e = coroutine.resume(co) "
                        "assert(not ok and e:find('inside fail'), tostring(e)) "
                        "assert(coroutine.status(co) == 'dead', coroutine.status(co))"));
    // The call with a result is checked twice: its return value must come out of the coroutine,
    // and an error must end the coroutine just as it does for the call without one.
    EXPECT_EQ("ok", outcome("local co = coroutine.create(function() "
                        "return InteractUtils:getInstance():luaCallFunctionPR('c.lua', 'where', nil, nil) end) "
                        "local ok, place = coroutine.resume(co) "
                        "assert(ok and place == 'coroutine', tostring(place)) "
                        "co = coroutine.create(function() "
                        "InteractUtils:getInstance():luaCallFunctionPR('c.lua', 'fail', nil, nil) end) "
                        "ok = coroutine.resume(co) "
                        "assert(not ok and coroutine.status(co) == 'dead')"));
    // L is the main state, which must be balanced even after coroutines that died in the middle of
    // a call.
    EXPECT_EQ(0, lua_gettop(L));
}

}  // namespace
