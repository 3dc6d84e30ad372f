/*
 * Routes each touch set through two sorted handler lists. touches() takes a snapshot of both
 * lists, offers the touches one by one to the targeted handlers through dispatchTargeted() and
 * offerTouch(), and passes what is left of a copied set to dispatchStandard(). The swallowed set
 * lives across dispatches: a swallowing began puts the touch in and its end or cancel takes it
 * out, which keeps the later phases from standard delegates. Handlers unregistered in the middle
 * of a walk stay in the snapshot, so both walks test isRemoved() before each callback.
 */
#include "CCTouchDispatcher.h"

#include <algorithm>

#include "CCSet.h"
#include "CCStandardTouchHandler.h"
#include "CCTargetedTouchHandler.h"
#include "CCTouch.h"
#include "CCTouchDelegateProtocol.h"

namespace {

// The order number breaks ties, because std::sort is not stable and would otherwise shuffle equal
// priorities. Handlers with (priority, order) of (0, 5), (-1, 7) and (0, 2) are served as (-1, 7),
// (0, 2), (0, 5).
bool servedBefore(const CCTouchHandler* a, const CCTouchHandler* b)
{
    if (a->getPriority() != b->getPriority()) return a->getPriority() < b->getPriority();
    return a->getOrder() < b->getOrder();
}

// Compares pointers without dereferencing the delegate, so a null or unknown one just gives null.
// setPriority() relies on this to ignore both.
template <typename Handler>
Handler* findIn(const std::vector<Handler*>& handlers, const CCTouchDelegate* delegate)
{
    for (Handler* handler : handlers) {
        if (handler->getDelegate() == delegate) return handler;
    }
    return nullptr;
}

}  // namespace

// Removes one entry at most, since a delegate is registered only once. The result tells
// removeDelegate() whether the other list still needs a search.
template <typename Handler>
bool CCTouchDispatcher::eraseAndRelease(std::vector<Handler*>& handlers, const CCTouchDelegate* delegate)
{
    auto it = std::find_if(handlers.begin(), handlers.end(),
                           [delegate](Handler* h) { return h->getDelegate() == delegate; });
    if (it == handlers.end()) return false;
    Handler* handler = *it;
    // The entry leaves the list before the release, which may destroy the handler and with it the
    // delegate's object. Code run by that destruction then finds the list already consistent.
    handlers.erase(it);
    handler->markRemoved();
    handler->release();
    return true;
}

template <typename Handler>
void CCTouchDispatcher::releaseAll(std::vector<Handler*>& handlers)
{
    std::vector<Handler*> old;
    // The list is empty before the first release, so a destructor that calls back into the
    // dispatcher finds nothing registered and cannot disturb this loop.
    old.swap(handlers);
    for (Handler* handler : old) {
        handler->markRemoved();
        handler->release();
    }
}

