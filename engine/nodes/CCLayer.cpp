#include "CCLayer.h"

#include "CCDirector.h"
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
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

void CCLayer::registerWithTouchDispatcher()
{
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    if (m_eTouchMode == kCCTouchesAllAtOnce) dispatcher->addStandardDelegate(this, m_nTouchPriority);
    else dispatcher->addTargetedDelegate(this, m_nTouchPriority, m_bSwallowsTouches);
}

void CCLayer::onEnter()
{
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
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    registerWithTouchDispatcher();
}

void CCLayer::setTouchEnabled(bool enabled)
{
    if (enabled == m_bTouchEnabled) return;
    m_bTouchEnabled = enabled;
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
