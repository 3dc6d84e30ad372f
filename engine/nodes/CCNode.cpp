/*
 * Implements the scene tree: nodes hold their children sorted by z, pass enter, exit and cleanup
 * calls down to them, and draw them with transforms built up on a matrix stack. Setters that
 * affect placement only mark the transform dirty; nodeToParentTransform rebuilds it when next
 * asked, and the conversions to and from world space are built on it. Scheduling and actions are
 * handed to a scheduler and an action manager, which start a node's entries paused while it is not
 * running and are resumed by onEnter. Walks that can run callbacks go over a retained snapshot of
 * the children, whereas drawing reads the live array.
 */
#include "CCNode.h"

#include <algorithm>
#include <vector>

#include "CCAction.h"
#include "CCActionManager.h"
#include "CCArray.h"
#include "CCCamera.h"
#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCGridBase.h"
#include "CCMatrixStack.h"
#include "CCQuadBatch.h"
#include "CCScheduler.h"
#include "CCScriptSupport.h"
#include "CCTouch.h"

namespace {

// Shared by all nodes and advanced by each insertChild, reorders included, so a later insertion
// carries a higher number until the counter wraps.
unsigned int s_globalOrderOfArrival = 1;

// A retained copy of the children, for walks whose callbacks may add or remove children.
class ChildrenSnapshot {
public:
    explicit ChildrenSnapshot(const CCArray* children)
    {
        // A node that never had children has a null array; it gives an empty snapshot, so callers
        // need no check of their own.
        if (!children) return;
        m_nodes.reserve(children->count());
        for (CCObject* object : *children) {
            // Balanced by the release in the destructor. Until then a child that a callback
            // removes from the tree stays valid, which lets the walks read its m_pParent.
            object->retain();
            m_nodes.push_back(static_cast<CCNode*>(object));
        }
    }
    ~ChildrenSnapshot()
    {
        for (CCNode* node : m_nodes) node->release();
    }
    const std::vector<CCNode*>& nodes() const { return m_nodes; }

private:
    std::vector<CCNode*> m_nodes;
};

}  // namespace

CCNode* CCNode::create()
{
    CCNode* node = new CCNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    // The node was never autoreleased, so a failed init has to free it here.
    delete node;
    return nullptr;
}

CCNode::CCNode()
{
    m_sTransform = m_sInverse = CCAffineTransformIdentity;
    m_pScheduler.reset(CCDirector::sharedDirector()->getScheduler());
    m_pActionManager.reset(CCDirector::sharedDirector()->getActionManager());
}

CCNode::~CCNode()
{
    // Only the scheduler needs telling: the action manager keeps a node with actions alive, so none is running.
    m_pScheduler->unscheduleAllForTarget(this);
    // Children may outlive this node through references held elsewhere; clearing the back pointer
    // keeps them from following a freed parent.
    if (m_pChildren) {
        for (CCObject* object : *m_pChildren) static_cast<CCNode*>(object)->m_pParent = nullptr;
    }
}

bool CCNode::init() { return true; }

void CCNode::setPosition(const CCPoint& position)
{
    m_obPosition = position;
    markTransformDirty();
}

void CCNode::setAnchorPoint(const CCPoint& anchor)
{
    if (anchor.equals(m_obAnchorPoint)) return;
    m_obAnchorPoint = anchor;
    // The anchor in points is derived from both the size and the fraction, so setContentSize
    // recomputes it too: size 100x50 with anchor (0.5, 0.5) gives (50, 25).
    m_obAnchorPointInPoints = CCPoint(m_obContentSize.width * anchor.x, m_obContentSize.height * anchor.y);
    markTransformDirty();
}

void CCNode::setContentSize(const CCSize& size)
{
    if (size.equals(m_obContentSize)) return;
    m_obContentSize = size;
    m_obAnchorPointInPoints = CCPoint(size.width * m_obAnchorPoint.x, size.height * m_obAnchorPoint.y);
    markTransformDirty();
}

