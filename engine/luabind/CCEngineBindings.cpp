/*
 * Builds the engine's interface in a Lua state: it records which script type name belongs to which
 * C++ class, opens the tolua module, and then adds a hand-written factory to a class table which
 * that module has made. The last step depends on the one before it, since it reopens an existing
 * table.
 */
#include "CCEngineBindings.h"

#include <typeinfo>

#include "CCClippingNode.h"
#include "CCLabelAtlas.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCControlScriptGuards.h"
#include "CCLuaStack.h"
#include "CCMenu.h"
#include "CCMenuItemImage.h"
#include "CCMenuItemLabel.h"
#include "CCMenuItemToggle.h"
#include "CCParallaxNode.h"
#include "CCSceneScriptGuards.h"
#include "CCScriptGuards.h"

// Declared outside the unnamed namespace, where it would get internal linkage and not match the
// module's definition.
int tolua_QVEngine_open(lua_State* L);

namespace {

// typeid tells classes apart exactly: the entry for CCNode does not equal the typeid of a CCLayer,
// so a derived class needs an entry of its own to be known under its own name.
template <class T>
void registerType(const char* name)
{
    CCLuaStack::registerScriptType(typeid(T), name);
}

// No Lua state is passed on, so open() repeats the same entries for each state it is given. typeid
// needs a complete class, so a new entry also needs the class's header among the includes.
void registerTypes()
{
    registerType<CCArray>("CCArray");
    registerType<CCDictionary>("CCDictionary");
    registerType<CCString>("CCString");
    registerType<CCInteger>("CCInteger");
    registerType<CCFloat>("CCFloat");
    registerType<CCDouble>("CCDouble");
    registerType<CCBool>("CCBool");
    registerType<CCSet>("CCSet");
    registerType<CCTouch>("CCTouch");
    registerType<CCTouchDispatcher>("CCTouchDispatcher");
    registerType<CCNode>("CCNode");
    registerType<CCNodeRGBA>("CCNodeRGBA");
    registerType<CCLayer>("CCLayer");
    registerType<CCLayerRGBA>("CCLayerRGBA");
    registerType<CCLayerColor>("CCLayerColor");
    registerType<CCScene>("CCScene");
    registerType<CCDirector>("CCDirector");
    registerType<CCScheduler>("CCScheduler");
    registerType<CCImage>("CCImage");
    registerType<CCTexture2D>("CCTexture2D");
    registerType<CCGLProgram>("CCGLProgram");
    registerType<CCSprite>("CCSprite");
    registerType<CCSpriteBatchNode>("CCSpriteBatchNode");
    registerType<CCSpriteFrame>("CCSpriteFrame");
    registerType<CCRenderTexture>("CCRenderTexture");
    registerType<CCDrawNode>("CCDrawNode");
    registerType<CCScale9Sprite>("CCScale9Sprite");
    registerType<CCNodeLoaderLibrary>("CCNodeLoaderLibrary");
    registerType<CCBReader>("CCBReader");
    registerType<CCBAnimationManager>("CCBAnimationManager");
    registerType<CCBSequence>("CCBSequence");
    registerType<CCSpriteDisplayData>("CCSpriteDisplayData");
    registerType<CCParticleDisplayData>("CCParticleDisplayData");
    registerType<CCBone>("CCBone");
    registerType<CCArmatureAnimation>("CCArmatureAnimation");
    // The script type is called Armature, without the CC of its C++ class, so this entry must not
    // be made to follow the pattern of its neighbours.
    registerType<CCArmature>("Armature");
    registerType<CCControl>("CCControl");
    registerType<CCControlButton>("CCControlButton");
    registerType<CCControlSlider>("CCControlSlider");
    registerType<CCEditBox>("CCEditBox");
    registerType<CCScrollView>("CCScrollView");
    registerType<CCTableView>("CCTableView");
    registerType<CCTableViewCell>("CCTableViewCell");
    registerType<CCAtlasNode>("CCAtlasNode");
    registerType<CCLabelAtlas>("CCLabelAtlas");
    registerType<CCLabelBMFont>("CCLabelBMFont");
    registerType<CCLabelTTF>("CCLabelTTF");
    registerType<CCMenu>("CCMenu");
    registerType<CCMenuItem>("CCMenuItem");
    registerType<CCMenuItemLabel>("CCMenuItemLabel");
    registerType<CCMenuItemSprite>("CCMenuItemSprite");
    registerType<CCMenuItemImage>("CCMenuItemImage");
    registerType<CCMenuItemToggle>("CCMenuItemToggle");
    registerType<CCClippingNode>("CCClippingNode");
    registerType<CCParallaxNode>("CCParallaxNode");
}

// CCImage has no factory of its own; scripts get an autoreleased, empty image to initialise.
int createImage(lua_State* L)
{
    tolua_Error error;
    // Called as CCImage:create(), the function gets the class table as argument 1; anything in
    // argument 2 is refused.
    if (!tolua_isusertable(L, 1, "CCImage", 0, &error) || !tolua_isnoobj(L, 2, &error)) {
        tolua_error(L, "#ferror in function 'create'.", &error);
        return 0;
    }
    CCImage* image = new CCImage();
    // Balances the reference held from new. A script that wants the image beyond the current pool
    // must retain it or give it to an owner.
    image->autorelease();
    CCLuaStack::pushCCObject(L, image, "CCImage");
    return 1;
}

}  // namespace

void CCEngineBindings::open(lua_State* L)
{
    registerTypes();
    tolua_QVEngine_open(L);
    // A null name opens the global table, in which the CCImage table is then found. Each
    // beginmodule pushes a table that its endmodule pops, so the Lua stack ends as it began.
    tolua_beginmodule(L, nullptr);
    tolua_beginmodule(L, "CCImage");
    tolua_function(L, "create", createImage);
    tolua_endmodule(L);
    tolua_endmodule(L);
}
