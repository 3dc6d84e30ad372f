#ifndef QV_LUATESTRUNNER_H
#define QV_LUATESTRUNNER_H

#include <string>
#include <vector>

// Lua test files run inside the host, one gtest (and so one ctest entry) per Lua case.
//
// A test file (tests/<folder>/<name>_test.lua) requires the helper tests/support/qvtest.lua and declares its cases:
//
//     local t = require "qvtest"
//     t.case("a child enters with its running parent", function()
//         local scene = CCScene:create()
//         CCDirector:sharedDirector():runWithScene(scene)
//         t.frames(1)
//         t.assert_true(scene:isRunning())
//     end)
//
// and a test source of the same folder names it once, with the suite the cases are reported under:
//
//     QV_LUA_TEST_FILE(NodeScripts, "engine/luabind/nodes_test.lua");
//
// Each case runs in a fresh host: the headless GL view, a new, animating director with a fixed frame delta of 1/60 s
// (so qvtest.frames runs the scheduler even before a scene is set), a new script engine with the engine bindings and
// the library's binding table open (CustomLuaBinding::bindLua, as at launch), the folders of the test file and of
// qvtest.lua on the script search path, and a scratch writable path. The file's top level runs first, then the case.
// A case fails when it raises an error, when a script handler called from native code raised one during the case
// (__G__TRACKBACK__ collects them; qvtest.take_handler_errors() takes them for a case that expects them), or when the
// Lua stack is not back at its height afterwards.
//
// The case names are found before the tests run by executing the file's top level in a bare Lua state in which every
// unknown global is an inert stub: keep the top level to requires, local helpers and case declarations.

// Registers every case of the file (relative to tests/) under the suite; a file that cannot be listed registers one
// failing case, "loads". Returns true so that it can initialise a static.
bool registerLuaTestFile(const char* suite, const char* relativePath, const char* sourceFile, int sourceLine);

// The case names of a Lua test file, in declaration order; false and the message when the file does not load.
bool listLuaTestCases(const std::string& path, std::vector<std::string>* names, std::string* error);

#define QV_LUA_TEST_CONCAT_(a, b) a##b
#define QV_LUA_TEST_CONCAT(a, b) QV_LUA_TEST_CONCAT_(a, b)
#define QV_LUA_TEST_FILE(suite, relativePath)                                                   \
    static const bool QV_LUA_TEST_CONCAT(qv_lua_test_file_, __LINE__) [[maybe_unused]] = \
        registerLuaTestFile(#suite, relativePath, __FILE__, __LINE__)

#endif