void CCNode::ignoreAnchorPointForPosition(bool ignore)
{
    if (ignore == m_bIgnoreAnchorPointForPosition) return;
    m_bIgnoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void CCNode::setScaleX(float scaleX)
{
    m_fScaleX = scaleX;
    markTransformDirty();
}

void CCNode::setScaleY(float scaleY)
{
    m_fScaleY = scaleY;
    markTransformDirty();
}

void CCNode::setScale(float scale)
{
    m_fScaleX = m_fScaleY = scale;
    markTransformDirty();
}

float CCNode::getScale() const
{
    // A single value exists only while both axes agree; with different factors the caller has to
    // ask for each axis.
    CCAssert(m_fScaleX == m_fScaleY, "CCNode#scale: scaleX != scaleY; don't know which one to return");
    return m_fScaleX;
}

void CCNode::setRotation(float degrees)
{
    m_fRotationX = m_fRotationY = degrees;
    markTransformDirty();
}

void CCNode::setRotationX(float degrees)
{
    m_fRotationX = degrees;
    markTransformDirty();
}

void CCNode::setRotationY(float degrees)
{
    m_fRotationY = degrees;
    markTransformDirty();
}

float CCNode::getRotation() const
{
    CCAssert(m_fRotationX == m_fRotationY, "CCNode#rotation: rotationX != rotationY; don't know which one to return");
    return m_fRotationX;
}

void CCNode::setSkewX(float degrees)
{
    m_fSkewX = degrees;
    markTransformDirty();
}

void CCNode::setSkewY(float degrees)
{
    m_fSkewY = degrees;
    markTransformDirty();
}

void CCNode::setVertexZ(float z) { m_fVertexZ = z; }

void CCNode::setUserObject(CCObject* object) { m_pUserObject.reset(object); }

void CCNode::setShaderProgram(CCGLProgram* program) { m_pShaderProgram.reset(program); }

void CCNode::setGrid(CCGridBase* grid) { m_pGrid.reset(grid); }

CCCamera* CCNode::getCamera()
{
    // Made on first request, so nodes that never ask for a camera carry none and transform skips
    // that step.
    if (!m_pCamera) m_pCamera.adopt(new CCCamera());
    return m_pCamera;
}

// ---------------------------------------------------------------------------------------------------------------------
// Tree

void CCNode::addChild(CCNode* child) { addChild(child, child ? child->m_nZOrder : 0, child ? child->m_nTag : 0); }

// The null test only keeps the tag lookup from dereferencing a null child; the three-argument
// overload then asserts on it.
void CCNode::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child ? child->m_nTag : 0); }

// Puts a parentless child into the sorted array, and enters it at once if this node is already
// running. Otherwise the child waits for this node's own onEnter, which reaches it through the
// snapshot.
void CCNode::addChild(CCNode* child, int zOrder, int tag)
{
    CCAssert(child != nullptr, "Argument must be non-nil");
    CCAssert(child->m_pParent == nullptr, "child already added. It can't be added again");
    CCAssert(child != this, "a node cannot be its own child");
    if (!m_pChildren) {
        m_pChildren.adopt(new CCArray());
        m_pChildren->initWithCapacity(4);
    }
    insertChild(child, zOrder);
    child->m_nTag = tag;
    // The tag and parent are in place before onEnter runs, so the child's callbacks can already
    // find their parent or remove themselves from it.
    child->setParent(this);
    if (m_bRunning) {
        // A script handler of the child may remove it on enter: keep it alive until both calls are done, and do not
        // finish the entry of a child that has already left.
        child->retain();
        child->onEnter();
        if (child->m_pParent == this) child->onEnterTransitionDidFinish();
        child->release();
    }
}

