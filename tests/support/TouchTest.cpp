/*
 * Drives the director's touch dispatcher with a single reused touch, and balances the enter and
 * retain of the nodes in entered, either through leave or at tear-down.
 */
#include "TouchTest.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCNode.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

void TouchTest::SetUp()
{
    GLTest::SetUp();
    dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    touch = CCTouch::create();
    // create() returns an autoreleased touch; this reference keeps the same finger alive across
    // phases until TearDown.
    touch->retain();
}

void TouchTest::TearDown()
{
    for (CCNode* node : entered) {
        node->onExit();
        node->release();
    }
    entered.clear();
    touch->release();
    GLTest::TearDown();
}

void TouchTest::enter(CCNode* node)
{
    node->retain();
    node->onEnter();
    entered.push_back(node);
}

void TouchTest::leave(CCNode* node)
{
    node->onExit();
    // The node must have been entered and not yet left: erasing the end iterator that find gives
    // otherwise is undefined.
    entered.erase(std::find(entered.begin(), entered.end(), node));
    node->release();
}

void TouchTest::send(int phase, float x, float y)
{
    // The view reports window coordinates, with y growing downwards.
    touch->setTouchInfo(0, x, static_cast<float>(viewHeight()) - y, x, y);
    CCSet* set = CCSet::create();
    set->addObject(touch);
    switch (phase) {
    case kCCTouchBegan: dispatcher->touchesBegan(set, nullptr); break;
    case kCCTouchMoved: dispatcher->touchesMoved(set, nullptr); break;
    case kCCTouchEnded: dispatcher->touchesEnded(set, nullptr); break;
    default: dispatcher->touchesCancelled(set, nullptr); break;
    }
}
