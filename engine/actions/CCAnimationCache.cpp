/*
 * Keeps one reference to each animation stored under a name, in a shared object made on first use.
 * Adding retains; replacing, removing and destroying the cache release. Lookups lend the pointer
 * without retaining it, so a caller that keeps one past a removal or purge needs its own
 * reference.
 */
#include "CCAnimationCache.h"

#include "CCAnimation.h"

namespace {
CCAnimationCache* s_sharedCache = nullptr;
}

CCAnimationCache* CCAnimationCache::sharedAnimationCache()
{
    if (!s_sharedCache) s_sharedCache = new CCAnimationCache();
    return s_sharedCache;
}

void CCAnimationCache::purgeSharedAnimationCache()
{
    delete s_sharedCache;
    // Cleared so that the next sharedAnimationCache() call makes a new, empty cache.
    s_sharedCache = nullptr;
}

CCAnimationCache::~CCAnimationCache()
{
    for (auto& entry : m_animations) entry.second->release();
}

void CCAnimationCache::addAnimation(CCAnimation* animation, const char* name)
{
    if (!animation || !name) {
        CCLog("CCAnimationCache: the animation or its name is null");
        return;
    }
    // Retained before the old entry is released, so that storing the same animation again under
    // its name cannot free it in between.
    animation->retain();
    auto it = m_animations.find(name);
    if (it != m_animations.end()) {
        it->second->release();
        it->second = animation;
    } else {
        m_animations[name] = animation;
    }
}

void CCAnimationCache::removeAnimationByName(const char* name)
{
    if (!name) return;
    auto it = m_animations.find(name);
    if (it == m_animations.end()) return;
    it->second->release();
    m_animations.erase(it);
}

CCAnimation* CCAnimationCache::animationByName(const char* name) const
{
    if (!name) return nullptr;
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second;
}