// Places a child that is not in the array at the moment; addChild and reorderChild both see to
// that. The array must already exist.
void CCNode::insertChild(CCNode* child, int zOrder)
{
    child->m_nZOrder = zOrder;
    child->m_uOrderOfArrival = s_globalOrderOfArrival++;
    // Sorted by z, later arrivals after earlier ones of the same z.
    const std::vector<CCObject*>& data = m_pChildren->data();
    // Finds the first child with a greater z, which keeps the array sorted without a separate
    // sort. With children at z 0, 0 and 2, a new child of z 0 goes in at index 2, after its
    // equals.
    auto it = std::upper_bound(data.begin(), data.end(), zOrder,
                               [](int z, CCObject* o) { return z < static_cast<CCNode*>(o)->m_nZOrder; });
    m_pChildren->insertObject(child, static_cast<unsigned int>(it - data.begin()));
}

void CCNode::removeChild(CCNode* child) { removeChild(child, true); }

void CCNode::removeChild(CCNode* child, bool cleanup)
{
    // Passing a null pointer or a node that is not a child here is harmless and changes nothing.
    if (!child || !m_pChildren || !m_pChildren->containsObject(child)) return;
    detachChild(child, cleanup);
}

void CCNode::detachChild(CCNode* child, bool doCleanup)
{
    // The child may be freed by the removal, and its callbacks may remove it again: keep it alive until done.
    child->retain();
    // The exit calls come while the child is still attached, so its handlers can reach the parent.
    // If this node is not running, the child was not entered through it and gets no exit calls.
    if (m_bRunning) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup) child->cleanup();
    // A callback above may already have detached the child, or moved it to another parent; the
    // array and the parent pointer must then be left as they are.
    if (child->m_pParent == this) {
        child->setParent(nullptr);
        m_pChildren->removeObject(child);
    }
    child->release();
}

