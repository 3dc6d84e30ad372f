#ifndef QV_CCTOUCHHANDLER_H
#define QV_CCTOUCHHANDLER_H

#include "CCObject.h"

class CCTouchDelegate;

// One registration at the touch dispatcher: the delegate, its priority and its place in the registration order.
//
// The handler retains the delegate's object for as long as it lives, so a registered delegate is never freed under the
// dispatcher. The dispatcher keeps the handler while the delegate is registered, and a little longer if it is
// unregistered in the middle of a dispatch (it is then marked removed and receives nothing more).
class CCTouchHandler : public CCObject {
public:
    ~CCTouchHandler() override;

    CCTouchDelegate* getDelegate() const { return m_pDelegate; }
    int getPriority() const { return m_nPriority; }
    // The registration sequence number that orders handlers of equal priority.
    unsigned int getOrder() const { return m_uOrder; }
    bool isRemoved() const { return m_bRemoved; }

protected:
    CCTouchHandler() = default;
    // Fails when the delegate has no object to retain.
    bool initWithDelegate(CCTouchDelegate* delegate, int priority);
    virtual void markRemoved() { m_bRemoved = true; }

private:
    // Priority, order and removal change only through the dispatcher, which must keep its lists sorted
    // (CCTouchDispatcher::setPriority re-prioritises).
    friend class CCTouchDispatcher;
    void setPriority(int priority) { m_nPriority = priority; }
    void setOrder(unsigned int order) { m_uOrder = order; }

    CCTouchDelegate* m_pDelegate = nullptr;
    CCObject* m_pDelegateObject = nullptr;
    int m_nPriority = 0;
    unsigned int m_uOrder = 0;
    bool m_bRemoved = false;
};

#endif
