#include <string>
#include <typeinfo>

#include <gmock/gmock.h>

#include "ScriptProbe.h"
#include "ScriptTestFixture.h"

int tolua_ScriptProbe_open(lua_State* L);

namespace {

using ::testing::HasSubstr;

class ObjectIdentityTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        tolua_ScriptProbe_open(L);
    }

    void setGlobal(const char* name, CCObject* object, const char* typeName)
    {
        stack->pushCCObject(object, typeName);
        lua_setglobal(L, name);
    }
};

TEST_F(ObjectIdentityTest, OneObjectHasOneScriptValue)
{
    ScriptProbe* probe = ScriptProbe::create();
    setGlobal("a", probe, "ScriptProbe");
    setGlobal("b", probe, "ScriptProbe");
    EXPECT_NE(0, probe->m_nLuaID);
    EXPECT_EQ("true", eval("rawequal(a, b)"));
    // Generated bindings return objects through the same push.
    EXPECT_EQ("true", eval("rawequal(a:self(), a)"));
    // tolua.cast must not mint a second value for a tracked object.
    EXPECT_EQ("true", eval("rawequal(tolua.cast(a, 'ScriptProbe'), a)"));
}

TEST_F(ObjectIdentityTest, TheValueLivesAsLongAsTheObjectSoItsFieldsSurviveCollection)
{
    ScriptProbe* probe = ScriptProbe::create();
    setGlobal("p", probe, "ScriptProbe");
    ASSERT_EQ(0, stack->executeString("p.note = 'kept' p = nil collectgarbage('collect')"));
    setGlobal("p", probe, "ScriptProbe");
    EXPECT_EQ("kept", eval("p.note"));
}

TEST_F(ObjectIdentityTest, AStaleValueRaisesAScriptErrorInsteadOfReachingFreedMemory)
{
    ScriptProbe* probe = new ScriptProbe();
    setGlobal("p", probe, "ScriptProbe");
    EXPECT_EQ("5", eval("p:add(2, 3)"));
    probe->release();

    EXPECT_THAT(eval("errorOf(function() return p:add(2, 3) end)"), HasSubstr("invalid 'self' in function 'add'"));
    EXPECT_THAT(eval("errorOf(function() return p:self() end)"), HasSubstr("invalid 'self' in function 'self'"));
    EXPECT_THAT(eval("errorOf(function() return p.value end)"),
                HasSubstr("invalid 'self' in accessing variable 'value'"));
    EXPECT_THAT(eval("errorOf(function() p.value = 1 end)"), HasSubstr("invalid 'self' in accessing variable 'value'"));
    EXPECT_EQ("nil", eval("tolua.cast(p, 'ScriptProbe')"));
    EXPECT_EQ(0, stack->executeString("collectgarbage('collect')"));
}

TEST_F(ObjectIdentityTest, ANewObjectAtAFreedAddressGetsAFreshValue)
{
    ScriptProbe* first = new ScriptProbe();
    setGlobal("old", first, "ScriptProbe");
    first->release();
    ScriptProbe* second = ScriptProbe::create();
    setGlobal("new", second, "ScriptProbe");
    EXPECT_EQ("false", eval("rawequal(old, new)"));
    EXPECT_EQ("7", eval("new:add(3, 4)"));
    EXPECT_THAT(eval("errorOf(function() return old:add(3, 4) end)"), HasSubstr("invalid 'self' in function 'add'"));
}

TEST_F(ObjectIdentityTest, GeneratedChecksRaiseTheirFixedTexts)
{
    setGlobal("p", ScriptProbe::create(), "ScriptProbe");
    const std::string badArgument = eval("errorOf(function() return p:add('x', 2) end)");
    EXPECT_THAT(badArgument, HasSubstr("error in function 'add'."));
    EXPECT_THAT(badArgument, HasSubstr("argument #2 is 'string'; 'number' expected."));
    EXPECT_THAT(eval("errorOf(ScriptProbe.add, nil, 1, 2)"), HasSubstr("invalid 'self' in function 'add'"));
}

TEST_F(ObjectIdentityTest, ObjectsArePushedUnderTheirRegisteredTypeAndNeverDowngraded)
{
    ScriptProbeChild* child = ScriptProbeChild::create();
    setGlobal("c", child, "ScriptProbeChild");
    setGlobal("asBase", child, "ScriptProbe");
    EXPECT_EQ("true", eval("rawequal(c, asBase)"));
    EXPECT_EQ("child", eval("asBase:kind()"));
    EXPECT_EQ("true", eval("rawequal(tolua.cast(c, 'ScriptProbe'), c)"));

    CCLuaStack::registerScriptType(typeid(ScriptProbeChild), "ScriptProbeChild");
    setGlobal("other", ScriptProbeChild::create(), "CCObject");
    EXPECT_EQ("child", eval("other:kind()"));
    EXPECT_EQ("5", eval("other:add(1, 4)"));
}

TEST_F(ObjectIdentityTest, UnknownScriptTypesAndNullObjectsPushNil)
{
    CCObject* plain = new CCObject();
    stack->pushCCObject(plain, "NoSuchType");
    EXPECT_TRUE(lua_isnil(L, -1));
    EXPECT_EQ(0, plain->m_nLuaID);
    EXPECT_TRUE(log.contains("unknown script type 'NoSuchType'"));
    stack->pushCCObject(nullptr, "ScriptProbe");
    EXPECT_TRUE(lua_isnil(L, -1));
    EXPECT_EQ(2, lua_gettop(L));
    plain->release();
}

TEST_F(ObjectIdentityTest, ObjectResultsAreReadBackAsPointersOfTheirType)
{
    ScriptProbeChild* child = ScriptProbeChild::create();
    stack->pushCCObject(child, "ScriptProbeChild");
    EXPECT_EQ(static_cast<void*>(child), CCLuaStack::toUserType(L, -1, "ScriptProbe"));
    EXPECT_EQ(nullptr, CCLuaStack::toUserType(L, -1, "NoSuchType"));
    lua_pushinteger(L, 12);
    EXPECT_EQ(nullptr, CCLuaStack::toUserType(L, -1, "ScriptProbe"));
}

}  // namespace
