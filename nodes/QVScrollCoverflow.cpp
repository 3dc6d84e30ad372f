/*
 * Moves a row of items under the finger and resizes them by their distance from the middle of the
 * view. init stores the geometry and initData builds the container and the scroll view around it;
 * addItem then appends items to the container. A drag shifts the container and rescales the items
 * from their new places, and the end of a touch starts actions that centre the nearest one.
 * m_pItems keeps the items in the order they were added, whatever their z-order becomes.
 */
#include "nodes/QVScrollCoverflow.h"

#include <cmath>

#include "CCActionMove.h"
#include "CCActionTransform.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCLayer.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "ccMacros.h"

namespace {

const float kSnapDuration = 0.2f;
const int kFrontZOrder = 1000;
// A snapped container may rest a rounding error short of its goal, and plain truncation would then
// report the item before.
const float kIndexSlack = 5;  // points short of the next item that still count as reaching it

// Items nearer the middle draw in front: 1000 minus a tenth of the distance, truncated.
int zOrderAt(float distance) { return static_cast<int>(kFrontZOrder - static_cast<double>(distance) * 0.1); }

// Builds the row as T, so that the second class comes out as its own type from the same init.
template <class T>
T* makeCoverflow(const CCRect& viewBox, const CCSize& containerSize, float itemDistance, float itemScale)
{
    return ccCreate<T>([&](T* row) { return row->init(viewBox, containerSize, itemDistance, itemScale); });
}

}  // namespace

QVScrollCoverflow* QVScrollCoverflow::create(const CCRect& viewBox, const CCSize& containerSize, float itemDistance,
                                             float itemScale)
{
    return makeCoverflow<QVScrollCoverflow>(viewBox, containerSize, itemDistance, itemScale);
}

QVScrollCoverflow2* QVScrollCoverflow2::create(const CCRect& viewBox, const CCSize& containerSize, float itemDistance,
                                               float itemScale)
{
    return makeCoverflow<QVScrollCoverflow2>(viewBox, containerSize, itemDistance, itemScale);
}

QVScrollCoverflow::QVScrollCoverflow() = default;
QVScrollCoverflow::~QVScrollCoverflow() = default;

bool QVScrollCoverflow::init(const CCRect& rect, const CCSize& size, float distance, float scale)
{
    // Written as a negation so that NaN is refused too. The distance is a divisor in the scaling
    // and in getCurrentItemIndex.
    if (!(distance > 0)) {
        CCLog("QVScrollCoverflow: the item distance %g is not above 0", distance);
        return false;
    }
    if (!CCNode::init()) return false;
    m_viewBox = rect;
    m_viewPosition = rect.origin;
    m_viewSize = rect.size;
    m_containerSize = size;
    m_itemDistance = distance;
    m_itemScale = scale;
    // Runs last because it reads the view and container sizes stored above.
    initData();
    return true;
}

void QVScrollCoverflow::initData()
{
    m_screenSize = CCDirector::sharedDirector()->getWinSize();
    m_pItems.reset(CCArray::create());
    m_itemIndex = 0;
    // The place of item 0: the middle of the view while the container is unscrolled.
    m_offsetPosition = CCPoint(m_viewSize.width / 2, m_viewSize.height / 2);

    CCLayer* layer = CCLayer::create();
    layer->setAnchorPoint(CCPointZero);
    layer->setPosition(CCPointZero);
    layer->setContentSize(m_containerSize);
    m_pScrollLayer.reset(layer);

    // On a repeated call the old scroll view has to leave the children here, while m_pScrollView
    // still points to it.
    if (m_pScrollView) removeChild(m_pScrollView, true);
    m_pScrollView.reset(CCScrollView::create(m_viewSize, layer));
    m_pScrollView->setAnchorPoint(CCPointZero);
    m_pScrollView->setContentOffset(CCPointZero, false);
    // This node does the dragging itself; with its own touches on, the scroll view would move the
    // container as well.
    m_pScrollView->setTouchEnabled(false);
    m_pScrollView->setDelegate(this);
    m_pScrollView->setDirection(kCCScrollViewDirectionHorizontal);
    addChild(m_pScrollView, 1);
}

void QVScrollCoverflow::scrollViewDidScroll(CCScrollView*) {}

void QVScrollCoverflow::scrollViewDidZoom(CCScrollView*) {}

// m_pScrollView still holds the view after onExit has removed it from the children, so a null test
// alone would not notice that the row is gone.
bool QVScrollCoverflow::hasRow() const { return m_pScrollView && m_pScrollView->getParent() == this; }

float QVScrollCoverflow::offsetFromMiddle(CCNode* item) const
{
    // In a view 400 wide with the container at -50, an item at 300 gives 200 - 250 = -50: it is
    // right of the middle, and moving the container by -50 centres it.
    return m_viewSize.width / 2 - (item->getPositionX() + m_pScrollView->getContentOffset().x);
}

void QVScrollCoverflow::adjustItemScale(const CCPoint&)
{
    if (!hasRow()) return;
    for (CCObject* object : *m_pItems) {
        auto* item = static_cast<CCNode*>(object);
        float distance = std::fabs(offsetFromMiddle(item));
        // With an item distance of 100 and an item scale of 0.2, an item 50 points off the middle
        // gets scale 0.9 and z-order 995.
        item->setScale(1 - distance / m_itemDistance * m_itemScale);
        m_pScrollLayer->reorderChild(item, zOrderAt(distance));
    }
}

