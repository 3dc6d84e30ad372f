#ifndef QV_TEST_SCRIPTTESTFIXTURE_H
#define QV_TEST_SCRIPTTESTFIXTURE_H

#include <lua.hpp>

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCScriptSupport.h"
#include "LuaHostTest.h"

// The script host with a scratch folder per test.
class ScriptTest : public LuaHostTest {
protected:
    void SetUp() override
    {
        LuaHostTest::SetUp();
        makeTempDir("qv_script_");
    }
};

#endif
