#ifndef QV_TEST_BINDINGTESTFIXTURE_H
#define QV_TEST_BINDINGTESTFIXTURE_H

#include <lua.hpp>

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCScriptSupport.h"
#include "LuaHostTest.h"
#include "bindings/CustomLuaBinding.h"

int tolua_BindingProbe_open(lua_State* L);

// The script host with the library's modules registered as the launch does and a scratch folder that is the
// resource root.
class BindingTest : public LuaHostTest {
protected:
    void SetUp() override
    {
        LuaHostTest::SetUp();
        makeTempDir("qv_bindings_");
        CCFileUtils::sharedFileUtils()->setResourceRoot(tempDir.string());
        tolua_BindingProbe_open(L);
        CustomLuaBinding::bindLua(L);
    }
};

#endif
