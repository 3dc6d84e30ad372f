#ifndef QV_GESTURE_QVGESTURELAYER_H
#define QV_GESTURE_QVGESTURELAYER_H

#include <memory>

#include "CCLayer.h"
#include "gesture/GeometricRecognizerTypes.h"

namespace FingerRecognizer {
class GeometricRecognizer;
}

// An invisible layer that watches every touch without taking it from anyone, and reports one thing per touch: a
// single tap (kind 0), a double tap (kind 1) or a stroke shape (kinds 2 to 33, see E_INPUT_KIND).
//
// It registers as a targeted delegate at priority -10000 that never swallows, so it sees each touch before ordinary
// handlers and leaves it to them. Timing, in milliseconds of a monotonic wall clock:
//   - a touch held more than 199 ms is judged at once: kind 0 when it never moved (a long press), otherwise the
//     recognizer's nearest template for the points it moved through (in view coordinates, y down);
//   - a shorter touch is a tap: a second one ending less than 0.2 s after the first is reported at its end as kind 1
//     with its point; otherwise the first is reported as kind 0 with its point on the first frame 0.2 s after it
//     ended, or when the next tap ends, whichever comes first;
//   - a cancelled touch reports nothing and drops a waiting tap.
// Taps go to the tap callback with the point in view coordinates, strokes to the stroke callback; a missing callback
// drops the report. A script touch handler on the layer decides whether the layer follows a touch (its answer to
// "began") and then hears "moved", "ended" and "cancelled", except the ended of a first tap, which waits for the
// single-or-double decision instead.
//
// Touches are timed while the director is paused too; the report of a waiting tap then comes with the next tap or
// once the director runs again, and never while the layer is off the screen.
class QVGestureLayer : public CCLayer {
public:
    typedef void (CCObject::*SEL_TapCallback)(int kind, const CCPoint& point);
    typedef void (CCObject::*SEL_StrokeCallback)(int kind);

    // The target is not retained: it must outlive the layer or be detached by removing the layer first.
    static QVGestureLayer* create(CCObject* target, SEL_TapCallback tapCallback, SEL_StrokeCallback strokeCallback);
    using CCLayer::init;
    bool init(CCObject* target, SEL_TapCallback tapCallback, SEL_StrokeCallback strokeCallback);

    // The script form: the handlers (0 = none) hear (kind, point) and (kind). The layer owns both and releases them
    // when it dies; they are released at once if the layer cannot be made.
    static QVGestureLayer* createLua(int tapHandler, int strokeHandler);
    void callbackClick(int kind, const CCPoint& point);
    void callbackGesture(int kind);

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

    // Milliseconds of the layer's clock; only differences mean anything.
    long long MilliSecondNow() const;
    // The clock of every gesture layer, in milliseconds: a monotonic clock unless replaced (tests step their own);
    // null restores it. Gives the clock it replaces.
    using Clock = long long (*)();
    static Clock setClock(Clock clock);

    ~QVGestureLayer() override;

protected:
    QVGestureLayer();

private:
    void checkWaitingTap(float dt);
    void Click();
    void DoubleClick();
    void FingerJudge();
    void FingerRecord(CCTouch* touch);
    void DoSomething();

    CCPoint m_tapPoint;
    int m_kind = FingerRecognizer::E_INPUT_SINGLE_TAP;
    long long m_touchStartTime = 0;
    bool m_tapPending = false;
    CCPoint m_pendingTapPoint;
    long long m_pendingTapTime = 0;
    std::unique_ptr<FingerRecognizer::GeometricRecognizer> m_recognizer;
    FingerRecognizer::Path2D m_recordedPoints;
    CCObject* m_target = nullptr;
    SEL_TapCallback m_tapCallback = nullptr;
    SEL_StrokeCallback m_strokeCallback = nullptr;
    // Set by the script form only, whose callbacks are the only readers.
    std::shared_ptr<CCScriptHandler> m_tapScriptHandler;
    std::shared_ptr<CCScriptHandler> m_strokeScriptHandler;
};

#endif
