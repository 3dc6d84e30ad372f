#include "gesture/QVGestureLayer.h"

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
const float kDoubleTapWindow = 0.2f;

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
    schedule(schedule_selector(QVGestureLayer::advanceClock));
    CCLayer::onEnter();
}

void QVGestureLayer::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kGesturePriority, false);
}

long long QVGestureLayer::MilliSecondNow() const { return static_cast<long long>(m_clockSeconds * 1000.0); }

void QVGestureLayer::advanceClock(float dt) { m_clockSeconds += dt; }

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
    m_tapPoint = touch->getLocationInView();
    if (MilliSecondNow() - m_touchStartTime > kLongestTapMs) {
        FingerJudge();
    } else if (!m_tapPending) {
        scheduleOnce(schedule_selector(QVGestureLayer::Click), kDoubleTapWindow);
        m_tapPending = true;
        return;
    } else {
        DoubleClick();
    }
    DoSomething();
    CCLayer::ccTouchEnded(touch, event);
}

void QVGestureLayer::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    // The waiting tap's timer goes too, so that the next first tap gets its whole window.
    unschedule(schedule_selector(QVGestureLayer::Click));
    m_tapPending = false;
    m_recordedPoints.clear();
    CCLayer::ccTouchCancelled(touch, event);
}

void QVGestureLayer::Click(float)
{
    if (!m_tapPending) return;
    m_kind = E_INPUT_SINGLE_TAP;
    m_tapPending = false;
    DoSomething();
}

void QVGestureLayer::DoubleClick()
{
    unschedule(schedule_selector(QVGestureLayer::Click));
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