void CCNode::removeChildByTag(int tag, bool cleanup)
{
    CCAssert(tag != kCCNodeTagInvalid, "Invalid tag");
    // Only the first match in z order is removed; further children with the same tag stay.
    if (CCNode* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void CCNode::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void CCNode::removeAllChildrenWithCleanup(bool cleanup)
{
    if (!m_pChildren) return;
    ChildrenSnapshot snapshot(m_pChildren);
    for (CCNode* child : snapshot.nodes()) {
        // The callbacks of one child may remove a sibling that is still in the snapshot; such a
        // sibling is skipped.
        if (child->m_pParent == this) detachChild(child, cleanup);
    }
}

void CCNode::removeFromParent() { removeFromParentAndCleanup(true); }

void CCNode::removeFromParentAndCleanup(bool cleanup)
{
    // The parent may hold the last reference, so this node may be freed by the time the call
    // returns.
    if (m_pParent) m_pParent->removeChild(this, cleanup);
}

void CCNode::reorderChild(CCNode* child, int zOrder)
{
    CCAssert(child != nullptr, "Child must be non-nil");
    if (!m_pChildren || !m_pChildren->containsObject(child)) return;
    // The array's reference is dropped between removal and reinsertion; this one keeps the child
    // alive across the gap.
    child->retain();
    m_pChildren->removeObject(child);
    // The child goes behind its equals even when its z is unchanged: with A, B and C all at z 0,
    // reordering A to 0 gives B, C, A. It keeps its parent and gets no enter or exit calls.
    insertChild(child, zOrder);
    child->release();
}

void CCNode::setZOrder(int zOrder)
{
    // The parent's array has to stay sorted, so an attached node is moved through its parent.
    // Without a parent the value is just stored, and addChild(child) uses it later.
    if (m_pParent) m_pParent->reorderChild(this, zOrder);
    else m_nZOrder = zOrder;
}

CCNode* CCNode::getChildByTag(int tag) const
{
    CCAssert(tag != kCCNodeTagInvalid, "Invalid tag");
    if (!m_pChildren) return nullptr;
    for (CCObject* object : *m_pChildren) {
        CCNode* child = static_cast<CCNode*>(object);
        if (child->m_nTag == tag) return child;
    }
    return nullptr;
}

unsigned int CCNode::getChildrenCount() const { return m_pChildren ? m_pChildren->count() : 0; }

// ---------------------------------------------------------------------------------------------------------------------
// Running state

void CCNode::onEnter()
{
    // Set before the walk: a child added by a callback is not in the snapshot, and addChild enters
    // it because this flag is already true.
    m_bRunning = true;
    {
        ChildrenSnapshot snapshot(m_pChildren);
        for (CCNode* child : snapshot.nodes()) {
            if (child->m_pParent == this) child->onEnter();
        }
    }
    // The node's own timers and actions resume after its children have entered, and its script
    // handler hears of the entry last.
    resumeSchedulerAndActions();
    sendScriptEvent("enter");
}

void CCNode::onEnterTransitionDidFinish()
{
    {
        ChildrenSnapshot snapshot(m_pChildren);
        for (CCNode* child : snapshot.nodes()) {
            if (child->m_pParent == this) child->onEnterTransitionDidFinish();
        }
    }
    sendScriptEvent("enterTransitionFinish");
}

void CCNode::onExitTransitionDidStart()
{
    {
        ChildrenSnapshot snapshot(m_pChildren);
        for (CCNode* child : snapshot.nodes()) {
            if (child->m_pParent == this) child->onExitTransitionDidStart();
        }
    }
    sendScriptEvent("exitTransitionStart");
}

void CCNode::onExit()
{
    pauseSchedulerAndActions();
    // Cleared before the walk, so a child that a callback adds during the exit is not entered by
    // addChild.
    m_bRunning = false;
    {
        ChildrenSnapshot snapshot(m_pChildren);
        for (CCNode* child : snapshot.nodes()) {
            if (child->m_pParent == this) child->onExit();
        }
    }
    sendScriptEvent("exit");
}

void CCNode::cleanup()
{
    // The script hears of the cleanup first, while the actions and schedules are still there.
    // Stopping the actions matters for lifetime as well, since the action manager keeps a node
    // with actions alive.
    sendScriptEvent("cleanup");
    stopAllActions();
    unscheduleAllSelectors();
    ChildrenSnapshot snapshot(m_pChildren);
    for (CCNode* child : snapshot.nodes()) child->cleanup();
}

// ---------------------------------------------------------------------------------------------------------------------
// Script hooks

void CCNode::registerScriptHandler(int handler) { m_nScriptHandler.set(handler); }

void CCNode::unregisterScriptHandler() { m_nScriptHandler.reset(); }

void CCNode::scheduleUpdateWithPriorityLua(int handler, int priority)
{
    // Drops an earlier update entry so that the new priority is the one registered. It calls the
    // scheduler directly; unscheduleUpdate would also reset the script handler, which the next
    // line replaces anyway.
    m_pScheduler->unscheduleUpdateForTarget(this);
    m_nUpdateScriptHandler.set(handler);
    scheduleUpdateWithPriority(priority);
}

void CCNode::update(float dt)
{
    // Plain nodes do nothing per frame unless scheduleUpdateWithPriorityLua has given them a
    // handler.
    if (!m_nUpdateScriptHandler.isSet()) return;
    if (CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine()) {
        engine->executeSchedule(m_nUpdateScriptHandler.get(), dt);
    }
}

void CCNode::sendScriptEvent(const char* event)
{
    if (!m_nScriptHandler.isSet()) return;
    if (CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine()) {
        engine->executeNodeEvent(this, event);
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// Drawing

void CCNode::transform()
{
    CCMat4 m = CCMat4::fromAffine(nodeToParentTransform());
    // Element 14 of the column-major matrix is the z translation, which the 2D affine transform
    // cannot carry.
    m.m[14] = m_fVertexZ;
    ccglMultMatrix(m);
    // A node drawn through an active grid shows its camera when the grid's mesh is drawn instead.
    if (m_pCamera && m_pCamera->isDirty() && !(m_pGrid && m_pGrid->isActive())) {
        // Moves the origin to the anchor point so that the camera view is applied about it; the
        // opposite translation afterwards restores the node's own origin.
        ccglTranslatef(m_obAnchorPointInPoints.x, m_obAnchorPointInPoints.y, 0);
        m_pCamera->locate();
        ccglTranslatef(-m_obAnchorPointInPoints.x, -m_obAnchorPointInPoints.y, 0);
    }
}

// Quads of the batch wait only while nodes that join it follow each other: anything else that draws first has the
// batch drawn, and so does a node that does not join before it returns.
void CCNode::visitChild(CCNode* child)
{
    CCQuadBatch& batch = CCQuadBatch::shared();
    const bool joins = child->joinsQuadBatch();
    if (!joins) batch.flush();
    // The former state is put back after the visit, so a child's choice does not leak into what
    // its parent or next sibling draws.
    const bool wasOpen = batch.setOpen(joins);
    child->visit();
    batch.setOpen(wasOpen);
}

void CCNode::visit()
{
    if (!m_bVisible) return;
    CCQuadBatch& batch = CCQuadBatch::shared();
    // Joining needs both the caller's consent, given by visitChild through the open flag, and the
    // node's own. A node visited directly while the batch is closed therefore flushes around its
    // drawing.
    const bool joins = batch.isOpen() && joinsQuadBatch();
    if (!joins) batch.flush();
    // Matched by the pop at the end: transform multiplies into the current matrix, and siblings
    // must not inherit it.
    ccglPushMatrix();
    // The grid stays alive through the walk even if a draw replaces it.
    CCGridBase* grid = m_pGrid && m_pGrid->isActive() ? m_pGrid.get() : nullptr;
    if (grid) {
        grid->retain();
        grid->beforeDraw();
    }
    transform();
    // Shared by both loops. The first stops at the first child with z of 0 or more, relying on the
    // sorted array, and the second continues from there: with z values -2, -1, 0 and 3 it stops at
    // 2, the node draws itself, then the last two children follow.
    unsigned int i = 0;
    if (m_pChildren) {
        // Children draw from the array by index: a draw must not add or remove nodes.
        for (; i < m_pChildren->count(); ++i) {
            CCNode* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
            if (child->m_nZOrder >= 0) break;
            visitChild(child);
        }
    }
    // Children behind this node may have left quads waiting; they must reach the screen before the
    // node draws over them.
    if (!joins) batch.flush();
    const bool wasOpen = batch.setOpen(joins);
    draw();
    batch.setOpen(wasOpen);
    if (m_pChildren) {
        for (; i < m_pChildren->count(); ++i) visitChild(static_cast<CCNode*>(m_pChildren->objectAtIndex(i)));
    }
    // Waiting quads have to be drawn before the grid's afterDraw, or they would miss the pass that
    // the grid surrounds.
    if (!joins) batch.flush();
    if (grid) {
        grid->afterDraw(this);
        grid->release();
    }
    ccglPopMatrix();
}

// ---------------------------------------------------------------------------------------------------------------------
// Transforms

CCAffineTransform CCNode::nodeToParentTransform()
{
    // Returns the cached matrix until a setter marks it dirty. The inverse has its own flag,
    // cleared in parentToNodeTransform.
    if (!m_bTransformDirty) return m_sTransform;

    CCPoint translate = m_obPosition;
    // Cancels the anchor shift made at the end for an unscaled, unturned node. With anchor (50,
    // 25) and position (10, 20) the translation is (60, 45), and the final shift brings the node's
    // origin back to (10, 20).
    if (m_bIgnoreAnchorPointForPosition) translate += m_obAnchorPointInPoints;

    // Most moving nodes are not turned: their sines and cosines are not worth computing every frame.
    float cx = 1, sx = 0, cy = 1, sy = 0;
    if (m_fRotationX != 0 || m_fRotationY != 0) {
        // The sign change turns clockwise degrees into counterclockwise radians: at 90 degrees the
        // point (1, 0) maps to (0, -1), straight down with y pointing up. The Y angle turns the
        // node's x axis and the X angle its y axis, so unequal angles shear the node.
        float rx = -CC_DEGREES_TO_RADIANS(m_fRotationX), ry = -CC_DEGREES_TO_RADIANS(m_fRotationY);
        cx = std::cos(rx), sx = std::sin(rx), cy = std::cos(ry), sy = std::sin(ry);
    }
    // Rotation is clockwise in degrees, as on screen.
    CCAffineTransform t = CCAffineTransformMake(cy * m_fScaleX, sy * m_fScaleX, -sx * m_fScaleY, cx * m_fScaleY,
                                                translate.x, translate.y);
    if (m_fSkewX != 0 || m_fSkewY != 0) {
        CCAffineTransform skew = CCAffineTransformMake(1, std::tan(CC_DEGREES_TO_RADIANS(m_fSkewY)),
                                                       std::tan(CC_DEGREES_TO_RADIANS(m_fSkewX)), 1, 0, 0);
        // Skew comes first in the concatenation, so points are skewed in the node's own axes
        // before scaling and rotation. A skewX of 45 degrees alone takes (0, 1) to (1, 1).
        t = CCAffineTransformConcat(skew, t);
    }
    if (!m_obAnchorPointInPoints.equals(CCPointZero)) {
        // Applied to points before everything else, this puts the anchor at the origin, so that
        // scaling, skewing and rotation leave it fixed at the translation.
        t = CCAffineTransformTranslate(t, -m_obAnchorPointInPoints.x, -m_obAnchorPointInPoints.y);
    }
    m_sTransform = t;
    m_bTransformDirty = false;
    return m_sTransform;
}

CCAffineTransform CCNode::parentToNodeTransform()
{
    if (m_bInverseDirty) {
        // Going through nodeToParentTransform rebuilds a stale forward matrix before it is
        // inverted.
        m_sInverse = CCAffineTransformInvert(nodeToParentTransform());
        m_bInverseDirty = false;
    }
    return m_sInverse;
}

CCAffineTransform CCNode::nodeToWorldTransform()
{
    CCAffineTransform t = nodeToParentTransform();
    // Each step appends the parent's transform after the node's own; the order matters once a
    // parent is scaled or turned. The product is not cached, so each call walks up to the root,
    // and worldToNodeTransform adds an inversion to that.
    for (CCNode* p = m_pParent; p; p = p->m_pParent) t = CCAffineTransformConcat(t, p->nodeToParentTransform());
    return t;
}

CCAffineTransform CCNode::worldToNodeTransform() { return CCAffineTransformInvert(nodeToWorldTransform()); }

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint)
{
    return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint)
{
    return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpaceAR(const CCPoint& worldPoint)
{
    // Measures from the anchor point instead of the lower-left corner: with anchor (50, 25),
    // node-space point (60, 30) becomes (10, 5). convertToWorldSpaceAR adds the same offset before
    // converting.
    return convertToNodeSpace(worldPoint) - m_obAnchorPointInPoints;
}

CCPoint CCNode::convertToWorldSpaceAR(const CCPoint& nodePoint)
{
    return convertToWorldSpace(nodePoint + m_obAnchorPointInPoints);
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch) { return convertToNodeSpace(touch->getLocation()); }

CCPoint CCNode::convertTouchToNodeSpaceAR(CCTouch* touch) { return convertToNodeSpaceAR(touch->getLocation()); }

CCRect CCNode::boundingBox()
{
    // Covers this node's own content size in its parent's coordinates, without its children. The
    // result is axis-aligned: a 100x50 node turned by 90 degrees gives a box 50 wide and 100 high.
    CCRect rect(0, 0, m_obContentSize.width, m_obContentSize.height);
    return CCRectApplyAffineTransform(rect, nodeToParentTransform());
}

// ---------------------------------------------------------------------------------------------------------------------
// Scheduling

void CCNode::setScheduler(CCScheduler* scheduler)
{
    if (scheduler == m_pScheduler) return;
    // Existing schedules are dropped, not carried over, and this must happen while the old
    // scheduler is still known.
    m_pScheduler->unscheduleAllForTarget(this);
    m_pScheduler.reset(scheduler);
}

void CCNode::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void CCNode::scheduleUpdateWithPriority(int priority)
{
    // Scheduling before the node runs is allowed: the entry starts paused and onEnter resumes it.
    m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::unscheduleUpdate()
{
    // Also lets go of the Lua handler, so a later plain scheduleUpdate does not call it again.
    m_pScheduler->unscheduleUpdateForTarget(this);
    m_nUpdateScriptHandler.reset();
}

void CCNode::schedule(SEL_SCHEDULE selector) { schedule(selector, 0, kCCRepeatForever, 0); }

void CCNode::schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, kCCRepeatForever, 0); }

void CCNode::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    CCAssert(selector, "Argument must be non-nil");
    CCAssert(interval >= 0, "Argument must be positive");
    m_pScheduler->scheduleSelector(selector, this, interval, repeat, delay, !m_bRunning);
}

// A repeat count of 0 means a single call after the delay, as opposed to kCCRepeatForever.
void CCNode::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0, 0, delay); }

