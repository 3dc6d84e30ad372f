/*
 * Moves a container under the finger, by animation or by momentum, and draws it clipped to the
 * view. Touch handlers first offer the touch to the container's children; once none holds it,
 * beginDragging() and the move deltas drive the offset, and the release picks deceleration,
 * relocation or rest. Animations run as one tagged action on the container while a scheduled step
 * reports progress, and deceleration is a scheduled step of its own. Both watch m_dragging and
 * give way to a new drag. The offset limits depend on both sizes and the direction, so each of
 * those setters recomputes them.
 */
#include "widget/QVScrollView.h"

#include <cmath>

#include "CCActionComposite.h"
#include "CCActionEase.h"
#include "CCActionMove.h"
#include "CCCallFunc.h"
#include "CCDevice.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCTouch.h"
#include "widget/QVScriptArgs.h"
#include "CCAffineTransform.h"

namespace qvframework {
namespace widget {

namespace {

// The part of both rectangles; an empty rectangle when they do not meet.
CCRect overlap(const CCRect& a, const CCRect& b)
{
    // Spans of 0 to 100 and 80 to 200 give left 80, right 100 and width 20. Spans that lie apart
    // give a negative difference, which the clamp turns into 0.
    const float left = std::max(a.getMinX(), b.getMinX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    const float right = std::min(a.getMaxX(), b.getMaxX());
    const float top = std::min(a.getMaxY(), b.getMaxY());
    return CCRect(left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom));
}

}  // namespace

QVScrollView* QVScrollView::create(const CCSize& size)
{
    return ccCreate<QVScrollView>([&size](QVScrollView* view) { return view->initWithSize(size); });
}

// The container has to exist before init(), because setContentSize() reads its size for the
// limits. After addChild() the release drops the constructor's own reference, so the view's child
// list owns the container and m_container is a plain pointer to it.
QVScrollView::QVScrollView() : m_container(new QVScrollViewContainer())
{
    m_container->init();
    m_container->setAnchorPoint(CCPointZero);
    m_container->ignoreAnchorPointForPosition(true);
    m_container->setContentSize(kQVContainerDefaultSize);
    addChild(m_container);
    m_container->release();
}

bool QVScrollView::init()
{
    if (!QVLayout::init()) return false;
    setContentSize(kQVContainerDefaultSize);
    setAnchorPoint(kQVContainerDefaultAnchor);
    return true;
}

// The view's size goes first because setContainerSize() clamps against it. Both sizes then match,
// so the valid range is the single point (0, 0).
bool QVScrollView::initWithSize(const CCSize& size)
{
    if (!init()) return false;
    setContentSize(size);
    setContainerSize(size);
    m_container->setPosition(CCPointZero);
    updateLimitOffset();
    return true;
}

// Only the limits follow the new size; the container is neither resized nor moved here.
void QVScrollView::setContentSize(const CCSize& size)
{
    QVLayout::setContentSize(size);
    updateLimitOffset();
}

// Widening to the view keeps the min offset at or below 0. For a 320x480 view, a request of
// 200x1000 becomes 320x1000 and the min offset (0, -520).
void QVScrollView::setContainerSize(CCSize size)
{
    const CCSize& view = getContentSize();
    size.width = std::max(size.width, view.width);
    size.height = std::max(size.height, view.height);
    m_container->setContentSize(size);
    updateLimitOffset();
}

void QVScrollView::setDirection(CScrollViewDirection direction)
{
    m_direction = direction;
    updateLimitOffset();
}

void QVScrollView::updateLimitOffset()
{
    const CCSize& view = getContentSize();
    const CCSize& container = m_container->getContentSize();
    m_maxOffset = CCPointZero;
    m_minOffset = CCPoint(view.width - container.width, view.height - container.height);
    // With min and max both 0 on the cross axis, validateOffset() pins that axis to 0.
    if (m_direction == eScrollViewDirectionHorizontal) m_minOffset.y = 0;
    if (m_direction == eScrollViewDirectionVertical) m_minOffset.x = 0;
}

void QVScrollView::stackInContainer(CCNode* node, const CCPoint& position)
{
    if (node->getParent()) return;
    node->setAnchorPoint(CCPointZero);
    node->setPosition(position);
    m_container->addChild(node);
}

// The content's top edge sits at offset plus height. If the height grows from 1000 to 1200 at
// offset -300, the new offset is -500 and the top stays at 700.
void QVScrollView::keepTopInPlace(float heightBefore)
{
    setContentOffset(getContentOffset() - CCPoint(0, getContainerSize().height - heightBefore));
    relocateContainer();
}

// Clamps in place. With a range of -520 to 0, y = 30 becomes 0 and y = -600 becomes -520, both
// returning true, while -100 stays and returns false.
bool QVScrollView::validateOffset(CCPoint& offset) const
{
    const CCPoint before = offset;
    offset.x = std::min(std::max(offset.x, m_minOffset.x), m_maxOffset.x);
    offset.y = std::min(std::max(offset.y, m_minOffset.y), m_maxOffset.y);
    return !offset.equals(before);
}

// The subclass hook runs before the script handler, so a subclass has dealt with the new offset by
// the time user code sees it.
void QVScrollView::scrolled()
{
    onScrolling();
    executeScrollingHandler(this);
}

void QVScrollView::setContentOffset(CCPoint offset)
{
    if (!m_bounceable) validateOffset(offset);
    // An offset set outright ends a running animation, its per-frame step included.
    m_container->stopActionByTag(kAnimationTag);
    if (m_animatedScrolling) {
        // Going through stoppedAnimatedScroll() instead would report the old position before the
        // container has moved.
        unschedule(schedule_selector(QVScrollView::performedAnimatedScrolling));
        m_animatedScrolling = false;
    }
    m_container->setPosition(offset);
    scrolled();
}

// Leaves a running animation alone, unlike setContentOffset(), and accepts points out of range;
// deceleration uses it to overshoot an end.
void QVScrollView::setContentOffsetWithoutCheck(const CCPoint& offset)
{
    m_container->setPosition(offset);
    scrolled();
}

void QVScrollView::setContentOffsetInDuration(CCPoint offset, float seconds)
{
    if (!m_bounceable) validateOffset(offset);
    setContentOffsetInDurationWithoutCheck(offset, seconds);
}

void QVScrollView::setContentOffsetEaseIn(CCPoint offset, float seconds, float rate)
{
    if (!m_bounceable) validateOffset(offset);
    setContentOffsetEaseInWithoutCheck(offset, seconds, rate);
}

void QVScrollView::setContentOffsetInDurationWithoutCheck(const CCPoint& offset, float seconds)
{
    runOffsetAction(CCMoveTo::create(seconds, offset));
}

void QVScrollView::setContentOffsetEaseInWithoutCheck(const CCPoint& offset, float seconds, float rate)
{
    runOffsetAction(CCEaseIn::create(CCMoveTo::create(seconds, offset), rate));
}

// The tag sits on the whole sequence, so stopping it by tag also drops the closing callback. Code
// that stops an animation early therefore has to call stoppedAnimatedScroll() or clear the state
// itself.
void QVScrollView::runOffsetAction(CCActionInterval* action)
{
    m_container->stopActionByTag(kAnimationTag);
    CCAction* sequence = CCSequence::createWithTwoActions(
        action, CCCallFunc::create(this, callfunc_selector(QVScrollView::stoppedAnimatedScroll)));
    sequence->setTag(kAnimationTag);
    m_container->runAction(sequence);
    perpareAnimatedScroll();
}

// CCEaseIn raises the elapsed fraction to the rate, so a rate of 0.5 starts fast and slows down:
// after a quarter of the time, 0.05 s, half the way is done.
void QVScrollView::relocateContainerWithoutCheck(const CCPoint& offset)
{
    setContentOffsetEaseInWithoutCheck(offset, kRelocateSeconds, kRelocateRate);
}

void QVScrollView::relocateContainer()
{
    CCPoint offset = getContentOffset();
    if (validateOffset(offset)) relocateContainerWithoutCheck(offset);
}

void QVScrollView::setContentOffsetToTop()
{
    if (m_direction != eScrollViewDirectionVertical) return;
    // Lines up the two top edges: a view of 480 over a container of 1000 gives y = -520.
    setContentOffset(CCPoint(0, getContentSize().height - getContainerSize().height));
}

void QVScrollView::setContentOffsetToTopInDuration(float seconds)
{
    if (m_direction != eScrollViewDirectionVertical) return;
    setContentOffsetInDuration(CCPoint(0, getContentSize().height - getContainerSize().height), seconds);
}

void QVScrollView::setContentOffsetToTopEaseIn(float seconds, float rate)
{
    if (m_direction != eScrollViewDirectionVertical) return;
    setContentOffsetEaseIn(CCPoint(0, getContentSize().height - getContainerSize().height), seconds, rate);
}

void QVScrollView::setContentOffsetToBottom()
{
    if (m_direction == eScrollViewDirectionVertical) setContentOffset(m_maxOffset);
}

void QVScrollView::setContentOffsetToLeft()
{
    // Offset 0 lines up the left edges; the min offset, such as 320 - 900 = -580, lines up the
    // right ones.
    if (m_direction == eScrollViewDirectionHorizontal) setContentOffset(m_maxOffset);
}

void QVScrollView::setContentOffsetToRight()
{
    if (m_direction == eScrollViewDirectionHorizontal) setContentOffset(m_minOffset);
}

void QVScrollView::stopContainerAnimation()
{
    m_container->stopActionByTag(kAnimationTag);
    stoppedAnimatedScroll();
}

void QVScrollView::perpareAnimatedScroll()
{
    // An animation that replaces a running one finds the flag set and keeps the step already
    // scheduled.
    if (m_animatedScrolling) return;
    m_animatedScrolling = true;
    schedule(schedule_selector(QVScrollView::performedAnimatedScrolling));
}

// Reached from the sequence's callback and from code that stops the action; the flag makes a
// second call harmless. The last scrolled() reports the resting position, which the unscheduled
// step no longer would.
void QVScrollView::stoppedAnimatedScroll()
{
    if (!m_animatedScrolling) return;
    unschedule(schedule_selector(QVScrollView::performedAnimatedScrolling));
    m_animatedScrolling = false;
    scrolled();
}

// The action moves the container; this step only reports the move, or ends the animation when a
// drag has begun.
void QVScrollView::performedAnimatedScrolling(float)
{
    if (m_dragging) {
        m_container->stopActionByTag(kAnimationTag);
        stoppedAnimatedScroll();
        return;
    }
    scrolled();
}

void QVScrollView::perpareDeaccelerateScroll()
{
    if (m_decelerating || !m_deaccelerateable) return;
    m_decelerating = true;
    schedule(schedule_selector(QVScrollView::performedDeaccelerateScrolling));
}

void QVScrollView::stoppedDeaccelerateScroll()
{
    if (!m_decelerating) return;
    unschedule(schedule_selector(QVScrollView::performedDeaccelerateScrolling));
    m_decelerating = false;
}

// At 60 frames a second, a speed of 1200 moves 20 points, then drops to 1200 * 0.955 - 33.3, about
// 1113. The speed carries no sign; the direction comes from the last drag delta. flickSpeed()
// rejects two-axis views, so what is not horizontal here is vertical.
void QVScrollView::performedDeaccelerateScrolling(float dt)
{
    if (m_dragging) {
        stoppedDeaccelerateScroll();
        return;
    }
    const bool horizontal = m_direction == eScrollViewDirectionHorizontal;
    float step = dt * m_deaccelerateSpeed;
    if ((horizontal ? m_scrollDistance.x : m_scrollDistance.y) < 0) step = -step;
    const CCPoint next = getContentOffset() + (horizontal ? CCPoint(step, 0) : CCPoint(0, step));
    CCPoint clamped = next;
    const bool out = validateOffset(clamped);
    if (out && !m_bounceable) {
        setContentOffsetWithoutCheck(clamped);
        stoppedDeaccelerateScroll();
        return;
    }
    setContentOffsetWithoutCheck(next);
    // Past an end the cap replaces the damping: from 400, losing 2000 a second, the overshoot runs
    // out within about 0.2 s.
    m_deaccelerateSpeed = out ? std::min(m_deaccelerateSpeed, kOutOfRangeSpeed) : m_deaccelerateSpeed * kFrameDamping;
    m_deaccelerateSpeed -= kDeceleration * dt;
    if (m_deaccelerateSpeed > 0) return;
    stoppedDeaccelerateScroll();
    // The clamped point is the nearest one in range, so the container returns to the end it
    // overshot.
    if (out) relocateContainerWithoutCheck(clamped);
    else onDeaccelerateScrollEnded();
}

// The view's space does not move with the container, so the difference between two points is the
// finger's travel alone.
CCPoint QVScrollView::locationOf(CCTouch* touch) { return convertToNodeSpace(touch->getLocation()); }

// Without a GL view the scale counts as 1. At scale 2 and 320 DPI, 7 points are 14 pixels or
// 0.04375 inches, just the takeover distance.
float QVScrollView::pointsToInches(float points)
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    const float scale = view ? (view->getScaleX() + view->getScaleY()) / 2 : 1;
    return points * scale / static_cast<float>(CCDevice::getDPI());
}

// Both reference points restart at the finger, so the first delta after a takeover is zero and the
// content does not jump. Momentum and animation end here, leaving the container to the finger.
void QVScrollView::beginDragging(const CCPoint& point)
{
    m_touchBeganPoint = m_lastMovePoint = point;
    m_dragging = true;
    stoppedDeaccelerateScroll();
    m_container->stopActionByTag(kAnimationTag);
    stoppedAnimatedScroll();
}

QVWidgetTouchModel QVScrollView::onTouchBegan(CCTouch* touch)
{
    executeTouchLifeHandler(this, kTouchLifeBegan, touch);
    const CCPoint point = locationOf(touch);
    select(nullptr, eWidgetTouchNone);
    if (m_container->boundingBox().containsPoint(point)) {
        QVRetainGuard alive(m_container);
        const QVWidgetTouchModel model = m_container->executeTouchBeganHandler(touch);
        if (model != eWidgetTouchNone) select(m_container, model);
    }
    // Kept even when a child takes the touch, since the takeover distance is measured from it.
    m_touchBeganPoint = point;
    if (!m_selectedWidget && m_dragable) beginDragging(point);
    return eWidgetTouchSustained;
}

void QVScrollView::onTouchMoved(CCTouch* touch, float duration)
{
    QVRetainGuard alive(this);
    executeTouchLifeHandler(this, kTouchLifeMoved, touch);
    const CCPoint point = locationOf(touch);
    if (m_selectedWidget) {
        if (m_selectedModel == eWidgetTouchTransient && !m_touchMoved) {
            if (std::fabs(pointsToInches(m_touchBeganPoint.getDistance(point))) < kTakeoverInches) {
                m_container->executeTouchMovedHandler(touch, duration);
                return;
            }
            m_touchMoved = true;
            // Once interrupted, the container skips the block below and the same move event starts
            // the drag.
            m_container->interruptTouch(touch, duration);
        }
        if (!m_container->isTouchInterrupted()) {
            m_container->executeTouchMovedHandler(touch, duration);
            // A child that interrupted only its own touch gives it up as well as one that cascaded.
            if (!m_container->holdsTouch()) m_container->interruptTouch(touch, duration);
            if (!m_container->isTouchInterrupted()) return;
        }
    }
    if (!m_dragging) beginDragging(point);
    if (!m_dragable) return;
    // The delta outlives the drag, as its sign steers the deceleration. On a vertical view, a move
    // from (100, 200) to (104, 212) leaves (0, 12).
    m_scrollDistance = point - m_lastMovePoint;
    m_lastMovePoint = point;
    if (m_direction == eScrollViewDirectionHorizontal) m_scrollDistance.y = 0;
    if (m_direction == eScrollViewDirectionVertical) m_scrollDistance.x = 0;
    setContentOffset(getContentOffset() + m_scrollDistance);
}

// A drag of 60 points in 0.1 s gives 600 points/s; the same drag in 0.3 s gives 0, being over the
// time limit.
float QVScrollView::flickSpeed(const CCPoint& end, float duration) const
{
    // A release in the same frame as the press has no duration to measure a speed with: it is no flick.
    if (!m_deaccelerateable || m_direction == eScrollViewDirectionBoth) return 0;
    if (!(duration > 0) || duration >= kFlickSeconds) return 0;
    const bool horizontal = m_direction == eScrollViewDirectionHorizontal;
    const float distance = horizontal ? m_touchBeganPoint.x - end.x : m_touchBeganPoint.y - end.y;
    return std::fabs(distance) / duration;
}

void QVScrollView::onTouchEnded(CCTouch* touch, float duration)
{
    QVRetainGuard alive(this);
    executeTouchLifeHandler(this, kTouchLifeEnded, touch);
    // A child that still holds the touch gets the release, and the view does not scroll.
    if (m_selectedWidget && !m_touchMoved && !m_container->isTouchInterrupted()) {
        m_container->executeTouchEndedHandler(touch, duration);
        endTouch();
        return;
    }
    if (m_dragable) {
        const float speed = flickSpeed(locationOf(touch), duration);
        if (speed > 0) {
            m_deaccelerateSpeed = speed;
            perpareDeaccelerateScroll();
        } else {
            CCPoint offset = getContentOffset();
            if (validateOffset(offset)) relocateContainerWithoutCheck(offset);
            else onDraggingScrollEnded();
        }
    }
    // Clears m_dragging before the first deceleration step, which would otherwise stop at once.
    endTouch();
}

void QVScrollView::onTouchCancelled(CCTouch* touch, float duration)
{
    QVRetainGuard alive(this);
    executeTouchLifeHandler(this, kTouchLifeCancelled, touch);
    if (m_selectedWidget && !m_container->isTouchInterrupted()) m_container->executeTouchCancelledHandler(touch, duration);
    endTouch();
}

void QVScrollView::endTouch()
{
    m_touchMoved = false;
    m_dragging = false;
    select(nullptr, eWidgetTouchNone);
}

// Stopping the action skips its callback, so the animation state is cleared by hand.
void QVScrollView::onExit()
{
    m_container->stopActionByTag(kAnimationTag);
    stoppedAnimatedScroll();
    stoppedDeaccelerateScroll();
    QVLayout::onExit();
}

void QVScrollView::visit()
{
    if (!isVisible()) return;
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    const CCSize& size = getContentSize();
    // The transform yields an upright bounding rectangle, so a rotated view clips to its bounds on
    // screen.
    CCRect clip = CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height), nodeToWorldTransform());
    const bool wasClipping = view->isScissorEnabled();
    const CCRect outer = wasClipping ? view->getScissorRect() : CCRectZero;
    // An outer clip of x 0 to 200 and a view at 150 to 300 leave 150 to 200, so a nested view
    // cannot draw outside its parent's clip.
    if (wasClipping) clip = overlap(clip, outer);
    glEnable(GL_SCISSOR_TEST);
    view->setScissorInPoints(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
    QVLayout::visit();
    // Puts back the earlier clipping; otherwise nodes drawn later would be cut to this view.
    if (wasClipping) view->setScissorInPoints(outer.origin.x, outer.origin.y, outer.size.width, outer.size.height);
    else glDisable(GL_SCISSOR_TEST);
}

}  // namespace widget
}  // namespace qvframework
