/*
 * Turns touches into moves and scale changes of one node. The number of held touches chooses the
 * gesture: one scrolls, two or more pinch with the first two. While a scroll runs, a scheduled
 * clock stamps samples into a ring buffer, from which the release works out the fling. Position
 * targets computed here pass through boundPos, which depends on the node's current scale, so a
 * scale change has to come before the position is set. The scale action at the end calls back into
 * centerOnPoint on each step. initWithNode must succeed before anything else is called, as the
 * other methods use the node and the touch list.
 */
#include "nodes/QVZoomController.h"

#include <sys/time.h>

#include <cmath>

#include "CCActionEase.h"
#include "CCActionMove.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "ccMacros.h"

namespace {

const float kMaxSampleGap = 0.25f;        // seconds between samples beyond which the speed estimate stops
const float kMaxTurn = 0.1f;              // half the distance of two unit vectors beyond which it stops
const int kTurnCheckFrom = 4;             // samples before the turn check applies
const int kMinFlingSamples = 4;
const float kMinFlingLengthSq = 25;       // a fling shorter than 5 points is not run
const float kFlingEaseRate = 3;
// Both ends count. Touch-downs 50 ms apart or less, such as two fingers landing almost together,
// are no double tap.
const long long kDoubleTapMin = 51, kDoubleTapMax = 299;  // milliseconds between two touch-downs

void setCorners(const CCRect& rect, CCPoint& bottomLeft, CCPoint& topRight)
{
    bottomLeft = rect.origin;
    topRight = rect.origin + CCPoint(rect.size.width, rect.size.height);
}

CCRect rectBetween(const CCPoint& bottomLeft, const CCPoint& topRight)
{
    return CCRect(bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y);
}

}  // namespace

QVZoomController* QVZoomController::controllerWithNode(CCNode* node)
{
    return ccCreate<QVZoomController>([&](QVZoomController* controller) { return controller->initWithNode(node); });
}

QVZoomController::QVZoomController() = default;
QVZoomController::~QVZoomController() = default;

bool QVZoomController::initWithNode(CCNode* node)
{
    if (!node || !CCLayer::init()) return false;
    m_pTouches.reset(CCArray::create());
    m_pNode = node;
    // The content and window sizes are read once, here. If either changes later, the rectangles
    // have to be set again.
    setBoundingRect(CCRect(0, 0, node->getContentSize().width, node->getContentSize().height));
    CCSize window = CCDirector::sharedDirector()->getWinSize();
    setWindowRect(CCRect(0, 0, window.width, window.height));
    return true;
}

void QVZoomController::enableWithTouchPriority(int priority, bool)
{
    touchPriority = priority;
    // A registered layer has its touch flag set already, so setting it again would not apply the
    // new priority; the delegate is removed and added instead. Otherwise the flag is enough, and
    // the layer registers when it runs.
    if (isTouchEnabled() && isRunning()) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        registerWithTouchDispatcher();
    } else {
        setTouchEnabled(true);
    }
}

void QVZoomController::disable()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    // With the flag cleared, a later enableWithTouchPriority takes its setTouchEnabled branch and
    // registers again.
    m_bTouchEnabled = false;
    forgetGesture();
}

void QVZoomController::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addStandardDelegate(this, touchPriority);
}

void QVZoomController::onExit()
{
    forgetGesture();
    CCLayer::onExit();
}

void QVZoomController::forgetGesture()
{
    // A finger left in the list would make the next single touch count as the second one and start
    // a pinch.
    m_pTouches->removeAllObjects();
    unschedule(schedule_selector(QVZoomController::updateTime));
}

void QVZoomController::setBoundingRect(const CCRect& rect) { setCorners(rect, m_boundBottomLeft, m_boundTopRight); }

CCRect QVZoomController::getBoundingRect() const { return rectBetween(m_boundBottomLeft, m_boundTopRight); }

