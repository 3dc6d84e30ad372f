#ifndef QV_TESTS_NET_NETSCRIPTFIXTURE_H
#define QV_TESTS_NET_NETSCRIPTFIXTURE_H

#include "CCHttpClient.h"
#include "CCLuaStack.h"
#include "LuaHostTest.h"
#include "sources/net/CCHttpNetHelperScript.h"
#include "EngineExtrasScript.h"

// The script host with the engine's extra classes and the codec's classes open.
class NetScriptTest : public LuaHostTest {
protected:
    void SetUp() override
    {
        LuaHostTest::SetUp();
        tolua_EngineExtras_open(L);
        tolua_CCHttpNetHelper_open(L);
    }
    void TearDown() override
    {
        CCHttpClient::destroyInstance();
        LuaHostTest::TearDown();
    }
};

#endif
