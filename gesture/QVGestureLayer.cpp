#include "gesture/QVGestureLayer.h"

#include <chrono>

#include "CCDirector.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "bindings/LuaHandlerCall.h"
#include "gesture/GeometricRecognizer.h"

using FingerRecognizer::E_INPUT_DOUBLE_TAP;
using FingerRecognizer::E_INPUT_SINGLE_TAP;

namespace {

// Ahead of every ordinary touch handler (widget windows sit at their own, higher, priorities).
const int kGesturePriority = -10000;
// A touch lasting longer than this is a stroke or a long press, never a tap.
const long long kLongestTapMs = 199;
// How long a first tap waits for a second one.
const long long kDoubleTapWindowMs = 200;

long long monotonicMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QVGestureLayer::Clock& layerClock()
{
    static QVGestureLayer::Clock clock = monotonicMilliseconds;
    return clock;
}

}  // namespace

QVGestureLayer::QVGestureLayer() = default;

QVGestureLayer::~QVGestureLayer() = default;

QVGestureLayer* QVGestureLayer::create(CCObject* target, SEL_TapCallback tapCallback,
                                       SEL_StrokeCallback strokeCallback)
{
    QVGestureLayer* layer = new QVGestureLayer();
    if (layer->init(target, tapCallback, strokeCallback)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool QVGestureLayer::init(CCObject* target, SEL_TapCallback tapCallback, SEL_StrokeCallback strokeCallback)
{
    if (!CCLayer::init()) return false;
    m_target = target;
    m_tapCallback = tapCallback;
    m_strokeCallback = strokeCallback;
    m_tapPoint = CCPointZero;
    setTouchEnabled(true);
    m_recognizer.reset(new FingerRecognizer::GeometricRecognizer());
    m_recognizer->loadTemplates();
    m_tapPending = false;
    return true;
}

QVGestureLayer* QVGestureLayer::createLua(int tapHandler, int strokeHandler)
{
    QVGestureLayer* layer = new QVGestureLayer();
    // Stored before init so that a failed layer releases them in its destructor. The same function given for both is
    // one handler, owned once.
    layer->m_tapScriptHandler = std::make_shared<CCScriptHandler>(tapHandler);
    layer->m_strokeScriptHandler = strokeHandler == tapHandler ? layer->m_tapScriptHandler
                                                               : std::make_shared<CCScriptHandler>(strokeHandler);
    if (layer->init(layer, static_cast<SEL_TapCallback>(&QVGestureLayer::callbackClick),
                    static_cast<SEL_StrokeCallback>(&QVGestureLayer::callbackGesture))) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void QVGestureLayer::callbackClick(int kind, const CCPoint& point)
{
    LuaHandlerCall::call(m_tapScriptHandler->get(), {kind, LuaArg::point(point)});
}

void QVGestureLayer::callbackGesture(int kind) { LuaHandlerCall::call(m_strokeScriptHandler->get(), {kind}); }

void QVGestureLayer::onEnter()
{
    // Scheduled here rather than in init: a cleanup on removal stops it, and the layer may be added again.
    schedule(schedule_selector(QVGestureLayer::checkWaitingTap));
    CCLayer::onEnter();
}

void QVGestureLayer::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kGesturePriority, false);
}

long long QVGestureLayer::MilliSecondNow() const { return layerClock()(); }

QVGestureLayer::Clock QVGestureLayer::setClock(Clock clock)
{
    const Clock previous = layerClock();
    layerClock() = clock ? clock : monotonicMilliseconds;
    return previous;
}

void QVGestureLayer::checkWaitingTap(float)
{
    if (m_tapPending && MilliSecondNow() - m_pendingTapTime >= kDoubleTapWindowMs) Click();
}

bool QVGestureLayer::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    m_touchStartTime = MilliSecondNow();
    if (m_nScriptTouchHandler.isSet()) return CCLayer::ccTouchBegan(touch, event);
    return true;
}

void QVGestureLayer::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    FingerRecord(touch);
    CCLayer::ccTouchMoved(touch, event);
}

void QVGestureLayer::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    const long long now = MilliSecondNow();
    const CCPoint point = touch->getLocationInView();
    m_tapPoint = point;
    if (now - m_touchStartTime > kLongestTapMs) {
        FingerJudge();
    } else if (m_tapPending && now - m_pendingTapTime < kDoubleTapWindowMs) {
        DoubleClick();
    } else {
        // A tap whose window has passed (its frame has not come, the director being paused) is reported first; its
        // handler may remove and free the layer, so the retain keeps it until this tap is stored.
        retain();
        if (m_tapPending) Click();
        m_tapPending = true;
        m_pendingTapPoint = point;
        m_pendingTapTime = now;
        release();
        return;
    }
    DoSomething();
    CCLayer::ccTouchEnded(touch, event);
}

void QVGestureLayer::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    // The waiting tap goes too, so that the next first tap gets its whole window.
    m_tapPending = false;
    m_recordedPoints.clear();
    CCLayer::ccTouchCancelled(touch, event);
}

void QVGestureLayer::Click()
{
    m_kind = E_INPUT_SINGLE_TAP;
    m_tapPending = false;
    m_tapPoint = m_pendingTapPoint;
    DoSomething();
}

void QVGestureLayer::DoubleClick()
{
    m_tapPending = false;
    m_kind = E_INPUT_DOUBLE_TAP;
}

void QVGestureLayer::FingerJudge()
{
    m_kind = m_recordedPoints.empty() ? static_cast<int>(E_INPUT_SINGLE_TAP)
                                      : static_cast<int>(m_recognizer->recognize(m_recordedPoints).kind);
}

void QVGestureLayer::FingerRecord(CCTouch* touch)
{
    const CCPoint location = touch->getLocationInView();
    m_recordedPoints.emplace_back(location.x, location.y);
}

void QVGestureLayer::DoSomething()
{
    // Cleared before the report: a handler may remove and free the layer, and nothing may touch it afterwards.
    m_recordedPoints.clear();
    const int kind = m_kind;
    const CCPoint point = m_tapPoint;
    if (!m_target) return;
    if (kind > E_INPUT_DOUBLE_TAP) {
        if (m_strokeCallback) (m_target->*m_strokeCallback)(kind);
    } else if (m_tapCallback) {
        (m_target->*m_tapCallback)(kind, point);
    }
}