void QVZoomController::setWindowRect(const CCRect& rect) { setCorners(rect, m_windowBottomLeft, m_windowTopRight); }

CCRect QVZoomController::getWindowRect() const { return rectBetween(m_windowBottomLeft, m_windowTopRight); }

float QVZoomController::getOptimalZoomOutLimit() const
{
    float w = m_boundTopRight.x - m_boundBottomLeft.x, h = m_boundTopRight.y - m_boundBottomLeft.y;
    // The larger ratio wins. A 2000 x 1000 bounding rectangle and a 1000 x 800 window give 0.5 and
    // 0.8, so 0.8: at 0.5 the height would cover only 500 of 800. A side of zero length counts as
    // ratio 1.
    float c = w == 0 ? 1 : (m_windowTopRight.x - m_windowBottomLeft.x) / w;
    float d = h == 0 ? 1 : (m_windowTopRight.y - m_windowBottomLeft.y) / h;
    return c > d ? c : d;
}

// Scaling about the anchor shifts the content; the upper bound is tested first, so where the node is smaller than
// the window (the bounds cross) a position above BL goes to BL and any other to -TR.
CCPoint QVZoomController::boundPos(CCPoint p) const
{
    float sx = m_pNode->getScaleX(), sy = m_pNode->getScaleY();
    const CCSize& size = m_pNode->getContentSize();
    const CCPoint& anchor = m_pNode->getAnchorPoint();
    // Example along x: content and bounds 1000 wide, window 480, anchor 0.5. At scale 1 the shift
    // is 0 and x stays within -520 to 0. At scale 0.8 the shift is 100, tr is 800 - 480 + 100 =
    // 420 and bl is -100, so x stays within -420 to -100.
    CCPoint shift(size.width * anchor.x * (1 - sx), size.height * anchor.y * (1 - sy));
    CCPoint tr(m_boundTopRight.x * sx - m_windowTopRight.x + shift.x, m_boundTopRight.y * sy - m_windowTopRight.y + shift.y);
    CCPoint bl(m_boundBottomLeft.x * sx + m_windowBottomLeft.x - shift.x,
               m_boundBottomLeft.y * sy + m_windowBottomLeft.y - shift.y);
    if (p.x > bl.x) p.x = bl.x;
    else if (p.x < -tr.x) p.x = -tr.x;
    if (p.y > bl.y) p.y = bl.y;
    else if (p.y < -tr.y) p.y = -tr.y;
    return p;
}

void QVZoomController::updatePosition(const CCPoint& position) { m_pNode->setPosition(boundPos(position)); }

CCPoint QVZoomController::windowCentreInNodeSpace() const
{
    CCPoint centre = (m_windowTopRight + m_windowBottomLeft) * 0.5f;
    CCNode* parent = m_pNode->getParent();
    // convertToNodeSpace expects world coordinates, while the window rectangle is in the parent's.
    // Without a parent the two are taken as the same.
    return m_pNode->convertToNodeSpace(parent ? parent->convertToWorldSpace(centre) : centre);
}

void QVZoomController::centerOnPoint(const CCPoint& point) { centerOnPoint(point, 1.0f); }

// The gap is measured in the node's coordinates and scaled into its parent's, so a full step centres the point at
// any scale (unscaled, a full step at scale 0.5 would throw the point as far past the middle as it was short of it).
CCPoint QVZoomController::centringStep(const CCPoint& point) const
{
    CCPoint gap = windowCentreInNodeSpace() - point;
    return CCPoint(gap.x * m_pNode->getScaleX(), gap.y * m_pNode->getScaleY());
}

void QVZoomController::centerOnPoint(const CCPoint& point, float damping)
{
    // A point 100 node units from the middle, at scale 0.5 and damping 0.4, moves the node by 100
    // x 0.5 x 0.4 = 20 units of its parent.
    updatePosition(m_pNode->getPosition() + centringStep(point) * damping);
}

