#include "CCAutoreleasePool.h"

CCAutoreleasePool::~CCAutoreleasePool() { clear(); }

void CCAutoreleasePool::addObject(CCObject* object)
{
    // No retain here: the pool takes over the caller's reference. An object added twice is
    // released twice.
    m_objects.push_back(object);
    ++object->m_uAutoReleaseCount;
}

void CCAutoreleasePool::clear()
{
    // Releasing may free objects whose destructors autorelease more; those land in the emptied vector and wait for
    // the next clear. The two vectors trade places, so a steady frame rate of autoreleases allocates nothing.
    std::vector<CCObject*> draining;
    draining.swap(m_spare);
    draining.swap(m_objects);
    for (CCObject* object : draining) {
        --object->m_uAutoReleaseCount;
        object->release();
    }
    draining.clear();
    m_spare.swap(draining);
}

namespace {
CCPoolManager* s_poolManager = nullptr;
}

CCPoolManager* CCPoolManager::sharedPoolManager()
{
    if (!s_poolManager) s_poolManager = new CCPoolManager();
    return s_poolManager;
}

void CCPoolManager::purgePoolManager()
{
    delete s_poolManager;
    s_poolManager = nullptr;
}

CCPoolManager::CCPoolManager() { push(); }

CCPoolManager::~CCPoolManager()
{
    finalize();
    for (CCAutoreleasePool* pool : m_pools) delete pool;
}

void CCPoolManager::push() { m_pools.push_back(new CCAutoreleasePool()); }

void CCPoolManager::pop()
{
    if (m_pools.size() <= 1) {
        // The last pool is drained but kept, because getCurrentPool() needs a non-empty stack.
        m_pools.front()->clear();
        return;
    }
    CCAutoreleasePool* pool = m_pools.back();
    m_pools.pop_back();
    delete pool;
}

void CCPoolManager::finalize()
{
    for (CCAutoreleasePool* pool : m_pools) pool->clear();
}

void CCPoolManager::addObject(CCObject* object) { getCurrentPool()->addObject(object); }

CCAutoreleasePool* CCPoolManager::getCurrentPool() { return m_pools.back(); }