void CCNode::unschedule(SEL_SCHEDULE selector)
{
    if (selector) m_pScheduler->unscheduleSelector(selector, this);
}

void CCNode::unscheduleAllSelectors() { m_pScheduler->unscheduleAllForTarget(this); }

void CCNode::resumeSchedulerAndActions()
{
    m_pScheduler->resumeTarget(this);
    m_pActionManager->resumeTarget(this);
}

void CCNode::pauseSchedulerAndActions()
{
    m_pScheduler->pauseTarget(this);
    m_pActionManager->pauseTarget(this);
}

// ---------------------------------------------------------------------------------------------------------------------
// Actions

CCAction* CCNode::runAction(CCAction* action)
{
    if (!action) {
        CCLog("CCNode::runAction: the action is null");
        return nullptr;
    }
    // As with schedules, an action given to a node that is not running waits, paused, until
    // onEnter.
    m_pActionManager->addAction(action, this, !m_bRunning);
    return action;
}

void CCNode::stopAllActions() { m_pActionManager->removeAllActionsFromTarget(this); }

// Passes no target to the manager, unlike stopActionByTag, which limits its search to this node.
void CCNode::stopAction(CCAction* action) { m_pActionManager->removeAction(action); }

void CCNode::stopActionByTag(int tag)
{
    if (tag == kCCActionTagInvalid) return;
    m_pActionManager->removeActionByTag(static_cast<unsigned int>(tag), this);
}

CCAction* CCNode::getActionByTag(int tag)
{
    if (tag == kCCActionTagInvalid) return nullptr;
    return m_pActionManager->getActionByTag(static_cast<unsigned int>(tag), this);
}

unsigned int CCNode::numberOfRunningActions() { return m_pActionManager->numberOfRunningActionsInTarget(this); }

void CCNode::setActionManager(CCActionManager* actionManager)
{
    // A null manager is refused and the old one kept, because the action methods use the pointer
    // unchecked.
    if (!actionManager) {
        CCLog("CCNode::setActionManager: the action manager is null");
        return;
    }
    if (actionManager == m_pActionManager) return;
    // Running actions end here and do not move to the new manager. Done after the swap, the call
    // would reach the wrong manager and leave them running in the old one.
    m_pActionManager->removeAllActionsFromTarget(this);
    m_pActionManager.reset(actionManager);
}
