/*
 * Keeps touches from reaching the delegates behind it: init asks for single, swallowed touches,
 * registration sets the priority, and the claimed touches are then dropped in empty handlers.
 */
#include "nodes/QVNoTouchLayer.h"

#include <climits>

#include "ccMacros.h"

QVNoTouchLayer* QVNoTouchLayer::create()
{
    return ccCreate<QVNoTouchLayer>([](QVNoTouchLayer* layer) { return layer->init(); });
}

bool QVNoTouchLayer::init()
{
    if (!CCLayer::init()) return false;
    setTouchMode(kCCTouchesOneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void QVNoTouchLayer::registerWithTouchDispatcher()
{
    // Set directly: the setter would register the layer once more.
    m_nTouchPriority = INT_MIN;
    CCLayer::registerWithTouchDispatcher();
}

bool QVNoTouchLayer::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    // Claiming is what makes swallowing work: on false the dispatcher would offer the touch to the
    // next delegate.
    return true;
}

void QVNoTouchLayer::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
}

void QVNoTouchLayer::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
}

void QVNoTouchLayer::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
}
