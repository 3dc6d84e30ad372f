#ifndef QV_CCANIMATIONCACHE_H
#define QV_CCANIMATIONCACHE_H

#include <map>
#include <string>

class CCAnimation;

// Frame animations by name, for the whole process. The cache retains what it stores.
class CCAnimationCache {
public:
    static CCAnimationCache* sharedAnimationCache();
    static void purgeSharedAnimationCache();
    ~CCAnimationCache();

    // Replaces an animation already stored under the name. A null animation or name is ignored with a log line.
    void addAnimation(CCAnimation* animation, const char* name);
    void removeAnimationByName(const char* name);
    // Null when nothing is stored under the name.
    CCAnimation* animationByName(const char* name) const;

private:
    CCAnimationCache() = default;
    std::map<std::string, CCAnimation*> m_animations;
};

#endif
