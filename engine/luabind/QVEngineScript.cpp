/*
 * Puts argument checks between Lua scripts and the engine, and opens the binding module. A typical
 * bound call tests its arguments with the small helpers at the top, raises a script error through
 * fail when one is refused, and otherwise forwards to the engine object. Functions that take
 * script code first turn a stack index into a handler number. A script error skips destructors, so
 * checks come before C++ objects that own memory are built. CCEngineBindings::open registers the
 * types, opens the generated module, adds CCImage:create and installs the dispatch, in that order.
 */
#include "QVEngineScript.h"

#include <memory>
#include <typeinfo>
#include <vector>

#include "CCClippingNode.h"
#include "CCControlsScript.h"
#include "CCLabelAtlas.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCLuaStack.h"
#include "CCMenu.h"
#include "CCMenuItemImage.h"
#include "CCMenuItemLabel.h"
#include "CCMenuItemToggle.h"
#include "CCParallaxNode.h"
#include "CCSceneFilesScript.h"
#include "CCToluaDispatch.h"
#include "CCTransitionScene.h"
#include "CCScriptHandler.h"
#include "CCScriptPointList.h"
#include "CCScriptSupport.h"

namespace {

// Every refusal of this file: "error in function '<function>': <reason>".
[[noreturn]] void fail(lua_State* L, const char* function, const char* reason)
{
    // Callers rely on this call not returning: they use the refused pointer or index right after
    // their check, with no return of their own.
    CCLuaStack::raiseCallError(L, function, reason);
}


// A handler held by a scheduled function: released in the script engine once the last copy of the function is gone,
// that is when the entry is unscheduled or its scheduler dies.
class ScheduledHandler {
public:
    // Takes over the handler number; the caller must not release it as well.
    explicit ScheduledHandler(int handler) : m_handler(handler) {}
    void call(float dt) const
    {
        // The engine is looked up at call time instead of being stored, so a tick that arrives
        // when no engine is installed does nothing.
        if (CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine()) {
            engine->executeSchedule(m_handler.get(), dt);
        }
    }

private:
    CCScriptHandler m_handler;
};

// Walks up the parent links starting at the second argument. If A holds B and B holds C, asking
// whether A is above C visits C, B, then A and answers true; asking whether C is above A visits
// only A and answers false. A null second argument gives false.
bool isAncestorOrSelf(const CCNode* node, const CCNode* of)
{
    for (const CCNode* at = of; at; at = at->getParent()) {
        if (at == node) return true;
    }
    return false;
}

// The order matters: the null test protects the parent lookup. A child that passes the second test
// has no parent, so it can only close a loop by being self or the root of the tree self hangs in,
// and the third test catches both.
void checkChild(CCNode* self, lua_State* L, CCNode* child)
{
    if (!child) fail(L, "addChild", "the child is nil");
    if (child->getParent()) fail(L, "addChild", "the child already has a parent");
    if (isAncestorOrSelf(child, self)) fail(L, "addChild", "a node cannot be added below itself");
}

// The invalid tag is what untagged nodes carry, so looking it up would match some arbitrary
// untagged child instead of a chosen one.
void checkTag(lua_State* L, int tag, const char* function)
{
    if (tag == kCCNodeTagInvalid) fail(L, function, "the tag -1 marks a node without a tag");
}

// Valid indices run from 0 to count - 1, so a count of 0 refuses any index. The index is unsigned
// and needs no test for negative values. Insertion passes a count one higher to allow the end
// position.
void checkIndex(lua_State* L, unsigned int index, unsigned int count, const char* function)
{
    if (index >= count) fail(L, function, "the index is out of range");
}

void checkObject(lua_State* L, const CCObject* object, const char* function)
{
    if (!object) fail(L, function, "the object is nil");
}

void checkDelegate(lua_State* L, const CCNode* delegate, const char* function)
{
    if (!delegate) fail(L, function, "the delegate is nil");
}

}  // namespace

namespace ccscript {

// Callers run this before pointList, which casts the items without testing them. An empty table
// passes and later gives an empty vector. The check keeps only plain values on the C++ side, so
// raising an error midway leaks nothing.
void checkPointList(lua_State* L, int index, const char* function)
{
    if (!lua_istable(L, index)) fail(L, function, "a list of CCPoint was expected");
    const int count = static_cast<int>(lua_objlen(L, index));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, index, i);
        tolua_Error error;
        const int item = lua_gettop(L);  // tolua reads its index after pushing values of its own
        // tolua accepts nil as a user type, hence the separate nil test. Asking for the const type
        // admits both const and non-const points.
        const bool point = !lua_isnil(L, item) && tolua_isusertype(L, item, "const CCPoint", 0, &error);
        // Popped before the verdict is acted on, so the stack is level for the next item.
        lua_pop(L, 1);
        if (!point) fail(L, function, "every item of the list must be a CCPoint");
    }
}

