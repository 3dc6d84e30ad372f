/*
 * Opens a fixed table of script binding modules on a Lua state, in table order, and gives other
 * code read access to the same table. bindLua walks the rows and hands each to openModule through
 * a protected call, so an error stays within its row and is logged under the row's name. Once the
 * rows are done, it installs the tolua dispatch and fetches the scene file loader's library,
 * whether or not every module opened. The table is constant, so repeated calls walk the same rows.
 */
#include "bindings/CustomLuaBinding.h"

#include <lua.hpp>

#include "CCLog.h"
#include "CCToluaDispatch.h"
#include "bindings/LuaExtensions.h"
#include "ccb/CCBLoader.h"

// The openers of every row, built or not: a module joins the table by replacing nullptr with its opener below.
int tolua_EngineExtras_open(lua_State*);
// These declarations must stay outside the unnamed namespace below: inside it they would declare
// separate functions with internal linkage, and the openers defined elsewhere would not be linked.
int tolua_QVWidget_open(lua_State*);
int tolua_GameMessage_open(lua_State*);
int tolua_LuaNodeConverter_open(lua_State*);
int tolua_FileUtils_open(lua_State*);
int tolua_UniqueUtils_open(lua_State*);
int tolua_SkeletonUtils_open(lua_State*);
int tolua_NodeUtils_open(lua_State*);
int tolua_AnimateUtils_open(lua_State*);
int tolua_DateTimeUtils_open(lua_State*);
int tolua_InteractUtils_open(lua_State*);
int tolua_ImageUtils_open(lua_State*);
int tolua_GlUtils_open(lua_State*);
int tolua_ShaderUtils_open(lua_State*);
int tolua_BridgeUtils_open(lua_State*);
int tolua_CCHttpNetHelper_open(lua_State*);
int tolua_PluginPRKitExtension_open(lua_State*);
int tolua_SneakyInputExtension_open(lua_State*);
int tolua_LuaBox2D_open(lua_State*);
int tolua_LuaGBox2D_open(lua_State*);
int tolua_GestureExtendtion_open(lua_State*);
int tolua_CCActionExtension_open(lua_State*);
int tolua_CCNodeExtension_open(lua_State*);
int tolua_EffectSceneExtension_open(lua_State*);
int tolua_EffectNodeExtension_open(lua_State*);
int tolua_EffectAideExtension_open(lua_State*);
int tolua_CCTransitionExtension_open(lua_State*);
int tolua_PluginEffectNodesExtension_open(lua_State*);
int tolua_PluginAlgorithmExtension_open(lua_State*);
int tolua_PluginVoidArrayExtension_open(lua_State*);
int tolua_PluginGifExtension_open(lua_State*);
int tolua_AssetsManagerEx_open(lua_State*);
int tolua_UpdateListener_open(lua_State*);

