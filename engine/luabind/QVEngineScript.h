#ifndef QV_QVENGINESCRIPT_H
#define QV_QVENGINESCRIPT_H

// What the engine's binding module (QVEngine.pkg) compiles against: the engine headers it names, and the checked
// forms of the calls a script could get wrong.
//
// The engine guards its own preconditions with checks that stop the program; a script must not be able to reach them.
// Each function here is bound in place of the engine's own under the same script name: it tests what the engine would
// assert (a null or already parented child, an index out of range, a null scene, an invalid tag) and raises a script
// error naming the function instead. The receiver has already been checked by the generated code. Functions that take
// a script function (lua_Object, a stack index) register it as a handler owned by the object it is given to.
//
// These raise errors with lua_error, which unwinds past the generated caller: their parameters are pointers and
// numbers only, never objects with destructors.
//
// Strings: tolua_isstring lets nil through as a null char pointer, and the engine's functions read their names and keys
// without testing for null. In this module nil is refused where a string is expected, with tolua's own argument error;
// an absent argument that has a default is still accepted (it is none, not nil). The generated checks of this module
// are redirected here (tolua_iscppstring expands to tolua_isstring too).

#include <lua.hpp>
#include <tolua++.h>

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCDirector.h"
#include "CCDrawNode.h"
#include "CCDrawingPrimitives.h"
#include "CCFileUtils.h"
#include "CCGLProgram.h"
#include "CCImage.h"
#include "CCLayer.h"
#include "CCLayerColor.h"
#include "CCNodeRGBA.h"
#include "CCNotificationCenter.h"
#include "CCNumber.h"
#include "CCRenderTexture.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCSet.h"
#include "CCShaderCache.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCString.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CCTouchHandler.h"
#include "CCTouchInput.h"
#include "CCUserDefault.h"
#include "ccShaders.h"

namespace ccscript {

// Nodes.
void addChild(CCNode* self, lua_State* L, CCNode* child);
void addChild(CCNode* self, lua_State* L, CCNode* child, int zOrder);
void addChild(CCNode* self, lua_State* L, CCNode* child, int zOrder, int tag);
void removeChildByTag(CCNode* self, lua_State* L, int tag, bool cleanup);
CCNode* getChildByTag(CCNode* self, lua_State* L, int tag);
void reorderChild(CCNode* self, lua_State* L, CCNode* child, int zOrder);
float getScale(CCNode* self, lua_State* L);
float getRotation(CCNode* self, lua_State* L);
// Nodes draw with their program: nil is refused.
void setShaderProgram(CCNode* self, lua_State* L, CCGLProgram* program);
CCPoint convertTouchToNodeSpace(CCNode* self, lua_State* L, CCTouch* touch);
CCPoint convertTouchToNodeSpaceAR(CCNode* self, lua_State* L, CCTouch* touch);
// The node's event handler; a nil function drops it.
void registerScriptHandler(CCNode* self, lua_State* L, lua_Object function);
void scheduleUpdateWithPriorityLua(CCNode* self, lua_State* L, lua_Object function, int priority);
void registerScriptTouchHandler(CCLayer* self, lua_State* L, lua_Object function, bool isMultiTouches, int priority,
                                bool swallowsTouches);

// Director and scheduler.
void runWithScene(CCDirector* self, lua_State* L, CCScene* scene);
void replaceScene(CCDirector* self, lua_State* L, CCScene* scene);
void pushScene(CCDirector* self, lua_State* L, CCScene* scene);
void popScene(CCDirector* self, lua_State* L);
// The function is called with the delta every interval seconds (every frame for 0) until unscheduleScriptEntry(id).
unsigned int scheduleScriptFunc(CCScheduler* self, lua_State* L, lua_Object function, float interval, bool paused);

// Containers.
CCObject* objectAtIndex(CCArray* self, lua_State* L, unsigned int index);
void addObject(CCArray* self, lua_State* L, CCObject* object);
void insertObject(CCArray* self, lua_State* L, CCObject* object, unsigned int index);
void removeObjectAtIndex(CCArray* self, lua_State* L, unsigned int index, bool releaseObj);
void exchangeObjectAtIndex(CCArray* self, lua_State* L, unsigned int index1, unsigned int index2);
void replaceObjectAtIndex(CCArray* self, lua_State* L, unsigned int index, CCObject* object);
void setObject(CCDictionary* self, lua_State* L, CCObject* object, const char* key);
void addObject(CCSet* self, lua_State* L, CCObject* object);

// Touches: scripts name delegates by their node.
void addStandardDelegate(CCTouchDispatcher* self, lua_State* L, CCNode* delegate, int priority);
void addTargetedDelegate(CCTouchDispatcher* self, lua_State* L, CCNode* delegate, int priority, bool swallowsTouches);
void removeDelegate(CCTouchDispatcher* self, lua_State* L, CCNode* delegate);
void setPriority(CCTouchDispatcher* self, lua_State* L, int priority, CCNode* delegate);
CCTouchHandler* findHandler(CCTouchDispatcher* self, lua_State* L, CCNode* delegate);

// Sprites and drawing. Polygons are Lua lists of CCPoint, checked before anything is drawn.
CCImage* newCCImage(CCRenderTexture* self);
void drawPolygon(CCDrawNode* self, lua_State* L, lua_Object vertices, const ccColor4F& fillColor, float borderWidth,
                 const ccColor4F& borderColor);
void ccDrawPoly(lua_State* L, lua_Object vertices, bool closePolygon);
void ccDrawSolidPoly(lua_State* L, lua_Object vertices, const ccColor4F& color);

// Notifications: the observer is called with the notification's name.
void registerScriptObserver(CCNotificationCenter* self, lua_State* L, CCObject* target, lua_Object function,
                            const char* name);

}  // namespace ccscript

inline int ccscriptIsString(lua_State* L, int index, int hasDefault, tolua_Error* error)
{
    if (lua_isnil(L, index)) {
        error->index = index;
        error->array = 0;
        error->type = "string";
        return 0;
    }
    return tolua_isstring(L, index, hasDefault, error);
}
#define tolua_isstring(L, index, hasDefault, error) ccscriptIsString(L, index, hasDefault, error)

// The generated code calls the guards by their script names, unqualified.
using namespace ccscript;

// The engine's script interface, opened in every state the script engine makes: the classes of QVEngine.pkg under
// their C++ names (CCNode:create(), CCDirector:sharedDirector(), ccp(1, 2)...), the script types of their dynamic C++
// types (so that a CCLayer reached through getParent() is a CCLayer in the script), and CCImage:create().
//
// The library's binding modules are opened on top of these at launch, by CustomLuaBinding.
class CCEngineBindings {
public:
    static void open(lua_State* L);
};

#endif