void QVZoomController::centerOnPoint(const CCPoint& point, float duration, float rate)
{
    // The target is worked out once, from the scale at the start; a scale change during the move
    // does not alter it.
    CCPoint target = boundPos(m_pNode->getPosition() + centringStep(point));
    m_pNode->runAction(CCEaseOut::create(CCMoveTo::create(duration, target), rate));
}

void QVZoomController::zoomOnPoint(const CCPoint& point, float duration, float scale)
{
    m_pNode->runAction(QVZoomControllerScale::actionWithDuration(duration, scale, this, point));
}

void QVZoomController::zoomInOnPoint(const CCPoint& point, float duration) { zoomOnPoint(point, duration, zoomInLimit); }

void QVZoomController::zoomOutOnPoint(const CCPoint& point, float duration)
{
    zoomOnPoint(point, duration, zoomOutLimit);
}

void QVZoomController::updateTime(float dt) { m_elapsed += dt; }

void QVZoomController::recordScrollPoint(CCTouch* touch)
{
    CCPoint location = CCDirector::sharedDirector()->convertToGL(touch->getLocationInView());
    // The count keeps growing and its remainder picks the slot, so the 13th sample replaces the
    // first. Screen coordinates are kept because node coordinates would shift as the node follows
    // the finger.
    m_history[m_historyCount % kQVZoomControllerHistoryCount] = {m_elapsed, location};
    ++m_historyCount;
}

void QVZoomController::setHistory(int count, const CCPanZoomTimePointStamp* samples)
{
    m_historyCount = 0;
    for (int i = 0; i < count; ++i) m_history[m_historyCount++ % kQVZoomControllerHistoryCount] = samples[i];
}

// The sum of (newer - older) x dt over the recent pairs, divided by their count: multiplied by the gap, not divided,
// which is what swipeVelocityMultiplier is tuned for.
CCPoint QVZoomController::getHistoricSpeed() const
{
    CCPoint sum;
    int pairs = 0;
    const CCPanZoomTimePointStamp* newer = nullptr;
    for (int i = 0; i < m_historyCount && i < kQVZoomControllerHistoryCount; ++i) {
        // Walks from the newest sample back: with 14 recorded, i = 0 reads slot 13 % 12 = 1. The
        // loop stops after 12, when the ring is used up.
        const CCPanZoomTimePointStamp& sample = m_history[(m_historyCount - i - 1) % kQVZoomControllerHistoryCount];
        if (newer) {
            float dt = newer->time - sample.time;
            // Samples from before a pause are left out. If the finger rested before the release,
            // the first gap already ends the loop and the speed is zero.
            if (dt > kMaxSampleGap) break;
            // Half the distance of two unit vectors is the sine of half their angle, so 0.1 means
            // about 11.5 degrees. The angle is between the two positions as seen from the screen's
            // origin, not between two moves.
            if (i >= kTurnCheckFrom && (newer->pt.normalize() - sample.pt.normalize()).getLength() * 0.5f > kMaxTurn) {
                break;
            }
            // 10 points in 0.02 s add 0.2; an average of 0.2 times the default multiplier 400
            // gives a fling of 80 points at scale 1. Two samples with the same time add nothing
            // but still count as a pair.
            sum += (newer->pt - sample.pt) * dt;
            ++pairs;
        }
        newer = &sample;
    }
    return pairs ? sum / static_cast<float>(pairs) : CCPointZero;
}

void QVZoomController::beginScroll(const CCPoint& point)
{
    m_elapsed = 0;
    m_historyCount = 0;
    m_firstTouch = point;
    // Interval 0 runs updateTime once per frame, so sample times advance in whole frames.
    schedule(schedule_selector(QVZoomController::updateTime), 0);
}

void QVZoomController::moveScroll(const CCPoint& point)
{
    // m_firstTouch stays fixed in node coordinates while the finger's node position changes as the
    // node moves, so the gap shrinks as the node catches up. The scale turns it into the parent's
    // units.
    CCPoint step = (point - m_firstTouch) * scrollDamping * m_pNode->getScaleX();
    updatePosition(m_pNode->getPosition() + step);
}

