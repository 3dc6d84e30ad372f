/*
 * Keeps a list of observers and calls those matching a posted name in the order they were added.
 * Entries are shared between the list and the snapshot of a running post, so a removal flags the
 * entry before dropping it and the post can skip it. Whether the handler is set tells script
 * observers from native ones throughout.
 */
#include "CCNotificationCenter.h"

#include <algorithm>

#include "CCLog.h"
#include "CCScriptSupport.h"

namespace {
CCNotificationCenter* s_center = nullptr;
}

CCNotificationCenter* CCNotificationCenter::sharedNotificationCenter()
{
    if (!s_center) s_center = new CCNotificationCenter();
    return s_center;
}

void CCNotificationCenter::purgeNotificationCenter()
{
    delete s_center;
    s_center = nullptr;
}

CCNotificationCenter::~CCNotificationCenter()
{
    // A callback may purge the centre during a post. The snapshot keeps these entries alive, and
    // the flag stops the loop from calling them.
    for (const ObserverPtr& observer : m_observers) {
        observer->removed = true;
        observer->handler.reset();
    }
}

CCNotificationCenter::ObserverPtr CCNotificationCenter::find(CCObject* target, const std::string& name,
                                                             bool script) const
{
    for (const ObserverPtr& observer : m_observers) {
        if (observer->target == target && observer->name == name && observer->handler.isSet() == script) return observer;
    }
    return nullptr;
}

// The observer must be in the list, as the search result is erased untested. Callers pass their
// own pointer, not a reference into m_observers, which the erase would shift.
void CCNotificationCenter::remove(const ObserverPtr& observer)
{
    observer->removed = true;
    observer->handler.reset();
    m_observers.erase(std::find(m_observers.begin(), m_observers.end(), observer));
}

void CCNotificationCenter::addObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* object)
{
    if (!target || !selector || !name) {
        CCLog("addObserver needs a target, a selector and a name");
        return;
    }
    // The first registration stands, with its selector and object filter.
    if (find(target, name, false)) return;
    m_observers.push_back(std::make_shared<Observer>(target, selector, name, object));
}

void CCNotificationCenter::removeObserver(CCObject* target, const char* name)
{
    if (!name) return;
    if (ObserverPtr observer = find(target, name, false)) remove(observer);
}

int CCNotificationCenter::removeAllObservers(CCObject* target)
{
    // Collected first because remove() erases from m_observers, which would invalidate a loop over
    // it.
    std::vector<ObserverPtr> doomed;
    for (const ObserverPtr& observer : m_observers) {
        if (observer->target == target) doomed.push_back(observer);
    }
    for (const ObserverPtr& observer : doomed) remove(observer);
    return static_cast<int>(doomed.size());
}

// Unlike addObserver, this accepts a null target, which then works as a key like any other.
void CCNotificationCenter::registerScriptObserver(CCObject* target, int handler, const char* name)
{
    if (handler == 0 || !name) {
        CCLog("registerScriptObserver needs a handler and a name");
        return;
    }
    if (ObserverPtr existing = find(target, name, true)) {
        // Swapped in place: a post that is running sees one handler or the other, never both.
        existing->handler.set(handler);
        return;
    }
    auto observer = std::make_shared<Observer>(target, nullptr, name, nullptr);
    // Set before the observer joins the list: without a handler it would count as native and be
    // called through its null selector.
    observer->handler.set(handler);
    m_observers.push_back(observer);
}

void CCNotificationCenter::unregisterScriptObserver(CCObject* target, const char* name)
{
    if (!name) return;
    if (ObserverPtr observer = find(target, name, true)) remove(observer);
}

void CCNotificationCenter::postNotification(const char* name) { postNotification(name, nullptr); }

void CCNotificationCenter::postNotification(const char* nameText, CCObject* object)
{
    if (!nameText) return;
    // Copied: a callback may free the text the caller passed.
    const std::string name = nameText;
    // A snapshot: observers added by a callback wait for the next post, removed ones are flagged and skipped.
    const std::vector<ObserverPtr> observers = m_observers;
    for (const ObserverPtr& observer : observers) {
        // The flag is read just before each call, so a removal made by an earlier callback in this
        // post takes effect.
        if (observer->removed || observer->name != name) continue;
        if (observer->object && object && observer->object != object) continue;
        // Without a script engine, script observers are passed over silently and the native ones
        // still run.
        if (!observer->handler.isSet()) {
            (observer->target->*observer->selector)(object ? object : observer->object);
        } else if (CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine()) {
            engine->executeNotificationEvent(observer->handler.get(), name.c_str());
        }
    }
}
