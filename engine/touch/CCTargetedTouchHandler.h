#ifndef QV_CCTARGETEDTOUCHHANDLER_H
#define QV_CCTARGETEDTOUCHHANDLER_H

#include "CCTouchHandler.h"

class CCSet;
class CCTouch;

// A delegate that is offered each new touch alone and follows only the touches it claimed.
//
// The claimed set retains its touches from the claiming began to the touch's end or cancel. A swallowing handler hides
// every touch it claims from all delegates served after it.
class CCTargetedTouchHandler : public CCTouchHandler {
public:
    // Null when the delegate has no object.
    static CCTargetedTouchHandler* create(CCTouchDelegate* delegate, int priority, bool swallowsTouches);
    ~CCTargetedTouchHandler() override;

    bool isSwallowsTouches() const { return m_bSwallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_bSwallowsTouches = swallows; }

    CCSet* getClaimedTouches() const { return m_pClaimedTouches; }
    bool claims(CCTouch* touch) const;

private:
    friend class CCTouchDispatcher;
    // A removed handler forgets its claims at once, so nothing keeps its touches alive.
    void markRemoved() override;

    CCTargetedTouchHandler() = default;
    bool initWithDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches);

    bool m_bSwallowsTouches = false;
    CCSet* m_pClaimedTouches = nullptr;
};

#endif
