/*
 * Checks that a Lua module absent from the table returned by CustomLuaBinding::modules can be
 * opened by hand, and that its methods then work on a manager taken from a fresh reader.
 */
#include <cstring>

#include <lua.hpp>

#include "LuaHostTest.h"
#include "bindings/CustomLuaBinding.h"

int luaopen_CCBAnimationManager(lua_State* L);

namespace {

class AnimationManagerModuleTest : public LuaHostTest {};

TEST_F(AnimationManagerModuleTest, TheModuleOpensButTheLaunchDoesNotRegisterIt)
{
    int count = 0;
    const CustomLuaBinding::Module* modules = CustomLuaBinding::modules(count);
    for (int i = 0; i < count; ++i) EXPECT_STRNE(modules[i].name, "CCBAnimationManager");

    // Opening a module may leave values on the stack, so the old top is put back afterwards.
    const int top = lua_gettop(L);
    luaopen_CCBAnimationManager(L);
    lua_settop(L, top);
    // Only m is local; the results are globals so that the eval calls can read them.
    run("local m = CCBReader:create():getAnimationManager() "
        "m:setAutoPlaySequenceId(3) autoPlay = m:getAutoPlaySequenceId() "
        "running = m:getRunningSequenceName() m:setRootContainerSize(CCSize(4, 5)) "
        "width = m:getRootContainerSize().width");
    EXPECT_EQ(eval("autoPlay"), "3");
    EXPECT_EQ(eval("running"), "");
    EXPECT_EQ(eval("width"), "4");
    EXPECT_EQ(eval("type(CCBAnimationManager.runAnimationsForSequenceIdTweenDuration)"), "function");
    EXPECT_EQ(eval("type(CCBAnimationManager.setAnimationCompletedCallback)"), "function");
}

}  // namespace