namespace {

// Row position alone decides the opening order; the numbers in the comments are not read by the
// code. A module that needs another's types or globals while opening must therefore stand below
// it.
const CustomLuaBinding::Module kModules[] = {
    /*  1 */ {"LuaExtensions", LuaExtensions::open},
    /*  2 */ {"EngineExtras", tolua_EngineExtras_open},  // cryptography, native dialogs, HTTP request, network
    /*  3 */ {"QVWidget", tolua_QVWidget_open},
    /*  4 */ {"GameMessage", tolua_GameMessage_open},
    /*  5 */ {"LuaNodeConverter", tolua_LuaNodeConverter_open},
    /*  6 */ {"FileUtils", tolua_FileUtils_open},
    /*  7 */ {"UniqueUtils", tolua_UniqueUtils_open},
    /*  8 */ {"SkeletonUtils", tolua_SkeletonUtils_open},
    /*  9 */ {"NodeUtils", tolua_NodeUtils_open},
    /* 10 */ {"AnimateUtils", tolua_AnimateUtils_open},
    /* 11 */ {"DateTimeUtils", tolua_DateTimeUtils_open},
    /* 12 */ {"InteractUtils", tolua_InteractUtils_open},
    /* 13 */ {"ImageUtils", tolua_ImageUtils_open},
    /* 14 */ {"GlUtils", tolua_GlUtils_open},
    /* 15 */ {"ShaderUtils", tolua_ShaderUtils_open},
    /* 16 */ {"BridgeUtils", tolua_BridgeUtils_open},
    /* 17 */ {"CCHttpNetHelper", tolua_CCHttpNetHelper_open},
    /* 18 */ {"PluginPRKitExtension", tolua_PluginPRKitExtension_open},
    /* 19 */ {"SneakyInputExtension", tolua_SneakyInputExtension_open},
    /* 20 */ {"LuaBox2D", tolua_LuaBox2D_open},
    /* 21 */ {"LuaGBox2D", tolua_LuaGBox2D_open},
    /* 22 */ {"GestureExtendtion", tolua_GestureExtendtion_open},
    /* 23 */ {"CCActionExtension", tolua_CCActionExtension_open},
    /* 24 */ {"CCNodeExtension", tolua_CCNodeExtension_open},
    /* 25 */ {"EffectSceneExtension", tolua_EffectSceneExtension_open},
    /* 26 */ {"EffectNodeExtension", tolua_EffectNodeExtension_open},
    /* 27 */ {"EffectAideExtension", tolua_EffectAideExtension_open},
    /* 28 */ {"CCTransitionExtension", tolua_CCTransitionExtension_open},
    /* 29 */ {"PluginEffectNodesExtension", tolua_PluginEffectNodesExtension_open},
    /* 30 */ {"PluginAlgorithmExtension", tolua_PluginAlgorithmExtension_open},
    /* 31 */ {"PluginVoidArrayExtension", tolua_PluginVoidArrayExtension_open},
    /* 32 */ {"PluginGifExtension", tolua_PluginGifExtension_open},
    /* 33 */ {"AssetsManagerEx", tolua_AssetsManagerEx_open},
    /* 34 */ {"UpdateListener", tolua_UpdateListener_open},
};

// Runs one opener in a protected frame of its own, so that a module that fails to open is reported and the launch
// goes on with the others instead of ending in a panic.
int openModule(lua_State* L)
{
    // lua_cpcall passes its pointer as a light userdata, the only value on this function's new
    // stack. It points into kModules, not to memory owned by Lua, so it stays valid after the
    // stack is cleared.
    const auto* module = static_cast<const CustomLuaBinding::Module*>(lua_touserdata(L, 1));
    // The opener starts with an empty stack, as if called without arguments, and cannot take the
    // row pointer for one.
    lua_settop(L, 0);
    // The opener's own return value is ignored: only a raised Lua error counts as failure.
    // Whatever it registered before the error stays registered, as Lua undoes nothing.
    module->open(L);
    return 0;
}

}  // namespace

void CustomLuaBinding::bindLua(lua_State* L)
{
    // The height is kept so that the caller's values survive: with 3 values on entry, a failed row
    // leaves its error message as a fourth, and the reset brings the height back to 3.
    const int top = lua_gettop(L);
    for (const Module& module : kModules) {
        if (!module.open) continue;
        // The const_cast only satisfies lua_cpcall's void* parameter; openModule casts back to
        // const and does not write to the row.
        if (lua_cpcall(L, openModule, const_cast<Module*>(&module)) != 0) {
            CCLog("[LUA ERROR] the binding module %s did not open: %s", module.name, lua_tostring(L, -1));
        }
        // This must follow the log call, because the text from lua_tostring is only sure to live
        // while the message is on the stack. After a success it changes nothing.
        lua_settop(L, top);
    }
    CCToluaDispatch::install(L);
    CCBLoader::getLib();  // scene files that scripts read know the game's classes, in any host that binds
}

const CustomLuaBinding::Module* CustomLuaBinding::modules(int& count)
{
    // The division works because kModules is a true array here, not a pointer; it gives 34 for the
    // present rows and follows the table when rows are added. Callers get a pointer to static
    // storage, which they must not free.
    count = static_cast<int>(sizeof(kModules) / sizeof(kModules[0]));
    return kModules;
}
