#ifndef QV_LUAHOSTTEST_H
#define QV_LUAHOSTTEST_H

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"

class CCLuaEngine;
class CCLuaStack;
struct lua_State;

// The base of the fixtures that drive scripts from native tests: a fresh installed script engine per test with the
// log captured. In Lua, errorOf(f, ...) gives the message of the error f raises ("no error" if none).
// TearDown drains the autorelease pool and drops the script engine and the file utilities.
class LuaHostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a chunk through the engine's stack and fails the test, showing the log, when it raises an error.
    void run(const std::string& code);
    // Runs a chunk on its own and gives "ok" or the error message with its traceback.
    std::string outcome(const std::string& code);
    // The text of a Lua expression; "<error> " and the message when it does not run.
    std::string eval(const std::string& expression);

    // A scratch folder named after the test, made now and removed with everything in it at TearDown.
    void makeTempDir(const std::string& prefix);
    // Writes a file below the scratch folder, making its folders; gives its full path.
    std::string writeFile(const std::string& name, const std::string& content);

    LogCapture log;
    CCLuaEngine* luaEngine = nullptr;
    CCLuaStack* stack = nullptr;
    lua_State* L = nullptr;
    std::filesystem::path tempDir;
};

#endif
