/*
 * Puts the sound folder before a name and hands the path to the shared audio engine.
 */
#include "ccb/CCBSound.h"

#include "SimpleAudioEngine.h"

std::string CCBSound::pathFor(const std::string& name) { return "res/snd/" + name; }

void CCBSound::playEffect(const std::string& name)
{
    // Without this test the bare folder would be passed to the engine as a file.
    if (name.empty()) return;
    SimpleAudioEngine::sharedEngine()->playEffect(pathFor(name).c_str());
}

void CCBSound::playLoopingMusic(const std::string& name)
{
    if (name.empty()) return;
    SimpleAudioEngine::sharedEngine()->playBackgroundMusic(pathFor(name).c_str(), true);
}