void QVScrollCoverflow::adjustScrollView(const CCPoint& delta)
{
    if (!hasRow()) return;
    m_pScrollView->unscheduleAllSelectors();
    m_pScrollView->setContentOffset(m_pScrollView->getContentOffset() + CCPoint(delta.x, 0), false);
}

// Works in two passes: the first finds the signed offset of the nearest item, the second animates
// the items towards the sizes they need once the container has moved by that offset.
void QVScrollCoverflow::adjusetEndScrollView()
{
    if (!hasRow() || m_pItems->count() == 0) return;
    float best = offsetFromMiddle(static_cast<CCNode*>(m_pItems->objectAtIndex(0)));
    for (CCObject* object : *m_pItems) {
        float e = offsetFromMiddle(static_cast<CCNode*>(object));
        if (std::fabs(e) < std::fabs(best)) best = e;
    }
    for (CCObject* object : *m_pItems) {
        auto* item = static_cast<CCNode*>(object);
        // The distance as it will be after the snap. With offsets -30 and 70, best is -30, so the
        // items end up 0 and 100 from the middle.
        float distance = std::fabs(offsetFromMiddle(item) - best);
        item->runAction(CCScaleTo::create(kSnapDuration, 1 - distance / m_itemDistance * m_itemScale));
        m_pScrollLayer->reorderChild(item, zOrderAt(distance));
    }
    // Lasts as long as the scaling above, so sizes and places arrive together.
    m_pScrollLayer->runAction(CCMoveBy::create(kSnapDuration, CCPoint(best, 0)));
}

void QVScrollCoverflow::addItem(CCNode* node, int zOrder, int tag)
{
    if (!node || !m_pItems) return;
    if (node->getParent()) {
        CCLog("QVScrollCoverflow: an item that already has a parent is not added");
        return;
    }
    node->setPosition(m_itemIndex * m_itemDistance + m_offsetPosition.x, m_offsetPosition.y);
    // The size adjustItemScale would give in an unscrolled row that starts in the middle: item 2
    // is two distances away and loses twice m_itemScale.
    node->setScale(1 - m_itemIndex * m_itemScale);
    m_pItems->addObject(node);
    m_pScrollLayer->addChild(node, zOrder, tag);
    ++m_itemIndex;
}

void QVScrollCoverflow::addItem(CCNode* node, int zOrder) { addItem(node, zOrder, 0); }

void QVScrollCoverflow::addItem(CCNode* node) { addItem(node, kFrontZOrder - m_itemIndex, 0); }

int QVScrollCoverflow::getCurrentItemIndex() const
{
    if (!m_pScrollLayer) return 0;
    // From the default start the first two terms cancel. With a distance of 100 and the container
    // at -200, reach is 205 and the index 2; at -190 it is 195 and the index still 1.
    float reach = m_viewSize.width / 2 - m_offsetPosition.x - m_pScrollLayer->getPositionX() + kIndexSlack;
    return static_cast<int>(reach / m_itemDistance);
}

int QVScrollCoverflow::itemViewEnd_callBack(CCNode*) const { return getCurrentItemIndex(); }

void QVScrollCoverflow::setOffsetPosition(const CCPoint& p)
{
    m_offsetPosition = p;
    // Counting starts again and ends at the number of items, so the next addItem continues behind
    // the last one. Before init only the point is stored, and initData replaces it.
    m_itemIndex = 0;
    if (!m_pItems) return;
    for (CCObject* object : *m_pItems) {
        static_cast<CCNode*>(object)->setPosition(m_itemIndex * m_itemDistance + p.x, p.y);
        ++m_itemIndex;
    }
    adjustItemScale(CCPointZero);
}

void QVScrollCoverflow::setScrollLayer(CCLayer* layer) { m_pScrollLayer.reset(layer); }

void QVScrollCoverflow::setItemDistance(float distance)
{
    if (!(distance > 0)) {
        CCLog("QVScrollCoverflow: the item distance %g is not above 0, it stays %g", distance, m_itemDistance);
        return;
    }
    m_itemDistance = distance;
}

void QVScrollCoverflow::onEnter()
{
    CCNode::onEnter();
    // Paired with removeDelegate in onExit; without that, touches would still arrive after the
    // node has left the stage.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

void QVScrollCoverflow::onExit()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    // Done before CCNode::onExit, so the scroll view gets its own exit during removal and is no
    // longer there when the base class passes the exit on to children.
    removeAllChildrenWithCleanup(true);
    CCNode::onExit();
}

bool QVScrollCoverflow::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void QVScrollCoverflow::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    // Only moves are filtered. A finger lifted outside the box still snaps the row, and steps made
    // outside are not caught up on return.
    if (!m_viewBox.containsPoint(touch->getLocation())) return;
    CCPoint delta = touch->getLocation() - touch->getPreviousLocation();
    adjustScrollView(delta);
    // Must follow the scroll, since the sizes are computed from the new container offset.
    adjustItemScale(delta);
}

void QVScrollCoverflow::ccTouchEnded(CCTouch*, CCEvent*) { adjusetEndScrollView(); }

void QVScrollCoverflow::ccTouchCancelled(CCTouch*, CCEvent*) { adjusetEndScrollView(); }
