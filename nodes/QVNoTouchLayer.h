#ifndef QV_NODES_QVNOTOUCHLAYER_H
#define QV_NODES_QVNOTOUCHLAYER_H

#include "CCLayer.h"

// A modal blocker: while it runs with touch enabled it is served before every other touch delegate (priority
// INT_MIN) and claims and swallows every touch, so nothing else receives any. Leaving the scene, or switching touch
// off, gives the touches back.
class QVNoTouchLayer : public CCLayer {
public:
    static QVNoTouchLayer* create();
    bool init() override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
};

#endif
