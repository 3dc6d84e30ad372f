#ifndef QV_CCNOTIFICATIONCENTER_H
#define QV_CCNOTIFICATIONCENTER_H

#include <memory>
#include <string>
#include <vector>

#include "CCObject.h"
#include "CCScriptHandler.h"

// Delivers named notifications, synchronously on the posting thread (the render thread).
//
// An observer is a target with a member function (native) or a target with a script handler (script). Neither the
// target nor the object filter is retained: a target removes itself before it dies. An observer is called for a post of
// its name when its object filter is null, the posted object is null, or both are the same object; a native observer
// receives the posted object, or its own filter object when the post carries none. A script observer receives the name.
//
// Observers may add or remove observers during a post: an observer removed during a post is not called afterwards in
// that post; one added during a post is first called on the next post.
//
// A target has at most one native and one script observer per name. The centre owns the script handlers it is given and
// releases them in the script engine when their observer is removed or replaced.
class CCNotificationCenter {
public:
    static CCNotificationCenter* sharedNotificationCenter();
    static void purgeNotificationCenter();

    // A second observer for the same target and name is ignored.
    void addObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* object);
    void removeObserver(CCObject* target, const char* name);
    // Native and script observers of the target; the number removed.
    int removeAllObservers(CCObject* target);

    // Replaces the handler of an existing script observer of the target and name.
    void registerScriptObserver(CCObject* target, int handler, const char* name);
    void unregisterScriptObserver(CCObject* target, const char* name);

    void postNotification(const char* name);
    void postNotification(const char* name, CCObject* object);

    ~CCNotificationCenter();

private:
    struct Observer {
        Observer(CCObject* target, SEL_CallFuncO selector, std::string name, CCObject* object)
            : target(target), selector(selector), name(std::move(name)), object(object)
        {
        }
        CCObject* target;
        SEL_CallFuncO selector;  // native observers
        std::string name;
        CCObject* object;        // the filter; null matches any
        CCScriptHandler handler;  // script observers; none = native
        bool removed = false;     // set when removed during a post
    };

    using ObserverPtr = std::shared_ptr<Observer>;

    CCNotificationCenter() = default;
    ObserverPtr find(CCObject* target, const std::string& name, bool script) const;
    void remove(const ObserverPtr& observer);

    std::vector<ObserverPtr> m_observers;
};

#endif
