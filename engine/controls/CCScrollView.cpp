#include "CCScrollView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "CCActionComposite.h"
#include "CCArray.h"
#include "CCActionMove.h"
#include "CCCallFunc.h"
#include "CCControl.h"
#include "CCEGLView.h"
#include "CCScriptSupport.h"
#include "CCTouch.h"

namespace {

// How far past an end a glide may carry the container, as a share of the view.
const float kBounceMargin = 0.2f;

// Rectangles that do not meet give an extent of 0, since glScissor rejects negative sizes: spans 0
// to 100 and 120 to 170 give x0 = 120, x1 = 100 and width 0.
CCRect intersection(const CCRect& a, const CCRect& b)
{
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return CCRect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

}  // namespace

CCScrollView* CCScrollView::create()
{
    CCScrollView* view = new CCScrollView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

CCScrollView* CCScrollView::create(const CCSize& viewSize, CCNode* container)
{
    CCScrollView* view = new CCScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

CCScrollView::~CCScrollView() = default;

bool CCScrollView::init()
{
    return initWithViewSize(CCSize(200, 200), nullptr);
}

bool CCScrollView::initWithViewSize(const CCSize& viewSize, CCNode* container)
{
    // A container with a parent must be refused here: setContainer would ignore it and leave
    // m_pContainer null, and the offset methods use that pointer without a test.
    if ((container && container->getParent()) || !CCLayer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(CCPointZero);
    setTouchMode(kCCTouchesOneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    if (!container) {
        container = CCLayer::create();
        container->ignoreAnchorPointForPosition(false);
        container->setAnchorPoint(CCPointZero);
        // A new layer has the window's size; zero leaves the empty container with nothing to
        // scroll.
        container->setContentSize(CCSizeZero);
    }
    setContainer(container);
    setViewSize(viewSize);
    return true;
}

void CCScrollView::setContainer(CCNode* container)
{
    if (!container || container == m_pContainer) return;
    if (container->getParent()) {
        CCLog("CCScrollView: the container already has a parent");
        return;
    }
    if (m_pContainer) removeChild(m_pContainer, true);
    m_pContainer = container;
    m_pContainer->ignoreAnchorPointForPosition(false);
    // With this anchor the container's position is its lower-left corner at any scale, which lets
    // the position serve as the content offset.
    m_pContainer->setAnchorPoint(CCPointZero);
    addChild(m_pContainer);
}

void CCScrollView::setViewSize(const CCSize& size)
{
    CCLayer::setContentSize(size);
}

CCPoint CCScrollView::getContentOffset() const
{
    return m_pContainer->getPosition();
}

CCPoint CCScrollView::maxContainerOffset() const
{
    return CCPointZero;
}

CCPoint CCScrollView::minContainerOffset() const
{
    const CCSize& view = getViewSize();
    const CCSize& content = m_pContainer->getContentSize();
    // A 200 wide view over 500 of content at scale 1.5 gives 200 - 750 = -550. Content smaller
    // than the view gives 0, so both limits coincide and it rests in the lower-left corner.
    return CCPoint(std::min(0.f, view.width - content.width * m_pContainer->getScaleX()),
                   std::min(0.f, view.height - content.height * m_pContainer->getScaleY()));
}

CCPoint CCScrollView::clampedOffset(const CCPoint& offset) const
{
    const CCPoint low = minContainerOffset(), high = maxContainerOffset();
    return CCPoint(std::max(low.x, std::min(high.x, offset.x)), std::max(low.y, std::min(high.y, offset.y)));
}

void CCScrollView::setContentOffset(const CCPoint& offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // A bounceable view takes the offset even past the limits; bringing it back is left to the
    // touch and glide code.
    m_pContainer->setPosition(m_bBounceable ? offset : clampedOffset(offset));
    scrolled();
}

void CCScrollView::setContentOffsetInDuration(const CCPoint& offset, float duration)
{
    // An earlier move is stopped first, as two would both set the container's position.
    m_pContainer->stopActionByTag(kAnimatedScrollTag);
    const CCPoint target = m_bBounceable ? offset : clampedOffset(offset);
    CCAction* move = CCSequence::createWithTwoActions(
        CCMoveTo::create(duration, target),
        CCCallFuncN::create(this, callfuncN_selector(CCScrollView::stoppedAnimatedScroll)));
    move->setTag(kAnimatedScrollTag);
    m_pContainer->runAction(move);
    // The action moves the container without calling scrolled, so this callback reports the
    // offsets in between. The sequence's last step ends it and reports the final one.
    schedule(schedule_selector(CCScrollView::performedAnimatedScroll));
}

void CCScrollView::performedAnimatedScroll(float dt)
{
    (void)dt;
    // A timed move started while a finger is down loses its frame-by-frame reports here;
    // stoppedAnimatedScroll still reports its end.
    if (m_bDragging) {
        unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
        return;
    }
    scrolled();
}

void CCScrollView::stoppedAnimatedScroll(CCNode* container)
{
    (void)container;
    unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
    scrolled();
}

void CCScrollView::setZoomScale(float scale)
{
    // The container grows from its lower-left corner. The offset is neither clamped to the new
    // limits nor reported through scrolled.
    m_pContainer->setScale(scale);
    if (m_pDelegate) m_pDelegate->scrollViewDidZoom(this);
}

float CCScrollView::getZoomScale() const
{
    return m_pContainer->getScaleX();
}

void CCScrollView::registerScrollScriptHandler(int handler)
{
    m_nScrollScriptHandler.set(handler > 0 ? handler : 0);
}

void CCScrollView::unregisterScrollScriptHandler()
{
    m_nScrollScriptHandler.reset();
}

void CCScrollView::scrolled()
{
    if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
    CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (engine && m_nScrollScriptHandler.isSet()) {
        engine->executeObjectEvent(m_nScrollScriptHandler.get(), this, "CCScrollView");
    }
}

CCRect CCScrollView::getViewRect()
{
    const CCPoint corner = convertToWorldSpace(CCPointZero);
    float scaleX = getScaleX(), scaleY = getScaleY();
    // Scales multiply up the tree: a 200 wide view scaled by 0.5 in a parent scaled by 3 is 200 *
    // 1.5 = 300 wide in world space.
    for (CCNode* p = m_pParent; p; p = p->getParent()) {
        scaleX *= p->getScaleX();
        scaleY *= p->getScaleY();
    }
    const CCSize& size = getViewSize();
    CCRect rect(corner.x, corner.y, size.width * scaleX, size.height * scaleY);
    // A mirrored ancestor gives a negative extent; the rectangle is the same area.
    if (rect.size.width < 0) {
        // A corner at x = 300 with width -200 covers 100 to 300, so it becomes origin 100 and
        // width 200.
        rect = CCRect(rect.origin.x + rect.size.width, rect.origin.y, -rect.size.width, rect.size.height);
    }
    if (rect.size.height < 0) {
        rect = CCRect(rect.origin.x, rect.origin.y + rect.size.height, rect.size.width, -rect.size.height);
    }
    return rect;
}

bool CCScrollView::isNodeVisible(CCNode* node)
{
    if (!node) return false;
    const CCPoint offset = getContentOffset();
    const CCSize& size = getViewSize();
    const float scale = getZoomScale();
    // The view is carried into the container's space: offset -100 at scale 2 puts a 200 wide view
    // over x = 50 to 150.
    const CCRect viewInContainer(-offset.x / scale, -offset.y / scale, size.width / scale, size.height / scale);
    return viewInContainer.intersectsRect(node->boundingBox());
}

void CCScrollView::visit()
{
    if (!isVisible()) return;
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    if (!m_bClippingToBounds) {
        CCLayer::visit();
        return;
    }
    // The clip in force is read before it is changed, so that a nested view can narrow it and put
    // it back after drawing its children.
    const bool wasClipping = view->isScissorEnabled();
    const CCRect outer = wasClipping ? view->getScissorRect() : CCRectZero;
    const CCRect clip = wasClipping ? intersection(getViewRect(), outer) : getViewRect();
    glEnable(GL_SCISSOR_TEST);
    view->setScissorInPoints(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
    CCLayer::visit();
    if (wasClipping) view->setScissorInPoints(outer.origin.x, outer.origin.y, outer.size.width, outer.size.height);
    else glDisable(GL_SCISSOR_TEST);
}

void CCScrollView::stopScrolling()
{
    unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
    unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
    // The container stops where it is, even past an end; the touch handlers bring it back when the
    // finger lifts.
    m_pContainer->stopActionByTag(kAnimatedScrollTag);
}

void CCScrollView::onExit()
{
    stopScrolling();
    releaseTouchControl(m_pTouch, nullptr, true);
    m_pTouch = nullptr;
    m_bDragging = m_bTouchMoved = false;
    CCLayer::onExit();
}

bool CCScrollView::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    if (!isVisible() || m_pTouch || !getViewRect().containsPoint(touch->getLocation())) return false;
    for (CCNode* p = m_pParent; p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    stopScrolling();
    m_pTouch = touch;
    m_tTouchStart = touch->getLocation();
    m_tScrollDistance = CCPointZero;
    m_bDragging = true;
    m_bTouchMoved = false;
    // The view swallows the touch, so the control under the finger hears it from here.
    if (CCControl* control = controlAt(touch)) {
        control->retain();
        if (control->ccTouchBegan(touch, event)) m_pTouchControl = control;
        else control->release();
    }
    return true;
}

namespace {

CCControl* topmostControlIn(CCNode* node, CCTouch* touch)
{
    CCArray* children = node->getChildren();
    if (!children) return nullptr;
    for (unsigned int i = children->count(); i-- > 0;) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (!child->isVisible()) continue;
        if (CCControl* inner = topmostControlIn(child, touch)) return inner;
        CCControl* control = dynamic_cast<CCControl*>(child);
        if (control && control->isEnabled() && control->isTouchEnabled() && control->isTouchInside(touch)) {
            return control;
        }
    }
    return nullptr;
}

}  // namespace

CCControl* CCScrollView::controlAt(CCTouch* touch) { return topmostControlIn(m_pContainer, touch); }

void CCScrollView::releaseTouchControl(CCTouch* touch, CCEvent* event, bool cancel)
{
    CCControl* control = m_pTouchControl;
    if (!control) return;
    m_pTouchControl = nullptr;
    if (cancel) control->ccTouchCancelled(touch, event);
    control->release();
}

void CCScrollView::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    if (touch != m_pTouch || !m_bDragging) return;
    if (!m_bTouchMoved && touch->getLocation().getDistance(m_tTouchStart) < kDragThreshold) {
        if (m_pTouchControl) m_pTouchControl->ccTouchMoved(touch, event);
        return;
    }
    releaseTouchControl(touch, event, true);
    m_bTouchMoved = true;
    // The move in the container's parent space (this view's), so a scaled or rotated view drags as it looks.
    const CCPoint now = convertToNodeSpace(touch->getLocation());
    const CCPoint before = convertToNodeSpace(touch->getPreviousLocation());
    CCPoint delta = now - before;
    if (m_eDirection == kCCScrollViewDirectionHorizontal) delta.y = 0;
    if (m_eDirection == kCCScrollViewDirectionVertical) delta.x = 0;
    if (m_eDirection == kCCScrollViewDirectionNone) delta = CCPointZero;
    m_tScrollDistance = delta;
    setContentOffset(getContentOffset() + delta);
}

void CCScrollView::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    if (touch != m_pTouch) return;
    if (CCControl* control = m_pTouchControl) {
        control->ccTouchEnded(touch, event);
        releaseTouchControl(touch, event, false);
    }
    m_pTouch = nullptr;
    m_bDragging = false;
    if (m_bTouchMoved) schedule(schedule_selector(CCScrollView::deaccelerateScrolling));
    else relocateContainer(true);
    m_bTouchMoved = false;
}

void CCScrollView::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    if (touch != m_pTouch) return;
    releaseTouchControl(touch, event, true);
    m_pTouch = nullptr;
    m_bDragging = m_bTouchMoved = false;
    relocateContainer(true);
}

void CCScrollView::deaccelerateScrolling(float dt)
{
    if (m_bDragging) {
        unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        return;
    }
    // The glide is set in frames of 1/60 s; other frame times scale it so that the path stays the same.
    const float frames = dt * 60;
    setContentOffset(getContentOffset() + m_tScrollDistance * frames);
    // The decay covers the same number of frames: at 1/30 s that is 2, so a distance of 10 falls
    // to 10 * 0.95 * 0.95 = 9.025.
    m_tScrollDistance = m_tScrollDistance * std::pow(kDecelerationRate, frames);

    const CCPoint offset = getContentOffset();
    const CCSize& view = getViewSize();
    // A 200 wide view over 500 of content has limits -300 and 0, so the glide may run from -340 to
    // 40. Without bounce the offset is clamped and never gets that far; there the glide ends only
    // by slowing down.
    const CCPoint low = minContainerOffset() - CCPoint(view.width, view.height) * kBounceMargin;
    const CCPoint high = maxContainerOffset() + CCPoint(view.width, view.height) * kBounceMargin;
    const bool slow =
        std::fabs(m_tScrollDistance.x) <= kStopDistance && std::fabs(m_tScrollDistance.y) <= kStopDistance;
    const bool farOut = offset.x < low.x || offset.x > high.x || offset.y < low.y || offset.y > high.y;
    if (slow || farOut) {
        unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        relocateContainer(true);
    }
}

void CCScrollView::relocateContainer(bool animated)
{
    const CCPoint offset = getContentOffset();
    CCPoint target = clampedOffset(offset);
    // Only the axis that can be dragged is corrected; the other keeps its offset.
    if (m_eDirection == kCCScrollViewDirectionHorizontal) target.y = offset.y;
    if (m_eDirection == kCCScrollViewDirectionVertical) target.x = offset.x;
    // A container already in range is left alone, with no move and no report.
    if (target != offset) setContentOffset(target, animated);
}
