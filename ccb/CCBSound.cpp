#include "ccb/CCBSound.h"

#include "CCFileUtils.h"
#include "SimpleAudioEngine.h"

namespace {

std::string fullPath(const std::string& name)
{
    return CCFileUtils::sharedFileUtils()->fullPathForFilename(CCBSound::pathFor(name).c_str());
}

}  // namespace

std::string CCBSound::pathFor(const std::string& name) { return "res/snd/" + name; }

void CCBSound::playEffect(const std::string& name)
{
    if (name.empty()) return;
    SimpleAudioEngine::sharedEngine()->playEffect(fullPath(name).c_str());
}

void CCBSound::playLoopingMusic(const std::string& name)
{
    if (name.empty()) return;
    SimpleAudioEngine::sharedEngine()->playBackgroundMusic(fullPath(name).c_str(), true);
}
