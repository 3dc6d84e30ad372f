#ifndef QV_CCTOUCHDELEGATEPROTOCOL_H
#define QV_CCTOUCHDELEGATEPROTOCOL_H

class CCTouch;
class CCEvent;
class CCSet;

// The two ways of receiving touches from the dispatcher.
//
// A targeted delegate is offered each new touch alone; answering true from ccTouchBegan claims the touch, and only a
// claimant receives that touch's moves and end. A standard delegate receives the sets of touches that no swallowing
// delegate claimed. Every node is a touch delegate with no-op callbacks; layers and widgets override them.
class CCTouchDelegate {
public:
    virtual ~CCTouchDelegate() {}

    virtual bool ccTouchBegan(CCTouch* touch, CCEvent* event) { (void)touch; (void)event; return false; }
    virtual void ccTouchMoved(CCTouch* touch, CCEvent* event) { (void)touch; (void)event; }
    virtual void ccTouchEnded(CCTouch* touch, CCEvent* event) { (void)touch; (void)event; }
    virtual void ccTouchCancelled(CCTouch* touch, CCEvent* event) { (void)touch; (void)event; }

    virtual void ccTouchesBegan(CCSet* touches, CCEvent* event) { (void)touches; (void)event; }
    virtual void ccTouchesMoved(CCSet* touches, CCEvent* event) { (void)touches; (void)event; }
    virtual void ccTouchesEnded(CCSet* touches, CCEvent* event) { (void)touches; (void)event; }
    virtual void ccTouchesCancelled(CCSet* touches, CCEvent* event) { (void)touches; (void)event; }

    // The dispatcher retains the delegate's object while it is registered, so a delegate must be a CCObject.
    virtual class CCObject* touchDelegateObject() = 0;
};

#endif
