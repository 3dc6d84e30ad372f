/*
 * Keeps a layer's registration with the director's touch dispatcher in step with its running state
 * and touch settings, and passes the touches it receives to a script handler. The setters store a
 * value and go through reregister, which acts only while the layer runs with touch enabled;
 * otherwise the stored values wait for onEnter. The ccTouch callbacks funnel into scriptTouch or
 * scriptTouches, which do nothing without a handler and an installed script engine.
 */
#include "CCLayer.h"

#include "CCDirector.h"
#include "CCScriptSupport.h"
#include "CCTouchDispatcher.h"

CCLayer* CCLayer::create()
{
    CCLayer* layer = new CCLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CCLayer::init()
{
    // The position names the lower-left corner of an unturned layer, while scaling and rotation
    // still work about its centre. In a 480x320 window the anchor is (240, 160):
    // nodeToParentTransform adds it to the position and later subtracts it, so position (0, 0)
    // covers the window.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

CCLayer::~CCLayer() = default;

void CCLayer::registerWithTouchDispatcher()
{
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    // A script handler's own mode, priority and swallowing replace the layer's, whose values stay
    // stored and apply again after unregisterScriptTouchHandler.
    if (m_nScriptTouchHandler.isSet()) {
        if (m_bScriptMultiTouches) dispatcher->addStandardDelegate(this, m_nScriptTouchPriority);
        else dispatcher->addTargetedDelegate(this, m_nScriptTouchPriority, m_bScriptSwallowsTouches);
    } else if (m_eTouchMode == kCCTouchesAllAtOnce) dispatcher->addStandardDelegate(this, m_nTouchPriority);
    else dispatcher->addTargetedDelegate(this, m_nTouchPriority, m_bSwallowsTouches);
}

void CCLayer::onEnter()
{
    // CCNode::onEnter sets m_bRunning and may run script callbacks. Registering first means that a
    // setter called from them finds a registration it can remove and redo.
    if (m_bTouchEnabled) registerWithTouchDispatcher();
    CCNode::onEnter();
}

void CCLayer::onExit()
{
    if (m_bTouchEnabled) CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCNode::onExit();
}

void CCLayer::reregister()
{
    if (!m_bTouchEnabled || !m_bRunning) return;
    // The old entry goes first, so that the layer is not left registered under its former mode or
    // priority.
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    registerWithTouchDispatcher();
}

void CCLayer::setTouchEnabled(bool enabled)
{
    if (enabled == m_bTouchEnabled) return;
    m_bTouchEnabled = enabled;
    // A layer that is not running has no registration to change; onEnter registers it if the flag
    // is still set by then.
    if (!m_bRunning) return;
    if (enabled) registerWithTouchDispatcher();
    else CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
}

void CCLayer::setTouchPriority(int priority)
{
    if (priority == m_nTouchPriority) return;
    m_nTouchPriority = priority;
    reregister();
}

void CCLayer::setTouchMode(ccTouchesMode mode)
{
    if (mode == m_eTouchMode) return;
    m_eTouchMode = mode;
    reregister();
}

void CCLayer::setSwallowsTouches(bool swallows)
{
    if (swallows == m_bSwallowsTouches) return;
    m_bSwallowsTouches = swallows;
    reregister();
}

void CCLayer::registerScriptTouchHandler(int handler, bool isMultiTouches, int priority, bool swallowsTouches)
{
    m_nScriptTouchHandler.set(handler);
    m_bScriptMultiTouches = isMultiTouches;
    m_nScriptTouchPriority = priority;
    m_bScriptSwallowsTouches = swallowsTouches;
    // Comes after the four fields are stored, because registerWithTouchDispatcher reads them.
    reregister();
}

void CCLayer::unregisterScriptTouchHandler()
{
    m_nScriptTouchHandler.reset();
    reregister();
}

int CCLayer::scriptTouch(const char* event, CCTouch* touch)
{
    if (!m_nScriptTouchHandler.isSet()) return 0;
    CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    return engine ? engine->executeLayerTouchEvent(this, event, touch) : 0;
}

void CCLayer::scriptTouches(const char* event, CCSet* touches)
{
    if (!m_nScriptTouchHandler.isSet()) return;
    if (CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine()) {
        engine->executeLayerTouchesEvent(this, event, touches);
    }
}

bool CCLayer::ccTouchBegan(CCTouch* touch, CCEvent*) { return scriptTouch("began", touch) != 0; }

void CCLayer::ccTouchMoved(CCTouch* touch, CCEvent*) { scriptTouch("moved", touch); }

void CCLayer::ccTouchEnded(CCTouch* touch, CCEvent*) { scriptTouch("ended", touch); }

void CCLayer::ccTouchCancelled(CCTouch* touch, CCEvent*) { scriptTouch("cancelled", touch); }

void CCLayer::ccTouchesBegan(CCSet* touches, CCEvent*) { scriptTouches("began", touches); }

void CCLayer::ccTouchesMoved(CCSet* touches, CCEvent*) { scriptTouches("moved", touches); }

void CCLayer::ccTouchesEnded(CCSet* touches, CCEvent*) { scriptTouches("ended", touches); }

void CCLayer::ccTouchesCancelled(CCSet* touches, CCEvent*) { scriptTouches("cancelled", touches); }

CCLayerRGBA* CCLayerRGBA::create()
{
    CCLayerRGBA* layer = new CCLayerRGBA();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