// Copies the points out of Lua, so the result does not depend on the script's table afterwards.
// Lua lists start at 1 and the vector at 0: item 1 goes to points[0], item 2 to points[1].
std::vector<CCPoint> pointList(lua_State* L, int index)
{
    std::vector<CCPoint> points(lua_objlen(L, index));
    for (size_t i = 0; i < points.size(); ++i) {
        lua_rawgeti(L, index, static_cast<int>(i + 1));
        points[i] = *static_cast<const CCPoint*>(tolua_tousertype(L, lua_gettop(L), nullptr));
        lua_pop(L, 1);
    }
    return points;
}

// The three overloads share one check and differ only in what they forward; an omitted order or
// tag is left to the node's own shorter overload.
void addChild(CCNode* self, lua_State* L, CCNode* child)
{
    checkChild(self, L, child);
    self->addChild(child);
}

void addChild(CCNode* self, lua_State* L, CCNode* child, int zOrder)
{
    checkChild(self, L, child);
    self->addChild(child, zOrder);
}

void addChild(CCNode* self, lua_State* L, CCNode* child, int zOrder, int tag)
{
    checkChild(self, L, child);
    self->addChild(child, zOrder, tag);
}

void removeChildByTag(CCNode* self, lua_State* L, int tag, bool cleanup)
{
    checkTag(L, tag, "removeChildByTag");
    self->removeChildByTag(tag, cleanup);
}

CCNode* getChildByTag(CCNode* self, lua_State* L, int tag)
{
    checkTag(L, tag, "getChildByTag");
    return self->getChildByTag(tag);
}

void reorderChild(CCNode* self, lua_State* L, CCNode* child, int zOrder)
{
    if (!child) fail(L, "reorderChild", "the child is nil");
    self->reorderChild(child, zOrder);
}

// One number can stand for the scale only when both axes agree. With 2 and 2 the answer is 2; with
// 2 and 3 the script gets an error instead of a value that is wrong for one axis. The comparison
// is exact, without a tolerance.
float getScale(CCNode* self, lua_State* L)
{
    if (self->getScaleX() != self->getScaleY()) fail(L, "getScale", "scaleX and scaleY differ; read them apart");
    return self->getScaleX();
}

// Same rule as getScale: the two rotation values must be exactly equal before one is returned for
// both.
float getRotation(CCNode* self, lua_State* L)
{
    if (self->getRotationX() != self->getRotationY()) {
        fail(L, "getRotation", "rotationX and rotationY differ; read them apart");
    }
    return self->getRotationX();
}

void setShaderProgram(CCNode* self, lua_State* L, CCGLProgram* program)
{
    if (!program) fail(L, "setShaderProgram", "the program is nil");
    self->setShaderProgram(program);
}

CCPoint convertTouchToNodeSpace(CCNode* self, lua_State* L, CCTouch* touch)
{
    if (!touch) fail(L, "convertTouchToNodeSpace", "the touch is nil");
    return self->convertTouchToNodeSpace(touch);
}

CCPoint convertTouchToNodeSpaceAR(CCNode* self, lua_State* L, CCTouch* touch)
{
    if (!touch) fail(L, "convertTouchToNodeSpaceAR", "the touch is nil");
    return self->convertTouchToNodeSpaceAR(touch);
}

// The function argument is a stack index, not a function value. checkScriptHandler turns it into
// the handler number that the node is given.
void registerScriptHandler(CCNode* self, lua_State* L, lua_Object function)
{
    self->registerScriptHandler(CCLuaStack::checkScriptHandler(L, function, "registerScriptHandler"));
}

void scheduleUpdateWithPriorityLua(CCNode* self, lua_State* L, lua_Object function, int priority)
{
    const int handler = CCLuaStack::checkScriptHandler(L, function, "scheduleUpdateWithPriorityLua");
    self->scheduleUpdateWithPriorityLua(handler, priority);
}

void registerScriptTouchHandler(CCLayer* self, lua_State* L, lua_Object function, bool isMultiTouches, int priority,
                                bool swallowsTouches)
{
    // The handler is obtained before the layer is touched, so a refused function leaves the
    // layer's current registration as it was.
    const int handler = CCLuaStack::checkScriptHandler(L, function, "registerScriptTouchHandler");
    self->registerScriptTouchHandler(handler, isMultiTouches, priority, swallowsTouches);
}

namespace {

// A scene the director can run: a transition made with new and never initialised has no scenes to join.
void checkRunnable(lua_State* L, CCScene* scene, const char* function)
{
    if (!scene) fail(L, function, "the scene is nil");
    // A plain scene makes this cast null and passes. For a transition both the incoming and the
    // outgoing scene must be present; one of them is not enough.
    const auto* transition = dynamic_cast<CCTransitionScene*>(scene);
    if (transition && (!transition->getInScene() || !transition->getOutScene())) {
        fail(L, function, "the transition has no scene; initialise it first");
    }
}

}  // namespace

