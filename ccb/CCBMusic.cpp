/*
 * Turns a sound name into a stored path and a playback request. A null or empty name clears the
 * path but leaves running music alone, because playLoopingMusic returns early for it.
 */
#include "ccb/CCBMusic.h"

#include "ccb/CCBSound.h"

CCBMusic* CCBMusic::create()
{
    return ccCreate<CCBMusic>([](CCBMusic* music) { return music->init(); });
}

void CCBMusic::setSound(const char* name)
{
    const std::string sound = name ? name : "";
    m_musicPath = sound.empty() ? "" : CCBSound::pathFor(sound);
    CCBSound::playLoopingMusic(sound);
}
