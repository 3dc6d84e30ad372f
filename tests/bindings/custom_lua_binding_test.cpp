#include <string>
#include <vector>

#include "BindingProbe.h"
#include "BindingTestFixture.h"
#include "CCLayer.h"
#include "CCNode.h"

namespace {

TEST(CustomLuaBindingTable, RowsInTheirFixedOrder)
{
    const std::vector<std::string> expected = {
        "LuaExtensions", "EngineExtras", "QVWidget", "GameMessage", "LuaNodeConverter", "FileUtils", "UniqueUtils",
        "SkeletonUtils", "NodeUtils", "AnimateUtils", "DateTimeUtils", "InteractUtils", "ImageUtils", "GlUtils",
        "ShaderUtils", "BridgeUtils", "CCHttpNetHelper", "PluginPRKitExtension", "SneakyInputExtension",
        "LuaBox2D", "LuaGBox2D", "GestureExtendtion", "CCActionExtension", "CCNodeExtension",
        "EffectSceneExtension", "EffectNodeExtension", "EffectAideExtension", "CCTransitionExtension",
        "PluginEffectNodesExtension", "PluginAlgorithmExtension", "PluginVoidArrayExtension", "PluginGifExtension",
        "AssetsManagerEx", "UpdateListener"};
    int count = 0;
    const CustomLuaBinding::Module* modules = CustomLuaBinding::modules(count);
    ASSERT_EQ(static_cast<int>(expected.size()), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(expected[i], modules[i].name) << "row " << i + 1;
    for (int row : {1, 5, 12, 16}) EXPECT_NE(nullptr, modules[row - 1].open) << "row " << row;
}

using CustomLuaBindingTest = BindingTest;

TEST_F(CustomLuaBindingTest, RegistrationPublishesTheModulesAndLeavesTheStackAlone)
{
    lua_pushstring(L, "kept");
    CustomLuaBinding::bindLua(L);  // a second registration changes nothing
    EXPECT_EQ(1, lua_gettop(L));
    for (const char* global : {"InteractUtils", "BridgeUtils", "LuaNodeConverter"}) {
        EXPECT_EQ("table", eval(std::string("type(") + global + ")")) << global;
    }
    for (const char* module : {"cjson", "zlib", "pack", "socket.core", "mime.core", "lfs", "lsqlite3", "socket",
                               "mime", "ltn12", "socket.http", "socket.url", "socket.headers", "socket.tp"}) {
        EXPECT_EQ("function", eval(std::string("type(package.preload['") + module + "'])")) << module;
    }
}

TEST_F(CustomLuaBindingTest, NodeConverterDownCastsOrGivesNil)
{
    CCLayer* layer = CCLayer::create();
    CCNode* node = CCNode::create();
    BindingProbe* probe = BindingProbe::create();
    stack->pushCCObject(layer, "CCNode");
    lua_setglobal(L, "layerAsNode");
    stack->pushCCObject(node, "CCNode");
    lua_setglobal(L, "node");
    stack->pushCCObject(probe, "BindingProbe");
    lua_setglobal(L, "probe");
    EXPECT_EQ("ok", run("local l = LuaNodeConverter:convertToCCLayer(layerAsNode) assert(l == layerAsNode) "
                        "assert(tolua.type(l) == 'CCLayer', tolua.type(l)) "
                        "assert(LuaNodeConverter:convertToCCNode(layerAsNode) == layerAsNode) "
                        "assert(LuaNodeConverter:convertToCCLayer(node) == nil) "
                        "assert(LuaNodeConverter:convertToCCNode(probe) == nil) "
                        "assert(LuaNodeConverter:convertToCCNode(nil) == nil)"));
    const std::string error = eval("select(2, pcall(LuaNodeConverter.convertToCCNode, LuaNodeConverter, 'x'))");
    EXPECT_NE(std::string::npos, error.find("error in function 'convertToCCNode'.")) << error;
}

}  // namespace