// Meant for the first scene only. The scene itself is checked first, so a nil scene is reported as
// such even while another scene is running.
void runWithScene(CCDirector* self, lua_State* L, CCScene* scene)
{
    checkRunnable(L, scene, "runWithScene");
    if (self->getRunningScene()) fail(L, "runWithScene", "a scene is already running; use replaceScene");
    self->runWithScene(scene);
}

void replaceScene(CCDirector* self, lua_State* L, CCScene* scene)
{
    checkRunnable(L, scene, "replaceScene");
    self->replaceScene(scene);
}

void pushScene(CCDirector* self, lua_State* L, CCScene* scene)
{
    checkRunnable(L, scene, "pushScene");
    self->pushScene(scene);
}

// Needs no scene argument, but there must be a running scene to leave.
void popScene(CCDirector* self, lua_State* L)
{
    if (!self->getRunningScene()) fail(L, "popScene", "no scene is running");
    self->popScene();
}

unsigned int scheduleScriptFunc(CCScheduler* self, lua_State* L, lua_Object function, float interval, bool paused)
{
    // scheduleFunction is given no paused state, so the request is refused rather than silently
    // starting an active entry.
    if (paused) fail(L, "scheduleScriptFunc", "a script entry cannot start paused");
    if (interval < 0) fail(L, "scheduleScriptFunc", "the interval is negative");
    // The interval and paused tests come first, so a refused call registers no handler.
    // checkScriptHandler is evaluated before make_shared allocates, so an error raised there finds
    // no shared pointer to clean up.
    auto handler =
        std::make_shared<ScheduledHandler>(CCLuaStack::checkScriptHandler(L, function, "scheduleScriptFunc"));
    // Copies of the lambda share one ScheduledHandler through the pointer. Copying the function
    // therefore neither duplicates the handler nor releases it early. The returned id is what the
    // script later uses to unschedule the entry.
    return self->scheduleFunction([handler](float dt) { handler->call(dt); }, interval);
}

CCObject* objectAtIndex(CCArray* self, lua_State* L, unsigned int index)
{
    checkIndex(L, index, self->count(), "objectAtIndex");
    return self->objectAtIndex(index);
}

void addObject(CCArray* self, lua_State* L, CCObject* object)
{
    checkObject(L, object, "addObject");
    self->addObject(object);
}

void insertObject(CCArray* self, lua_State* L, CCObject* object, unsigned int index)
{
    checkObject(L, object, "insertObject");
    // The end is a valid place to insert: with 3 objects, index 3 appends and index 4 is refused.
    // In an empty array only index 0 is accepted.
    checkIndex(L, index, self->count() + 1, "insertObject");
    self->insertObject(object, index);
}

void removeObjectAtIndex(CCArray* self, lua_State* L, unsigned int index, bool releaseObj)
{
    checkIndex(L, index, self->count(), "removeObjectAtIndex");
    self->removeObjectAtIndex(index, releaseObj);
}

// Both indices are checked before the swap, so a bad second index leaves the array unchanged.
// Equal indices are accepted.
void exchangeObjectAtIndex(CCArray* self, lua_State* L, unsigned int index1, unsigned int index2)
{
    checkIndex(L, index1, self->count(), "exchangeObjectAtIndex");
    checkIndex(L, index2, self->count(), "exchangeObjectAtIndex");
    self->exchangeObjectAtIndex(index1, index2);
}

void replaceObjectAtIndex(CCArray* self, lua_State* L, unsigned int index, CCObject* object)
{
    checkObject(L, object, "replaceObjectAtIndex");
    checkIndex(L, index, self->count(), "replaceObjectAtIndex");
    self->replaceObjectAtIndex(index, object);
}

void setObject(CCDictionary* self, lua_State* L, CCObject* object, const char* key)
{
    checkObject(L, object, "setObject");
    // String and integer keys cannot be mixed in one dictionary. Only a dictionary already holding
    // integer keys is refused here; one with no key kind settled yet goes through.
    if (self->keyKind() == CCDictionary::kKeyInt) fail(L, "setObject", "the dictionary has integer keys");
    self->setObject(object, key);
}

void addObject(CCSet* self, lua_State* L, CCObject* object)
{
    checkObject(L, object, "addObject");
    self->addObject(object);
}

// Scripts pass the node itself, and the compiler converts it to the delegate type the dispatcher
// expects. Being null is the only thing refused.
void addStandardDelegate(CCTouchDispatcher* self, lua_State* L, CCNode* delegate, int priority)
{
    checkDelegate(L, delegate, "addStandardDelegate");
    self->addStandardDelegate(delegate, priority);
}

