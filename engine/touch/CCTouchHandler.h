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
    // Only the dispatcher re-prioritises a registered handler (CCTouchDispatcher::setPriority), because it must
    // re-sort its lists.
    void setPriority(int priority) { m_nPriority = priority; }

    // The registration sequence number that orders handlers of equal priority.
    unsigned int getOrder() const { return m_uOrder; }
    void setOrder(unsigned int order) { m_uOrder = order; }

    bool isRemoved() const { return m_bRemoved; }
    virtual void markRemoved() { m_bRemoved = true; }

protected:
    CCTouchHandler() = default;
    // Fails when the delegate has no object to retain.
    bool initWithDelegate(CCTouchDelegate* delegate, int priority);

private:
    CCTouchDelegate* m_pDelegate = nullptr;
    CCObject* m_pDelegateObject = nullptr;
    int m_nPriority = 0;
    unsigned int m_uOrder = 0;
    bool m_bRemoved = false;
};

#endif
