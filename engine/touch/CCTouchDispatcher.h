#ifndef QV_CCTOUCHDISPATCHER_H
#define QV_CCTOUCHDISPATCHER_H

#include <vector>

#include "CCObject.h"

class CCEvent;
class CCSet;
class CCTouch;
class CCTouchDelegate;
class CCTouchHandler;
class CCTargetedTouchHandler;
class CCStandardTouchHandler;

// Delivers the touches of each frame to the registered touch delegates.
//
// Order: every targeted delegate before every standard one; within each kind lower priority values first, and equal
// priorities in registration order.
//
// Targeted delegates: each touch of a began set is offered to them one by one. A delegate answering true claims the
// touch and receives all its moves and its end or cancel; the claim is dropped at the end or cancel. When a claimant
// swallows, no later delegate, targeted or standard, sees anything of that touch.
//
// Standard delegates receive, in one call each, the set of touches of the dispatch that were not swallowed.
//
// A delegate may register, unregister or change priority from inside a callback. The running dispatch keeps the order
// it started with, except that an unregistered delegate receives nothing more; a new delegate first sees touches of a
// later dispatch, and a new priority orders the next dispatch. While registered, a delegate's object is retained.
class CCTouchDispatcher : public CCObject {
public:
    CREATE_FUNC(CCTouchDispatcher)
    bool init();
    ~CCTouchDispatcher() override;

    // A delegate is registered at most once; registering it again is ignored with a log line.
    void addStandardDelegate(CCTouchDelegate* delegate, int priority);
    void addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(CCTouchDelegate* delegate);
    void removeAllDelegates();
    // Ignored for an unregistered delegate.
    void setPriority(int priority, CCTouchDelegate* delegate);
    // The delegate's registration, or null when it has none.
    CCTouchHandler* findHandler(CCTouchDelegate* delegate) const;

    // While off, every touch set is dropped unseen.
    bool isDispatchEvents() const { return m_bDispatchEvents; }
    void setDispatchEvents(bool dispatch) { m_bDispatchEvents = dispatch; }

    void touchesBegan(CCSet* touches, CCEvent* event);
    void touchesMoved(CCSet* touches, CCEvent* event);
    void touchesEnded(CCSet* touches, CCEvent* event);
    void touchesCancelled(CCSet* touches, CCEvent* event);

private:
    CCTouchDispatcher() = default;
    template <typename Handler>
    void insertSorted(std::vector<Handler*>& handlers, Handler* handler);
    // Unregistering marks the handler removed before dropping the list's reference, for a dispatch still walking it.
    template <typename Handler>
    static bool eraseAndRelease(std::vector<Handler*>& handlers, const CCTouchDelegate* delegate);
    template <typename Handler>
    static void releaseAll(std::vector<Handler*>& handlers);
    bool addHandlerChecked(CCTouchDelegate* delegate, CCTouchHandler* handler);
    void touches(CCSet* touches, CCEvent* event, int phase);
    void dispatchTargeted(const std::vector<CCTargetedTouchHandler*>& handlers, CCTouch* touch, CCEvent* event,
                          int phase, CCSet* unswallowed);
    void dispatchStandard(const std::vector<CCStandardTouchHandler*>& handlers, CCSet* touches, CCEvent* event,
                          int phase);

    std::vector<CCTargetedTouchHandler*> m_targetedHandlers;
    std::vector<CCStandardTouchHandler*> m_standardHandlers;
    // Touches a claimant swallowed at their began; standard delegates never see their moves and end either.
    CCSet* m_pSwallowedTouches = nullptr;
    unsigned int m_uNextOrder = 0;
    bool m_bDispatchEvents = true;
};

#endif