void addTargetedDelegate(CCTouchDispatcher* self, lua_State* L, CCNode* delegate, int priority, bool swallowsTouches)
{
    checkDelegate(L, delegate, "addTargetedDelegate");
    self->addTargetedDelegate(delegate, priority, swallowsTouches);
}

void removeDelegate(CCTouchDispatcher* self, lua_State* L, CCNode* delegate)
{
    checkDelegate(L, delegate, "removeDelegate");
    self->removeDelegate(delegate);
}

void setPriority(CCTouchDispatcher* self, lua_State* L, int priority, CCNode* delegate)
{
    checkDelegate(L, delegate, "setPriority");
    self->setPriority(priority, delegate);
}

CCTouchHandler* findHandler(CCTouchDispatcher* self, lua_State* L, CCNode* delegate)
{
    checkDelegate(L, delegate, "findHandler");
    return self->findHandler(delegate);
}

// The render texture hands back an image the caller owns. Autorelease gives that reference up, so
// a script need not release the image but must retain it to keep it beyond the current pool. A
// null result is passed on as it is.
CCImage* newCCImage(CCRenderTexture* self)
{
    CCImage* image = self->newCCImage();
    if (image) image->autorelease();
    return image;
}

void drawPolygon(CCDrawNode* self, lua_State* L, lua_Object vertices, const ccColor4F& fillColor, float borderWidth,
                 const ccColor4F& borderColor)
{
    // This may raise an error, so it has to finish before the vector below exists; otherwise the
    // vector's memory would be lost when the error unwinds.
    checkPointList(L, vertices, "drawPolygon");
    const std::vector<CCPoint> points = pointList(L, vertices);
    self->drawPolygon(points.data(), static_cast<unsigned int>(points.size()), fillColor, borderWidth, borderColor);
}

// Follows the same check-then-copy order as drawPolygon. The leading :: in the last call picks the
// engine's global function rather than this wrapper of the same name.
void ccDrawPoly(lua_State* L, lua_Object vertices, bool closePolygon)
{
    checkPointList(L, vertices, "ccDrawPoly");
    const std::vector<CCPoint> points = pointList(L, vertices);
    ::ccDrawPoly(points.data(), static_cast<unsigned int>(points.size()), closePolygon);
}

void ccDrawSolidPoly(lua_State* L, lua_Object vertices, const ccColor4F& color)
{
    checkPointList(L, vertices, "ccDrawSolidPoly");
    const std::vector<CCPoint> points = pointList(L, vertices);
    ::ccDrawSolidPoly(points.data(), static_cast<unsigned int>(points.size()), color);
}

void registerScriptObserver(CCNotificationCenter* self, lua_State* L, CCObject* target, lua_Object function,
                            const char* name)
{
    // Tested before the handler is made, so a nil name leaves no registered handler without an
    // owner.
    if (!name) fail(L, "registerScriptObserver", "the name is nil");
    self->registerScriptObserver(target, CCLuaStack::checkScriptHandler(L, function, "registerScriptObserver"), name);
}

}  // namespace ccscript

// ---------------------------------------------------------------------------------------------------------------------
// The module's opener

int tolua_QVEngine_open(lua_State* L);

namespace {

// Ties the runtime type of T to a script type name. typeid is applied to the type itself, so no
// object is needed.
template <class T>
void registerType(const char* name)
{
    CCLuaStack::registerScriptType(typeid(T), name);
}

// Lists the C++ classes whose objects can be given their most specific script type when pushed.
// The string is the name on the script side and need not match the C++ one: CCArmature is
// registered as Armature.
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
    if (!tolua_isusertable(L, 1, "CCImage", 0, &error) || !tolua_isnoobj(L, 2, &error)) {
        tolua_error(L, "#ferror in function 'create'.", &error);
        return 0;
    }
    // Made only after the arguments pass, since an error raised later would leave the new image
    // without an owner.
    CCImage* image = new CCImage();
    image->autorelease();
    CCLuaStack::pushCCObject(L, image, "CCImage");
    return 1;
}

}  // namespace

// The generated module must be opened before CCImage is entered, because create is added to the
// class table it sets up. The null module stands for the globals, and both tolua_beginmodule calls
// need their own tolua_endmodule to bring the stack back level. The dispatch is installed last,
// with the classes and create already in place.
void CCEngineBindings::open(lua_State* L)
{
    registerTypes();
    tolua_QVEngine_open(L);
    tolua_beginmodule(L, nullptr);
    tolua_beginmodule(L, "CCImage");
    tolua_function(L, "create", createImage);
    tolua_endmodule(L);
    tolua_endmodule(L);
    CCToluaDispatch::install(L);
}
