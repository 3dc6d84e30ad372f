#ifndef QV_CCAUTORELEASEPOOL_H
#define QV_CCAUTORELEASEPOOL_H

#include <vector>

#include "CCObject.h"

// Holds one reference for every autorelease() call made while it is current, and drops them on clear().
class CCAutoreleasePool {
public:
    ~CCAutoreleasePool();
    void addObject(CCObject* object);
    void clear();
    size_t count() const { return m_objects.size(); }

private:
    std::vector<CCObject*> m_objects;
    std::vector<CCObject*> m_spare;  // the storage of the last clear, kept for the next
};

// The stack of pools. The director drains the bottom pool once per frame; push() and pop() bracket work that wants its
// temporaries freed early.
class CCPoolManager {
public:
    static CCPoolManager* sharedPoolManager();
    static void purgePoolManager();

    void push();
    void pop();
    void finalize();  // clears every pool on the stack
    void addObject(CCObject* object);
    CCAutoreleasePool* getCurrentPool();

private:
    CCPoolManager();
    ~CCPoolManager();
    std::vector<CCAutoreleasePool*> m_pools;
};

#endif