void QVZoomController::endScroll(const CCPoint&)
{
    unschedule(schedule_selector(QVZoomController::updateTime));
    // The release is recorded before this call, so three moves and a release are enough for a
    // fling.
    if (m_historyCount < kMinFlingSamples) return;
    CCPoint fling = getHistoricSpeed() * swipeVelocityMultiplier * m_pNode->getScaleX();
    if (fling.getLengthSq() <= kMinFlingLengthSq) return;
    // Bounding the target first lets the ease-out slow down towards the edge instead of being cut
    // off there.
    CCPoint target = boundPos(m_pNode->getPosition() + fling);
    CCAction* action = CCEaseOut::create(CCMoveTo::create(scrollDuration, target), kFlingEaseRate);
    // The previous fling is stopped first, or two moves would set the node's position in turn. The
    // reference keeps the old action valid for this call even after it has finished.
    if (m_pScrollAction) m_pNode->stopAction(m_pScrollAction);
    m_pNode->runAction(action);
    m_pScrollAction.reset(action);
}

void QVZoomController::beginZoom(const CCPoint& a, const CCPoint& b)
{
    m_firstLength = a.getDistance(b);
    m_oldScale = m_pNode->getScaleX();
    // The field that holds a scroll's grab point now holds the pinch centre, so going back to one
    // finger needs a new beginScroll.
    m_firstTouch = viewToNodeSpace((a + b) * 0.5f);
}

void QVZoomController::moveZoom(const CCPoint& a, const CCPoint& b)
{
    float change = a.getDistance(b) - m_firstLength;
    if (std::fabs(change) < pinchDistanceThreshold) return;
    // The scale is measured from the start of the pinch, not from the last move, so steps do not
    // add up. With the defaults, fingers 100 points further apart from scale 0.5 give 100 x 0.002
    // x 0.9 + 0.5 = 0.68.
    float scale = change * zoomRate * pinchDamping + m_oldScale;
    if (scale > zoomInLimit) scale = zoomInLimit;
    else if (scale < zoomOutLimit) scale = zoomOutLimit;
    m_pNode->setScale(scale);
    if (centerOnPinch) centerOnPoint(m_firstTouch, scrollDamping);
    else updatePosition(m_pNode->getPosition());
}

void QVZoomController::endZoom(const CCPoint&, const CCPoint&) {}

void QVZoomController::handleDoubleTapAt(const CCPoint& point)
{
    // With the default limits the middle is 0.75: a node at 0.6 zooms in to 1, one at 0.75 or more
    // zooms out to 0.5.
    if (m_pNode->getScaleX() < (zoomInLimit + zoomOutLimit) * 0.5f) zoomInOnPoint(point, doubleTapZoomDuration);
    else zoomOutOnPoint(point, doubleTapZoomDuration);
}

