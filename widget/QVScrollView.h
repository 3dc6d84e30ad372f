#ifndef QV_WIDGET_QVSCROLLVIEW_H
#define QV_WIDGET_QVSCROLLVIEW_H

#include "widget/QVLayout.h"
#include "widget/QVScrollViewContainer.h"

class CCActionInterval;

namespace qvframework {
namespace widget {

enum CScrollViewDirection {
    eScrollViewDirectionHorizontal = 0,
    eScrollViewDirectionVertical = 1,
    eScrollViewDirectionBoth = 2,
};

// A layout that shows a larger inner layout, the container, through its own rectangle, and moves it under the
// finger. The content offset is the container's position: (0, 0) puts the container's lower-left corner on the
// view's, and valid offsets run from the min offset (view size minus container size) to the max offset (0, 0).
//
// Touches: a touch that begins on a child widget of the container goes to that child. A transient child (a button)
// loses it once the finger has travelled kTakeoverInches (measured with the device's DPI), and the view then scrolls
// from the finger's current place; a sustained child keeps it until it interrupts itself. A touch that no child takes
// drags the container at once. The view always keeps the touch (sustained), so an enclosing scroll view never takes
// it over.
//
// Release: a quick drag (under kFlickSeconds, on a one-axis view, deceleration on) decelerates at the drag's speed,
// losing 4.5% a frame and kDeceleration points/s each second, capped at kOutOfRangeSpeed past an end; a container
// left out of range moves back in kRelocateSeconds. Every offset change runs onScrolling and the scrolling handler.
// The view does per-frame work only while decelerating or animating.
//
// Drawing clips the view's children to its rectangle on screen, within any clipping already in force.
class QVScrollView : public QVLayout, public QVTouchLifeProtocol, public QVScrollableProtocol {
public:
    static constexpr float kTakeoverInches = 0.04375f;
    static constexpr float kFlickSeconds = 0.245f;
    static constexpr float kFrameDamping = 0.955f;
    static constexpr float kDeceleration = 2000;
    static constexpr float kOutOfRangeSpeed = 400;
    static constexpr float kRelocateSeconds = 0.2f;
    static constexpr float kRelocateRate = 0.5f;
    static constexpr int kAnimationTag = 1;

    static QVScrollView* create(const CCSize& size);
    QVScrollView();

    bool init() override;
    virtual bool initWithSize(const CCSize& size);
    void setContentSize(const CCSize& size) override;
    // Never smaller than the view along either axis.
    void setContainerSize(CCSize size);
    const CCSize& getContainerSize() { return m_container->getContentSize(); }
    QVScrollViewContainer* getContainer() const { return m_container; }

    void setDirection(CScrollViewDirection direction);
    CScrollViewDirection getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setDeaccelerateable(bool enabled) { m_deaccelerateable = enabled; }
    bool isDeaccelerateable() const { return m_deaccelerateable; }
    void setDragable(bool dragable) { m_dragable = dragable; }
    bool isDragable() const { return m_dragable; }
    // True once a transient child's touch has been taken over by scrolling, until the touch ends.
    bool isTouchMoved() const { return m_touchMoved; }
    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const { return m_decelerating; }
    bool isAnimatedScrolling() const { return m_animatedScrolling; }

    const CCPoint& getContentOffset() { return m_container->getPosition(); }
    // Unless bounceable, offsets are clamped into range first. The animated forms end with the container there.
    void setContentOffset(CCPoint offset);
    void setContentOffsetInDuration(CCPoint offset, float seconds);
    void setContentOffsetEaseIn(CCPoint offset, float seconds, float rate);
    // The direction-bound targets; on a view of another direction they do nothing.
    void setContentOffsetToTop();
    void setContentOffsetToTopInDuration(float seconds);
    void setContentOffsetToTopEaseIn(float seconds, float rate);
    void setContentOffsetToBottom();
    void setContentOffsetToLeft();
    void setContentOffsetToRight();
    // Animates an out-of-range offset back into range.
    void relocateContainer();
    // Stops an animated offset change where it is.
    void stopContainerAnimation();
    const CCPoint& getMinOffset() const { return m_minOffset; }
    const CCPoint& getMaxOffset() const { return m_maxOffset; }

    QVWidgetTouchModel onTouchBegan(CCTouch* touch) override;
    void onTouchMoved(CCTouch* touch, float duration) override;
    void onTouchEnded(CCTouch* touch, float duration) override;
    void onTouchCancelled(CCTouch* touch, float duration) override;
    void onExit() override;
    void visit() override;

    // Screen points to inches with the GL view's scale and the device's DPI.
    static float pointsToInches(float points);

protected:
    // Hooks: every offset change; a deceleration that ran out in range; a release without flick or relocation.
    virtual void onScrolling() {}
    virtual void onDeaccelerateScrollEnded() {}
    virtual void onDraggingScrollEnded() {}

    void setContentOffsetWithoutCheck(const CCPoint& offset);
    void setContentOffsetInDurationWithoutCheck(const CCPoint& offset, float seconds);
    void setContentOffsetEaseInWithoutCheck(const CCPoint& offset, float seconds, float rate);
    void relocateContainerWithoutCheck(const CCPoint& offset);
    // Clamps into [min, max]; true when the point changed.
    bool validateOffset(CCPoint& offset) const;
    void updateLimitOffset();
    // Places a node of a stacked list into the container, anchored at its lower-left corner. A node that has a parent
    // already (one listed twice) keeps its place.
    void stackInContainer(CCNode* node, const CCPoint& position);
    // After a vertical stack was laid out again: moves the offset by the container's growth since it was
    // heightBefore, so the content at the top stays where it was on screen, then moves back into range.
    void keepTopInPlace(float heightBefore);
    void perpareDeaccelerateScroll();
    void stoppedDeaccelerateScroll();
    void performedDeaccelerateScrolling(float dt);
    void perpareAnimatedScroll();
    void stoppedAnimatedScroll();
    void performedAnimatedScrolling(float dt);

private:
    void scrolled();
    void runOffsetAction(CCActionInterval* action);
    void beginDragging(const CCPoint& point);
    void endTouch();
    // The deceleration speed for a release, or 0 when the release is no flick.
    float flickSpeed(const CCPoint& end, float duration) const;
    CCPoint locationOf(CCTouch* touch);

    bool m_decelerating = false;
    bool m_animatedScrolling = false;
    QVScrollViewContainer* m_container;  // a child
    CScrollViewDirection m_direction = eScrollViewDirectionBoth;
    CCPoint m_lastMovePoint;
    bool m_deaccelerateable = true;
    bool m_bounceable = true;
    bool m_dragging = false;
    bool m_dragable = true;
    float m_deaccelerateSpeed = 0;
    CCPoint m_scrollDistance;
    CCPoint m_touchBeganPoint;
    bool m_touchMoved = false;
    CCPoint m_minOffset;
    CCPoint m_maxOffset;
};

}  // namespace widget
}  // namespace qvframework

#endif
