#include "utils/AnimateUtils.h"

#include <cstdio>
#include <functional>
#include <string>

#include "CCActionComposite.h"
#include "CCAnimate.h"
#include "CCAnimation.h"
#include "CCArray.h"
#include "CCLog.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"

namespace {

std::string numbered(int number)
{
    char digits[16];
    std::snprintf(digits, sizeof(digits), "%04d", number);
    return digits;
}

// The animation of the frames named by frameName(first), frameName(first + 1), ... up to the first one missing from
// the sheet; null without any frame.
CCAnimation* sheetAnimation(const std::string& base, int first, float delay,
                            const std::function<std::string(int)>& frameName)
{
    const std::string plist = base + ".plist";
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(plist.c_str(), (base + ".pvr.ccz").c_str());
    CCArray* frames = CCArray::create();
    for (int number = first;; ++number) {
        CCSpriteFrame* frame = cache->spriteFrameByName(frameName(number).c_str());
        if (!frame) break;
        frames->addObject(frame);
    }
    CCAnimation* animation = frames->count() ? CCAnimation::createWithSpriteFrames(frames, delay) : nullptr;
    cache->removeSpriteFramesFromFile(plist.c_str());
    if (!animation) CCLog("AnimateUtils: the sheet %s has no frame %s", plist.c_str(), frameName(first).c_str());
    return animation;
}

CCAnimation* swfAnimation(const char* base, float delay)
{
    if (!base) return nullptr;
    const std::string prefix = std::string(base) + ".swf/";
    return sheetAnimation(base, 0, delay, [&prefix](int number) { return prefix + numbered(number); });
}

CCActionInterval* repeatedForever(CCAnimation* animation)
{
    return animation ? CCRepeatForever::create(CCAnimate::create(animation)) : nullptr;
}

}  // namespace

CCActionInterval* AnimateUtils::createAnimFormSwf(const char* base, float delay)
{
    CCAnimation* animation = swfAnimation(base, delay);
    return animation ? CCAnimate::create(animation) : nullptr;
}

CCActionInterval* AnimateUtils::createRFAnimFormSwf(const char* base, float delay)
{
    return repeatedForever(swfAnimation(base, delay));
}

CCActionInterval* AnimateUtils::createRFAnimFormPng(const char* base, const char* framePrefix, int firstNumber)
{
    if (!base || !framePrefix) return nullptr;
    const std::string prefix = framePrefix;
    return repeatedForever(sheetAnimation(base, firstNumber, kDefaultDelay,
                                          [&prefix](int number) { return prefix + numbered(number) + ".png"; }));
}