long long QVZoomController::currentMilliseconds() const
{
    timeval now;
    gettimeofday(&now, nullptr);
    // The cast comes before the multiplication, which could overflow where the seconds are 32 bits
    // wide.
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

CCPoint QVZoomController::toNodeSpace(CCTouch* touch) const { return m_pNode->convertToNodeSpace(touch->getLocation()); }

CCPoint QVZoomController::viewToNodeSpace(const CCPoint& viewPoint) const
{
    return m_pNode->convertToNodeSpace(CCDirector::sharedDirector()->convertToGL(viewPoint));
}

CCTouch* QVZoomController::touchAt(unsigned int index) const
{
    return static_cast<CCTouch*>(m_pTouches->objectAtIndex(index));
}

unsigned int QVZoomController::getTouchCount() const { return m_pTouches->count(); }

void QVZoomController::ccTouchesBegan(CCSet* touches, CCEvent*)
{
    for (CCObject* object : *touches) {
        if (!m_pTouches->containsObject(object)) m_pTouches->addObject(object);
    }
    if (m_pTouches->count() == 1) {
        recordScrollPoint(touchAt(0));
        beginScroll(toNodeSpace(touchAt(0)));
    } else if (m_pTouches->count() >= 2) {
        // With the history emptied first, endScroll stops the clock but cannot start a fling under
        // the pinch.
        m_historyCount = 0;
        endScroll(m_firstTouch);
        beginZoom(touchAt(0)->getLocationInView(), touchAt(1)->getLocationInView());
    }
    m_bDoubleTapPending = false;
    m_tapTime = currentMilliseconds();
    long long gap = m_tapTime - m_lastTapTime;
    // Only marks the tap; the zoom itself waits until the finger lifts. Touch-downs at 1000 and
    // 1200 ms are 200 apart and qualify.
    if (gap >= kDoubleTapMin && gap <= kDoubleTapMax) m_bDoubleTapPending = true;
    m_lastTapTime = currentMilliseconds();
}

void QVZoomController::ccTouchesMoved(CCSet*, CCEvent*)
{
    if (m_pTouches->count() == 1) {
        recordScrollPoint(touchAt(0));
        moveScroll(toNodeSpace(touchAt(0)));
    } else if (m_pTouches->count() >= 2) {
        moveZoom(touchAt(0)->getLocationInView(), touchAt(1)->getLocationInView());
    }
}

void QVZoomController::ccTouchesEnded(CCSet* touches, CCEvent*)
{
    if (m_pTouches->count() == 1 && touches->containsObject(touchAt(0))) {
        CCTouch* touch = touchAt(0);
        recordScrollPoint(touch);
        CCPoint point = toNodeSpace(touch);
        endScroll(point);
        if (zoomOnDoubleTap && m_bDoubleTapPending) handleDoubleTapAt(point);
    } else if (m_pTouches->count() >= 2) {
        endZoom(touchAt(0)->getLocationInView(), touchAt(1)->getLocationInView());
        for (unsigned int i = 0; i < m_pTouches->count(); ++i) {
            // The finger that stays down starts a new scroll from where it is now; against the old
            // pinch centre the node would jump. If both fingers lift, no scroll starts.
            if (touches->containsObject(touchAt(i))) continue;
            beginScroll(toNodeSpace(touchAt(i)));
            break;
        }
    }
    // Removal comes last because the branches above still need the count and the order of the
    // touches.
    for (CCObject* object : *touches) m_pTouches->removeObject(object);
}

// A cancelled touch counts as a lift, so it can still start a fling or a double-tap zoom.
void QVZoomController::ccTouchesCancelled(CCSet* touches, CCEvent* event) { ccTouchesEnded(touches, event); }

QVZoomControllerScale* QVZoomControllerScale::actionWithDuration(float duration, float scale,
                                                                 QVZoomController* controller, const CCPoint& point)
{
    return ccCreate<QVZoomControllerScale>(
        [&](QVZoomControllerScale* action) { return action->initWithDuration(duration, scale, controller, point); });
}

QVZoomControllerScale::~QVZoomControllerScale() { CC_SAFE_RELEASE(_controller); }

bool QVZoomControllerScale::initWithDuration(float duration, float scale, QVZoomController* controller,
                                             const CCPoint& point)
{
    if (!controller || !CCScaleTo::initWithDuration(duration, scale)) return false;
    CC_ASSIGN_RETAINED(_controller, controller);
    _point = point;
    return true;
}

void QVZoomControllerScale::update(float t)
{
    // The scale is set first, since the centring step and the bounds both read it from the node.
    CCScaleTo::update(t);
    // Each damped step leaves part of the gap (0.6 of it at the default damping); the last one
    // closes the rest, as far as the bounds allow.
    if (t < 1) _controller->centerOnPoint(_point, _controller->scrollDamping);
    else _controller->centerOnPoint(_point);
}
