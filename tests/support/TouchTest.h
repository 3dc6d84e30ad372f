#ifndef QV_TOUCHTEST_H
#define QV_TOUCHTEST_H

#include <vector>

#include "GLTestContext.h"

class CCNode;
class CCTouch;
class CCTouchDispatcher;

// The headless view with one finger on the director's touch dispatcher, as the host's view drives it, and the nodes
// a test has entered kept running until it ends.
class TouchTest : public GLTest {
protected:
    void SetUp() override;
    // Exits and releases every node still entered, then tears the view down.
    void TearDown() override;

    // Retains the node and runs its enter, as a running parent would.
    void enter(CCNode* node);
    // Runs its exit and drops it.
    void leave(CCNode* node);
    // One phase of the finger (kCCTouchBegan, kCCTouchMoved, kCCTouchEnded or anything else for a cancel) at (x, y)
    // in GL points.
    void send(int phase, float x, float y);

    CCTouchDispatcher* dispatcher = nullptr;
    CCTouch* touch = nullptr;
    std::vector<CCNode*> entered;
};

#endif
