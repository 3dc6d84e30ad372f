#ifndef QV_CCSCROLLVIEW_H
#define QV_CCSCROLLVIEW_H

#include "CCLayer.h"

class CCControl;
class CCScrollView;

enum CCScrollViewDirection {
    kCCScrollViewDirectionNone = -1,
    kCCScrollViewDirectionHorizontal = 0,
    kCCScrollViewDirectionVertical,
    kCCScrollViewDirectionBoth
};

// What a scroll view tells its delegate; both callbacks are optional.
class CCScrollViewDelegate {
public:
    virtual ~CCScrollViewDelegate() {}
    virtual void scrollViewDidScroll(CCScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(CCScrollView* view) { (void)view; }
};

// A window onto a larger container that the finger drags, with deceleration and bounce.
//
// The scroll view's content size is its view size; the container (a child, a layer by default) has its own content
// size, and the content offset is the container's position. Offsets run from the minimum (view size minus the
// container's scaled size; never above 0) to the maximum (0, 0).
//
// Touches (one finger, claimed and swallowed at the touch priority) that begin inside the view drag the container
// along the allowed direction once the finger has moved 7 points from where it began. A touch that begins on an
// enabled, visible control inside the container (the topmost one under the finger) goes to that control as well:
// it gets the touch's moves and its end, so a tap presses it, until the finger passes the 7 points; then the control
// hears a cancel and the view drags. The control is retained while it holds the touch. A bounceable view (the default)
// lets the container be dragged past its ends; otherwise offsets are clamped. On release the container glides on with
// the last move's distance per frame of 1/60 s, shrinking by 5% a frame, and stops when that distance is 1 point or
// less, or when it has run more than a fifth of the view past an end; a container left past an end then moves back to
// it in 0.15 s.
//
// Each offset change (drag, glide, animation frame, setContentOffset) tells the delegate (not retained) and then the
// scroll script handler, called through the installed script engine with the view. The view owns its script handler
// and releases it when replaced or when the view dies.
//
// While clipping to its bounds (the default) the view draws its children only inside its rectangle on screen, within
// any clipping already in force.
class CCScrollView : public CCLayer {
public:
    static constexpr float kBounceDuration = 0.15f;
    static constexpr float kDecelerationRate = 0.95f;
    static constexpr float kStopDistance = 1;
    static constexpr float kDragThreshold = 7;

    // A 200 x 200 view with an empty container.
    static CCScrollView* create();
    // A null container gives an empty layer; null when the container already has a parent.
    static CCScrollView* create(const CCSize& viewSize, CCNode* container = nullptr);
    ~CCScrollView() override;
    bool init() override;
    virtual bool initWithViewSize(const CCSize& viewSize, CCNode* container);

    // Animated: the container moves there in kBounceDuration. Unless bounceable, the offset is clamped.
    void setContentOffset(const CCPoint& offset, bool animated = false);
    void setContentOffsetInDuration(const CCPoint& offset, float duration);
    CCPoint getContentOffset() const;
    CCPoint minContainerOffset() const;
    CCPoint maxContainerOffset() const;

    void setViewSize(const CCSize& size);
    const CCSize& getViewSize() const { return getContentSize(); }
    CCNode* getContainer() const { return m_pContainer; }
    // A null container, or one that already has a parent, is ignored. The old one is removed with cleanup.
    void setContainer(CCNode* container);

    void setDirection(CCScrollViewDirection direction) { m_eDirection = direction; }
    CCScrollViewDirection getDirection() const { return m_eDirection; }
    void setBounceable(bool bounceable) { m_bBounceable = bounceable; }
    bool isBounceable() const { return m_bBounceable; }
    void setClippingToBounds(bool clipping) { m_bClippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_bClippingToBounds; }
    bool isDragging() const { return m_bDragging; }
    bool isTouchMoved() const { return m_bTouchMoved; }
    // The container's scale (both axes); the delegate hears scrollViewDidZoom.
    void setZoomScale(float scale);
    float getZoomScale() const;

    void setDelegate(CCScrollViewDelegate* delegate) { m_pDelegate = delegate; }
    CCScrollViewDelegate* getDelegate() const { return m_pDelegate; }
    void registerScrollScriptHandler(int handler);
    void unregisterScrollScriptHandler();
    int getScrollScriptHandler() const { return m_nScrollScriptHandler.get(); }

    // True when the node (a descendant of the container) overlaps the view.
    bool isNodeVisible(CCNode* node);
    // The view's rectangle in world space.
    CCRect getViewRect();

    void visit() override;
    void onExit() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

protected:
    enum { kAnimatedScrollTag = 0xCC5C0001 };

    // Every offset change ends here; subclasses that follow the offset override it and call the base.
    virtual void scrolled();
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(CCNode* container);
    // Moves the container back inside the offset limits, if it is past them.
    void relocateContainer(bool animated);
    CCPoint clampedOffset(const CCPoint& offset) const;
    void stopScrolling();
    // The topmost enabled, visible, touch-enabled control in the container under the touch, or null.
    CCControl* controlAt(CCTouch* touch);
    // Ends the control's hold of the touch, telling it the touch was cancelled when asked to.
    void releaseTouchControl(CCTouch* touch, CCEvent* event, bool cancel);

    CCNode* m_pContainer = nullptr;  // a child
    CCScrollViewDirection m_eDirection = kCCScrollViewDirectionBoth;
    bool m_bBounceable = true;
    bool m_bClippingToBounds = true;
    bool m_bDragging = false;
    bool m_bTouchMoved = false;
    CCTouch* m_pTouch = nullptr;  // the finger being tracked; the dispatcher keeps it alive while claimed
    CCControl* m_pTouchControl = nullptr;  // the control under the finger until the drag starts; retained
    CCPoint m_tTouchStart;
    CCPoint m_tScrollDistance;
    CCScrollViewDelegate* m_pDelegate = nullptr;
    CCScriptHandler m_nScrollScriptHandler;
};

#endif
