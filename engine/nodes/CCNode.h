#ifndef QV_CCNODE_H
#define QV_CCNODE_H

#include "CCAffineTransform.h"
#include "CCObject.h"
#include "CCScriptHandler.h"
#include "CCTouchDelegateProtocol.h"
#include "CCStrongRef.h"

class CCAction;
class CCActionManager;
class CCArray;
class CCCamera;
class CCGLProgram;
class CCGridBase;
class CCScheduler;
class CCTouch;

// The scene-graph node.
//
// Geometry: the anchor point is a fraction of the content size (any value, also outside 0..1); the position is where
// the anchor sits in the parent, unless the anchor is ignored for positioning, in which case the position is the
// lower-left corner. Transforms apply, in local space, anchor offset, scale, skew, rotation, then position.
//
// Children are kept sorted by (z-order, order of arrival), so the children array is the draw order and hit tests walk
// it from the back. A z-order change re-sorts at once. Children added to a running parent enter at once; removing with
// cleanup stops the child's scheduled selectors. A node may remove itself from inside its own scheduled callback.
//
// Every node is a touch delegate with no-op callbacks; only layers and widgets register with the dispatcher. The
// touch-enabled and touch-priority accessors are virtual so that a widget deriving from a node kind and from the widget
// base overrides both families with one function.
class CCNode : public CCObject, public CCTouchDelegate {
public:
    static CCNode* create();
    CCNode();
    ~CCNode() override;
    virtual bool init();

    // Geometry.
    virtual void setPosition(const CCPoint& position);
    void setPosition(float x, float y) { setPosition(CCPoint(x, y)); }
    const CCPoint& getPosition() const { return m_obPosition; }
    void setPositionX(float x) { setPosition(CCPoint(x, m_obPosition.y)); }
    void setPositionY(float y) { setPosition(CCPoint(m_obPosition.x, y)); }
    float getPositionX() const { return m_obPosition.x; }
    float getPositionY() const { return m_obPosition.y; }
    virtual void setAnchorPoint(const CCPoint& anchor);
    const CCPoint& getAnchorPoint() const { return m_obAnchorPoint; }
    const CCPoint& getAnchorPointInPoints() const { return m_obAnchorPointInPoints; }
    virtual void setContentSize(const CCSize& size);
    const CCSize& getContentSize() const { return m_obContentSize; }
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_bIgnoreAnchorPointForPosition; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    virtual void setScale(float scale);
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    float getScale() const;  // the x scale; the two must be equal
    virtual void setRotation(float degrees);
    virtual void setRotationX(float degrees);
    virtual void setRotationY(float degrees);
    float getRotation() const;  // the x rotation; the two must be equal
    float getRotationX() const { return m_fRotationX; }
    float getRotationY() const { return m_fRotationY; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return m_fSkewX; }
    float getSkewY() const { return m_fSkewY; }
    virtual void setVertexZ(float z);
    float getVertexZ() const { return m_fVertexZ; }
    virtual void setVisible(bool visible) { m_bVisible = visible; }
    bool isVisible() const { return m_bVisible; }

    // Tree.
    virtual void addChild(CCNode* child);
    virtual void addChild(CCNode* child, int zOrder);
    virtual void addChild(CCNode* child, int zOrder, int tag);
    virtual void removeChild(CCNode* child);
    virtual void removeChild(CCNode* child, bool cleanup);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(CCNode* child, int zOrder);
    CCNode* getChildByTag(int tag) const;
    CCArray* getChildren() const { return m_pChildren; }  // null until the first child
    unsigned int getChildrenCount() const;
    virtual void setParent(CCNode* parent) { m_pParent = parent; }
    CCNode* getParent() const { return m_pParent; }
    virtual void setZOrder(int zOrder);
    int getZOrder() const { return m_nZOrder; }
    unsigned int getOrderOfArrival() const { return m_uOrderOfArrival; }

    virtual void setTag(int tag) { m_nTag = tag; }
    int getTag() const { return m_nTag; }
    void* getUserData() const { return m_pUserData; }
    void setUserData(void* data) { m_pUserData = data; }
    CCObject* getUserObject() const { return m_pUserObject; }
    void setUserObject(CCObject* object);  // retained

