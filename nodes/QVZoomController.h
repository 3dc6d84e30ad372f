#ifndef QV_QVZOOMCONTROLLER_H
#define QV_QVZOOMCONTROLLER_H

#include "CCActionTransform.h"
#include "CCGeometry.h"
#include "CCLayer.h"
#include "CCStrongRef.h"

class CCAction;
class CCArray;
class CCTouch;

// One sample of a scroll: the scroll's elapsed seconds and the finger in screen coordinates (origin bottom-left).
struct CCPanZoomTimePointStamp {
    float time = 0;
    CCPoint pt;
};

enum { kQVZoomControllerHistoryCount = 12 };

// Pans and pinch-zooms one node with the fingers: an invisible layer that takes every touch as a standard
// (all-at-once) delegate. One finger drags the node (each move closes scrollDamping of the gap between finger and grab
// point) and a quick release flings it on with an ease-out move; two fingers zoom it between zoomOutLimit and
// zoomInLimit around the pinch centre; a double tap (touch-downs 51 to 299 ms apart) zooms in or out on the tapped
// point. The node is kept inside the bounding rectangle (in its own coordinates, by default its content) as seen
// through the window rectangle (in its parent's coordinates, by default the whole window).
//
// Which touches are "first" and "second" is their order of arrival. When the second of two fingers lifts, the one
// still down drags on; when both lift together, the gesture simply ends.
//
// Ownership: the node is not retained (it must outlive the controller or be given up with it); the touches that are
// down and the last fling action are retained. Touches and the scroll clock are dropped by disable() and on exit.
// Render thread only.
class QVZoomController : public CCLayer {
public:
    // Autoreleased, or null when the layer cannot be initialised.
    static QVZoomController* controllerWithNode(CCNode* node);
    QVZoomController();
    ~QVZoomController() override;
    bool initWithNode(CCNode* node);

    // Registers (again) at the priority as a standard delegate; the flag has no effect.
    void enableWithTouchPriority(int priority, bool flag);
    // Stops taking touches until enabled again, forgetting the fingers that are down.
    void disable();
    void registerWithTouchDispatcher() override;

    void setBoundingRect(const CCRect& rect);
    CCRect getBoundingRect() const;
    void setWindowRect(const CCRect& rect);
    CCRect getWindowRect() const;
    // The smallest scale at which the bounding rectangle still fills the window; only computed, never applied.
    float getOptimalZoomOutLimit() const;

    // Bounds the position and moves the node there.
    void updatePosition(const CCPoint& position);
    // Bring a point in the node's coordinates towards the middle of the window: at once, by a damped step (that share
    // of the gap), or by an eased-out move of that duration and rate.
    void centerOnPoint(const CCPoint& point);
    void centerOnPoint(const CCPoint& point, float damping);
    void centerOnPoint(const CCPoint& point, float duration, float rate);
    // Scales the node to `scale` over the duration, keeping the point in the middle of the window.
    void zoomOnPoint(const CCPoint& point, float duration, float scale);
    void zoomInOnPoint(const CCPoint& point, float duration);
    void zoomOutOnPoint(const CCPoint& point, float duration);

    void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
    void ccTouchesMoved(CCSet* touches, CCEvent* event) override;
    void ccTouchesEnded(CCSet* touches, CCEvent* event) override;
    void ccTouchesCancelled(CCSet* touches, CCEvent* event) override;
    void onExit() override;

    // The steps of a gesture. Scroll points are in the node's coordinates; pinch points are view locations (y down).
    void recordScrollPoint(CCTouch* touch);
    CCPoint getHistoricSpeed() const;
    void beginScroll(const CCPoint& point);
    void moveScroll(const CCPoint& point);
    void endScroll(const CCPoint& point);
    void beginZoom(const CCPoint& a, const CCPoint& b);
    void moveZoom(const CCPoint& a, const CCPoint& b);
    void endZoom(const CCPoint& a, const CCPoint& b);
    CCPoint boundPos(CCPoint position) const;
    void handleDoubleTapAt(const CCPoint& point);
    void updateTime(float dt);

    CCNode* getControlledNode() const { return m_pNode; }
    float getElapsed() const { return m_elapsed; }
    int getHistoryCount() const { return m_historyCount; }
    const CCPanZoomTimePointStamp& getHistory(int slot) const { return m_history[slot % kQVZoomControllerHistoryCount]; }
    void setHistory(int count, const CCPanZoomTimePointStamp* samples);
    unsigned int getTouchCount() const;
    bool isDoubleTapPending() const { return m_bDoubleTapPending; }
    // The last fling, retained until the next one or the controller's end.
    CCAction* getScrollAction() const { return m_pScrollAction; }

    // The tuning, read and written by scripts under these names.
    bool centerOnPinch = true;
    bool zoomOnDoubleTap = true;
    float zoomRate = 0.002f;
    float zoomInLimit = 1.0f;
    float zoomOutLimit = 0.5f;
    float swipeVelocityMultiplier = 400;
    float scrollDuration = 0.4f;
    float scrollDamping = 0.4f;
    float pinchDamping = 0.9f;
    float pinchDistanceThreshold = 3;
    float doubleTapZoomDuration = 0.2f;
    int touchPriority = 0;

protected:
    // Milliseconds of the time of day; only differences mean anything.
    virtual long long currentMilliseconds() const;

private:
    CCPoint toNodeSpace(CCTouch* touch) const;
    CCPoint viewToNodeSpace(const CCPoint& viewPoint) const;
    CCPoint windowCentreInNodeSpace() const;
    CCPoint centringStep(const CCPoint& point) const;
    CCTouch* touchAt(unsigned int index) const;
    void forgetGesture();

    CCNode* m_pNode = nullptr;
    CCPoint m_boundTopRight, m_boundBottomLeft;
    CCPoint m_windowTopRight, m_windowBottomLeft;
    float m_elapsed = 0;
    int m_historyCount = 0;
    CCPanZoomTimePointStamp m_history[kQVZoomControllerHistoryCount];
    CCPoint m_firstTouch;
    float m_firstLength = 0;
    float m_oldScale = 1;
    CCStrongRef<CCArray> m_pTouches;  // in order of arrival
    CCStrongRef<CCAction> m_pScrollAction;
    long long m_lastTapTime = 0;
    long long m_tapTime = 0;
    bool m_bDoubleTapPending = false;
};

// The scale-to that double taps and zoomOnPoint run on the controlled node: after each scale step it centres the
// point (node coordinates) by a damped step, and fully at the end. The controller is retained until the action dies.
// A copy is a plain scale-to.
class QVZoomControllerScale : public CCScaleTo {
public:
    static QVZoomControllerScale* actionWithDuration(float duration, float scale, QVZoomController* controller,
                                                     const CCPoint& point);
    ~QVZoomControllerScale() override;
    bool initWithDuration(float duration, float scale, QVZoomController* controller, const CCPoint& point);
    void update(float t) override;

    // A plain pointer, which the script surface reads as a variable; released by the destructor.
    QVZoomController* _controller = nullptr;
    CCPoint _point;
};

#endif
