/*
 * Checks the fixed table of modules, what registering it leaves in the Lua state, and the node
 * converter, which gives an object back under a wanted type or gives nil. The first test reads the
 * table without a Lua state; the others use the fixture, whose SetUp has already registered the
 * modules once. The converter test stores objects of different kinds in Lua globals, all pushed as
 * plain CCObject, and evaluates a small expression for each pair of target and object.
 */
#include <string>
#include <vector>

#include "BindingProbe.h"
#include "BindingTestFixture.h"
#include "CCControlButton.h"
#include "CCEditBox.h"
#include "CCLayer.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCNode.h"
#include "CCScale9Sprite.h"
#include "CCScrollView.h"
#include "CCSprite.h"
#include "CCTableView.h"

namespace {

// A table view needs a data source; this one has no cells.
class NoRows : public CCTableViewDataSource {
public:
    // With a count of zero there is no valid index to ask for, so null is enough.
    CCTableViewCell* tableCellAtIndex(CCTableView*, unsigned int) override { return nullptr; }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return 0; }
} noRows;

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
    // An ASSERT, because with differing counts the loop below could read past the end of the
    // shorter list.
    ASSERT_EQ(static_cast<int>(expected.size()), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(expected[i], modules[i].name) << "row " << i + 1;
    // Rows are counted from 1, hence the minus 1. These four are LuaExtensions, LuaNodeConverter,
    // InteractUtils and BridgeUtils; an open function is not demanded of the others here.
    for (int row : {1, 5, 12, 16}) EXPECT_NE(nullptr, modules[row - 1].open) << "row " << row;
}

using CustomLuaBindingTest = BindingTest;

TEST_F(CustomLuaBindingTest, RegistrationPublishesTheModulesAndLeavesTheStackAlone)
{
    // Stands for a value that belongs to the caller. A top of 1 after registration means that
    // everything pushed in between was popped again.
    lua_pushstring(L, "kept");
    CustomLuaBinding::bindLua(L);  // a second registration changes nothing
    EXPECT_EQ(1, lua_gettop(L));
    for (const char* global : {"InteractUtils", "BridgeUtils", "LuaNodeConverter"}) {
        EXPECT_EQ("table", eval(std::string("type(") + global + ")")) << global;
    }
    // package.preload holds loader functions that require() runs on first use, so this checks that
    // the modules can be found without loading them.
    for (const char* module : {"cjson", "zlib", "pack", "socket.core", "mime.core", "lfs", "lsqlite3", "socket",
                               "mime", "ltn12", "socket.http", "socket.url", "socket.headers", "socket.tp"}) {
        EXPECT_EQ("function", eval(std::string("type(package.preload['") + module + "'])")) << module;
    }
}

TEST_F(CustomLuaBindingTest, NodeConverterDownCastsOrGivesNil)
{
    // Each object is pushed as a container would hand it out, as a plain object.
    const struct {
        const char* name;
        CCObject* object;
    } objects[] = {
        {"node", CCNode::create()},     {"layer", CCLayer::create()}, {"sprite", CCSprite::create()},
        {"menu", CCMenu::create()},     {"item", CCMenuItem::create()}, {"probe", BindingProbe::create()},
        {"button", CCControlButton::create()}, {"scroll", CCScrollView::create()},
        {"table", CCTableView::create(&noRows, CCSize(10, 10))}, {"nine", CCScale9Sprite::create()},
        {"edit", CCEditBox::create(CCSize(10, 10), CCScale9Sprite::create())},
    };
    for (const auto& o : objects) {
        stack->pushCCObject(o.object, "CCObject");
        lua_setglobal(L, o.name);
    }
    const struct {
        const char* target;
        const char* converts;  // the objects that convert; every other one gives nil
    } targets[] = {
        {"CCNode", "node layer sprite menu item button scroll table nine edit"},
        {"CCLayer", "layer menu button scroll table edit"},
        {"CCSprite", "sprite"}, {"CCLabelAtlas", ""}, {"CCLabelBMFont", ""}, {"CCLabelTTF", ""},
        {"CCMenu", "menu"}, {"CCMenuItem", "item"}, {"CCControlButton", "button"}, {"CCTableView", "table"},
        {"CCScrollView", "scroll table"}, {"CCScale9Sprite", "nine"}, {"CCEditBox", "edit"},
    };
    // A target also accepts classes derived from it, but not the reverse: the table view converts
    // to CCScrollView, while the scroll view gives nil for CCTableView.
    for (const auto& t : targets) {
        for (const auto& o : objects) {
            // The spaces around both the list and the name make this a match on whole words, and
            // an empty list matches no object.
            const bool converts = (" " + std::string(t.converts) + " ").find(std::string(" ") + o.name + " ") !=
                                  std::string::npos;
            const std::string call = std::string("LuaNodeConverter:convertTo") + t.target + "(" + o.name + ")";
            SCOPED_TRACE(call);
            // A successful conversion hands back the same object, so the comparison is true; a
            // failed one gives nil, and nil == object is false.
            EXPECT_EQ(converts ? "true" : "false", eval(call + " == " + o.name));
        }
        // Passing nil is allowed and gives nil back, not a script error.
        EXPECT_EQ("nil", eval(std::string("LuaNodeConverter:convertTo") + t.target + "(nil)"));
    }
    // The value takes the target's script type, and is never moved back to a less derived one.
    stack->pushCCObject(ProbeLayer::create(), "CCObject");
    lua_setglobal(L, "probeLayer");
    EXPECT_EQ("CCObject", eval("tolua.type(probeLayer)"));
    EXPECT_EQ("CCLayer", eval("tolua.type(LuaNodeConverter:convertToCCLayer(probeLayer))"));
    // Depends on the call before it, which changed the type from CCObject to CCLayer; asking for
    // the base class CCNode must leave it there.
    EXPECT_EQ("CCLayer", eval("tolua.type(LuaNodeConverter:convertToCCNode(probeLayer))"));
    // A string is neither an object nor nil, so it raises an argument error, whereas an object of
    // the wrong class quietly gives nil.
    const std::string error = eval("select(2, pcall(LuaNodeConverter.convertToCCNode, LuaNodeConverter, 'x'))");
    EXPECT_NE(std::string::npos, error.find("error in function 'convertToCCNode'.")) << error;
}

}  // namespace