namespace {

// The handlers a dispatch walks, held for its whole length: callbacks may unregister delegates (which only marks their
// handlers here) and the delegates' objects stay alive until the walk is over.
template <typename Handler>
class Snapshot {
public:
    // The vector itself is copied too, so registering, removing or sorting on the live list cannot
    // invalidate the iterators of the walk.
    explicit Snapshot(const std::vector<Handler*>& handlers) : m_handlers(handlers)
    {
        for (Handler* handler : m_handlers) handler->retain();
    }
    ~Snapshot()
    {
        for (Handler* handler : m_handlers) handler->release();
    }
    // A copy would release the handlers a second time without having retained them.
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    const std::vector<Handler*>& handlers() const { return m_handlers; }

private:
    std::vector<Handler*> m_handlers;
};

// Keeps an object alive across callbacks that might drop the last other reference to it.
class Hold {
public:
    explicit Hold(CCObject* object) : m_object(object) { CC_SAFE_RETAIN(m_object); }
    ~Hold() { CC_SAFE_RELEASE(m_object); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    CCObject* m_object;
};

// For a began the result is the delegate's answer; for later phases it tells whether the handler
// held a claim on the touch.
bool offerTouch(CCTargetedTouchHandler* handler, CCTouch* touch, CCEvent* event, int phase)
{
    CCTouchDelegate* delegate = handler->getDelegate();
    if (phase == kCCTouchBegan) {
        bool claimed = delegate->ccTouchBegan(touch, event);
        // A delegate that unregisters itself inside ccTouchBegan has already dropped its claims,
        // and a claim added now would never see its end. Its answer still counts, so a swallowing
        // handler hides the touch even then.
        if (claimed && !handler->isRemoved()) handler->getClaimedTouches()->addObject(touch);
        return claimed;
    }
    if (!handler->claims(touch)) return false;
    // The claim goes before the callback, so a touch that ends is never followed again even if the callback
    // dispatches.
    Hold hold(touch);
    // The claimed set gives up its reference here, and the hold above keeps the touch valid during
    // the callback. A move leaves the claim in place.
    if (phase != kCCTouchMoved) handler->getClaimedTouches()->removeObject(touch);
    switch (phase) {
    case kCCTouchMoved: delegate->ccTouchMoved(touch, event); break;
    case kCCTouchEnded: delegate->ccTouchEnded(touch, event); break;
    default: delegate->ccTouchCancelled(touch, event); break;
    }
    return true;
}

}  // namespace

bool CCTouchDispatcher::init()
{
    m_pSwallowedTouches = new CCSet();
    return true;
}

CCTouchDispatcher::~CCTouchDispatcher()
{
    releaseAll(m_targetedHandlers);
    releaseAll(m_standardHandlers);
    CC_SAFE_RELEASE(m_pSwallowedTouches);
}

template <typename Handler>
void CCTouchDispatcher::insertSorted(std::vector<Handler*>& handlers, Handler* handler)
{
    handler->retain();
    // The order must be set before the search, because servedBefore() reads it. The newest number
    // is the highest, so the handler lands behind its equals: priority 0 added to -1, 0, 5 goes in
    // at index 2.
    handler->setOrder(m_uNextOrder++);
    handlers.insert(std::upper_bound(handlers.begin(), handlers.end(), handler, servedBefore), handler);
}

// The duplicate test searches both lists, so a delegate cannot be standard and targeted at once.
// On false the caller skips insertSorted(), and the dispatcher keeps no reference to the new
// handler.
bool CCTouchDispatcher::addHandlerChecked(CCTouchDelegate* delegate, CCTouchHandler* handler)
{
    if (findHandler(delegate)) {
        CCLog("CCTouchDispatcher: the delegate is already registered");
        return false;
    }
    if (!handler) {
        CCLog("CCTouchDispatcher: a touch delegate needs an object");
        return false;
    }
    return true;
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* delegate, int priority)
{
    CCAssert(delegate, "delegate");
    CCStandardTouchHandler* handler = CCStandardTouchHandler::create(delegate, priority);
    if (addHandlerChecked(delegate, handler)) insertSorted(m_standardHandlers, handler);
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches)
{
    CCAssert(delegate, "delegate");
    CCTargetedTouchHandler* handler = CCTargetedTouchHandler::create(delegate, priority, swallowsTouches);
    if (addHandlerChecked(delegate, handler)) insertSorted(m_targetedHandlers, handler);
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* delegate)
{
    if (!delegate) return;
    // The standard list is searched only when the targeted one had no entry, which is enough
    // because a delegate sits in one list at most.
    if (!eraseAndRelease(m_targetedHandlers, delegate)) eraseAndRelease(m_standardHandlers, delegate);
}

void CCTouchDispatcher::removeAllDelegates()
{
    releaseAll(m_targetedHandlers);
    releaseAll(m_standardHandlers);
}

void CCTouchDispatcher::setPriority(int priority, CCTouchDelegate* delegate)
{
    CCTouchHandler* handler = findHandler(delegate);
    if (!handler || handler->getPriority() == priority) return;
    handler->setPriority(priority);
    // upper_bound in insertSorted() needs sorted lists, so a priority changed in place must be
    // followed by a sort. The handler's kind is not known here, so both lists are sorted; the one
    // without it keeps its order.
    std::sort(m_targetedHandlers.begin(), m_targetedHandlers.end(), servedBefore);
    std::sort(m_standardHandlers.begin(), m_standardHandlers.end(), servedBefore);
}

CCTouchHandler* CCTouchDispatcher::findHandler(CCTouchDelegate* delegate) const
{
    if (CCTouchHandler* handler = findIn(m_targetedHandlers, delegate)) return handler;
    return findIn(m_standardHandlers, delegate);
}

void CCTouchDispatcher::touchesBegan(CCSet* touches, CCEvent* event) { this->touches(touches, event, kCCTouchBegan); }
void CCTouchDispatcher::touchesMoved(CCSet* touches, CCEvent* event) { this->touches(touches, event, kCCTouchMoved); }
void CCTouchDispatcher::touchesEnded(CCSet* touches, CCEvent* event) { this->touches(touches, event, kCCTouchEnded); }
void CCTouchDispatcher::touchesCancelled(CCSet* touches, CCEvent* event)
{
    this->touches(touches, event, kCCTouchCancelled);
}

void CCTouchDispatcher::touches(CCSet* touches, CCEvent* event, int phase)
{
    if (!m_bDispatchEvents || !touches || touches->count() == 0) return;
    // A callback may drop the last outside reference to the dispatcher, whose swallowed set is
    // still used after the callback returns.
    Hold holdSelf(this);
    Hold holdTouches(touches);
    Snapshot<CCTargetedTouchHandler> targeted(m_targetedHandlers);
    Snapshot<CCStandardTouchHandler> standard(m_standardHandlers);

    // Copied first: a callback may change the caller's set, and the copy retains the touches meanwhile.
    CCSet* unswallowed = static_cast<CCSet*>(touches->copy());
    std::vector<CCObject*> ordered(touches->begin(), touches->end());
    // Each touch passes all targeted handlers before the next touch starts. If a set holds touches
    // A and B and a swallowing handler claims A, the standard handlers get a set with B alone.
    for (CCObject* object : ordered) {
        dispatchTargeted(targeted.handlers(), static_cast<CCTouch*>(object), event, phase, unswallowed);
    }
    dispatchStandard(standard.handlers(), unswallowed, event, phase);
    // copy() handed over a reference of its own, which is given back here.
    unswallowed->release();
}

void CCTouchDispatcher::dispatchTargeted(const std::vector<CCTargetedTouchHandler*>& handlers, CCTouch* touch,
                                         CCEvent* event, int phase, CCSet* unswallowed)
{
    for (CCTargetedTouchHandler* handler : handlers) {
        // A callback made earlier in this dispatch, for this touch or a previous one, may have
        // unregistered the handler.
        if (handler->isRemoved()) continue;
        bool claimed = offerTouch(handler, touch, event, phase);
        // Only a began can be swallowed; later phases reach every claimant, so none is left holding a touch that
        // never ends, even if priorities changed since the began.
        if (phase == kCCTouchBegan && claimed && handler->isSwallowsTouches()) {
            m_pSwallowedTouches->addObject(touch);
            break;
        }
    }
    // Runs after the walk in every phase, not just at the began. A touch swallowed at its began is
    // taken out of the standard set for that began, for each move and for its end; only then is
    // the mark cleared, so the end stays hidden as well.
    if (m_pSwallowedTouches->containsObject(touch)) {
        unswallowed->removeObject(touch);
        if (phase == kCCTouchEnded || phase == kCCTouchCancelled) m_pSwallowedTouches->removeObject(touch);
    }
}

// Makes no call at all when every touch was swallowed. Otherwise each handler receives the same
// set object.
void CCTouchDispatcher::dispatchStandard(const std::vector<CCStandardTouchHandler*>& handlers, CCSet* touches,
                                         CCEvent* event, int phase)
{
    if (touches->count() == 0) return;
    for (CCStandardTouchHandler* handler : handlers) {
        if (handler->isRemoved()) continue;
        CCTouchDelegate* delegate = handler->getDelegate();
        switch (phase) {
        case kCCTouchBegan: delegate->ccTouchesBegan(touches, event); break;
        case kCCTouchMoved: delegate->ccTouchesMoved(touches, event); break;
        case kCCTouchEnded: delegate->ccTouchesEnded(touches, event); break;
        default: delegate->ccTouchesCancelled(touches, event); break;
        }
    }
}