    // Life in the running scene.
    bool isRunning() const { return m_bRunning; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every scheduled selector of the node and its subtree.
    virtual void cleanup();

    // Drawing.
    virtual void draw() {}
    // Draws children with z < 0, then itself, then the rest, under the node's transform. Invisible nodes draw
    // nothing, not even their children.
    virtual void visit();
    // True when the node's draw hands its quad to the quad batch (CCQuadBatch) while a walk lets it: nothing else of
    // it reaches GL. Such nodes of one texture that follow each other in a walk share a draw call.
    virtual bool joinsQuadBatch() const { return false; }
    void transform();
    void setShaderProgram(CCGLProgram* program);  // retained
    CCGLProgram* getShaderProgram() const { return m_pShaderProgram; }

    // Transforms and spaces.
    virtual CCAffineTransform nodeToParentTransform();
    CCAffineTransform parentToNodeTransform();
    CCAffineTransform nodeToWorldTransform();
    CCAffineTransform worldToNodeTransform();
    CCPoint convertToNodeSpace(const CCPoint& worldPoint);
    CCPoint convertToWorldSpace(const CCPoint& nodePoint);
    CCPoint convertToNodeSpaceAR(const CCPoint& worldPoint);
    CCPoint convertToWorldSpaceAR(const CCPoint& nodePoint);
    CCPoint convertTouchToNodeSpace(CCTouch* touch);
    CCPoint convertTouchToNodeSpaceAR(CCTouch* touch);
    // The content rectangle in the parent's space.
    CCRect boundingBox();

    // Scheduling: selectors of a node that is not running wait until it enters.
    void setScheduler(CCScheduler* scheduler);
    CCScheduler* getScheduler() const { return m_pScheduler; }
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    void resumeSchedulerAndActions();
    void pauseSchedulerAndActions();

    // Actions: run on the node's action manager (the director's unless set), paused while the node is not running,
    // stopped by cleanup. Setting another manager stops the actions running on the old one.
    CCAction* runAction(CCAction* action);
    void stopAllActions();
    void stopAction(CCAction* action);
    void stopActionByTag(int tag);
    // Null when no running action has the tag.
    CCAction* getActionByTag(int tag);
    unsigned int numberOfRunningActions();
    void setActionManager(CCActionManager* actionManager);
    CCActionManager* getActionManager() const { return m_pActionManager; }

    // The grid the node is drawn through while it is active (retained; grid actions set it), and the node's own
    // camera, made on first use and applied about the anchor point once it has been moved (orbit-camera actions).
    CCGridBase* getGrid() const { return m_pGrid; }
    void setGrid(CCGridBase* grid);
    CCCamera* getCamera();

    // Script hooks, called through the installed script engine. The event handler hears "enter" and
    // "enterTransitionFinish" after the subtree has entered, "exitTransitionStart" and "exit" after it has left, and
    // "cleanup" before the subtree is cleaned up. The script update calls its handler with dt each frame from update();
    // unscheduleUpdate() drops it. The node owns both handlers: they are released in the script engine when replaced,
    // dropped or when the node dies.
    void registerScriptHandler(int handler);
    void unregisterScriptHandler();
    int getScriptHandler() const { return m_nScriptHandler.get(); }
    void scheduleUpdateWithPriorityLua(int handler, int priority);
    int getUpdateScriptHandler() const { return m_nUpdateScriptHandler.get(); }
    void update(float dt) override;

    // Touch-delegate accessors; a plain node has touch off and priority 0.
    virtual bool isTouchEnabled() { return false; }
    virtual void setTouchEnabled(bool enabled) { (void)enabled; }
    virtual int getTouchPriority() { return 0; }
    virtual void setTouchPriority(int priority) { (void)priority; }
    CCObject* touchDelegateObject() override { return this; }

protected:
    void insertChild(CCNode* child, int zOrder);
    // Visits a child with the quad batch open for it when it joins the batch.
    static void visitChild(CCNode* child);
    void detachChild(CCNode* child, bool doCleanup);
    void markTransformDirty() { m_bTransformDirty = m_bInverseDirty = true; }
    void sendScriptEvent(const char* event);

    CCPoint m_obPosition;
    CCPoint m_obAnchorPoint;
    CCPoint m_obAnchorPointInPoints;
    CCSize m_obContentSize;
    float m_fScaleX = 1, m_fScaleY = 1;
    float m_fRotationX = 0, m_fRotationY = 0;
    float m_fSkewX = 0, m_fSkewY = 0;
    float m_fVertexZ = 0;
    bool m_bVisible = true;
    bool m_bIgnoreAnchorPointForPosition = false;
    bool m_bRunning = false;
    bool m_bTransformDirty = true;
    bool m_bInverseDirty = true;
    CCAffineTransform m_sTransform;
    CCAffineTransform m_sInverse;

    int m_nZOrder = 0;
    unsigned int m_uOrderOfArrival = 0;
    int m_nTag = -1;
    CCStrongRef<CCArray> m_pChildren;
    CCNode* m_pParent = nullptr;
    void* m_pUserData = nullptr;
    CCStrongRef<CCObject> m_pUserObject;
    CCStrongRef<CCGLProgram> m_pShaderProgram;
    CCStrongRef<CCScheduler> m_pScheduler;
    CCStrongRef<CCActionManager> m_pActionManager;
    CCStrongRef<CCGridBase> m_pGrid;
    CCStrongRef<CCCamera> m_pCamera;
    CCScriptHandler m_nScriptHandler;
    CCScriptHandler m_nUpdateScriptHandler;
};

// The tag of a node that has none.
enum { kCCNodeTagInvalid = -1 };

#endif
