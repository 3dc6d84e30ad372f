/*
 * Plays music and effects through SDL_mixer, whose device and channels are global to the process.
 * open() brings up SDL audio and then the mixer before an object exists, and the destructor takes
 * them down in reverse. Loading and playing share one lookup each, musicFor or chunkFor, which
 * returns data already held or reads the file, so a file that was not preloaded still plays but is
 * loaded at that moment.
 */
#include "MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <utility>

#include "CCLog.h"

namespace {

// Adding 0.5 rounds to the nearest step instead of cutting off: with a maximum of 128, 0.7 gives
// 89.6 and becomes 90. Expects a volume within 0..1.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(bool acceptDummyDriver)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        CCLog("MixerAudioBackend: no audio driver: %s", SDL_GetError());
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!acceptDummyDriver && driver && std::strcmp(driver, "dummy") == 0) {
        // Each failure after SDL_InitSubSystem has to undo it, since no object exists yet whose
        // destructor would.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        CCLog("MixerAudioBackend: no audio device: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Decoders that are not installed only narrow the formats that load; WAV always works.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend()
{
    // Channels and music are halted before their data is freed, and the data is freed while the
    // device is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    freeSlot(m_current);
    freeSlot(m_preloaded);
    for (auto& entry : m_chunks) Mix_FreeChunk(entry.second);
    m_chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::freeSlot(MusicSlot& slot)
{
    if (slot.music) Mix_FreeMusic(slot.music);
    slot = MusicSlot();
}

MixerAudioBackend::MusicSlot* MixerAudioBackend::musicFor(const std::string& fullPath)
{
    if (m_current.music && m_current.path == fullPath) return &m_current;
    if (m_preloaded.music && m_preloaded.path == fullPath) return &m_preloaded;
    Mix_Music* music = Mix_LoadMUS(fullPath.c_str());
    if (!music) {
        CCLog("MixerAudioBackend: cannot decode \"%s\": %s", fullPath.c_str(), Mix_GetError());
        return nullptr;
    }
    // The old preload is dropped only after the new file has loaded, so a file that cannot be
    // decoded leaves it in place.
    freeSlot(m_preloaded);
    m_preloaded.path = fullPath;
    m_preloaded.music = music;
    return &m_preloaded;
}

bool MixerAudioBackend::loadMusic(const std::string& fullPath) { return musicFor(fullPath) != nullptr; }

bool MixerAudioBackend::playMusic(const std::string& fullPath, bool loop)
{
    MusicSlot* slot = musicFor(fullPath);
    if (!slot) return false;
    // With A playing and B preloaded, playing B swaps the slots and then frees A, leaving the
    // preload slot empty. A track already in m_current skips this and just starts again.
    if (slot == &m_preloaded) {
        // The mixer must let go of the old track before it is freed.
        Mix_HaltMusic();
        std::swap(m_current, m_preloaded);
        freeSlot(m_preloaded);
    }
    // Loop counts differ between the two calls: music takes 1 for a single play, while
    // Mix_PlayChannel takes 0. For both, -1 repeats endlessly.
    if (Mix_PlayMusic(m_current.music, loop ? -1 : 1) != 0) {
        CCLog("MixerAudioBackend: cannot play \"%s\": %s", fullPath.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void MixerAudioBackend::stopMusic(bool releaseData)
{
    Mix_HaltMusic();
    // Only the current track is released; a preloaded one stays ready.
    if (releaseData) freeSlot(m_current);
}

void MixerAudioBackend::pauseMusic() { Mix_PauseMusic(); }

void MixerAudioBackend::resumeMusic() { Mix_ResumeMusic(); }

// A paused track still counts as playing here.
bool MixerAudioBackend::isMusicActive() const { return Mix_PlayingMusic() != 0; }

void MixerAudioBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

Mix_Chunk* MixerAudioBackend::chunkFor(const std::string& fullPath)
{
    auto found = m_chunks.find(fullPath);
    if (found != m_chunks.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (!chunk) {
        CCLog("MixerAudioBackend: cannot decode \"%s\": %s", fullPath.c_str(), Mix_GetError());
        return nullptr;
    }
    // Only successful loads are cached, so a file that failed is tried again on the next call.
    m_chunks.emplace(fullPath, chunk);
    return chunk;
}

bool MixerAudioBackend::loadEffect(const std::string& fullPath) { return chunkFor(fullPath) != nullptr; }

void MixerAudioBackend::unloadEffect(const std::string& fullPath)
{
    auto found = m_chunks.find(fullPath);
    if (found == m_chunks.end()) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        // The chunk must not be freed while a channel still reads it.
        if (Mix_GetChunk(channel) == found->second) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(found->second);
    m_chunks.erase(found);
}

int MixerAudioBackend::playEffect(const std::string& fullPath, bool loop)
{
    Mix_Chunk* chunk = chunkFor(fullPath);
    if (!chunk) return -1;
    // Channel -1 asks for the first free one; when all are busy the call fails and -1 goes back to
    // the caller.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) CCLog("MixerAudioBackend: cannot play \"%s\": %s", fullPath.c_str(), Mix_GetError());
    return channel;
}

void MixerAudioBackend::pauseVoice(int voice)
{
    // The range check matters because SDL_mixer takes -1 as every channel: a "no voice" handle
    // would pause all effects.
    if (isChannel(voice)) Mix_Pause(voice);
}

void MixerAudioBackend::resumeVoice(int voice)
{
    if (isChannel(voice)) Mix_Resume(voice);
}

void MixerAudioBackend::stopVoice(int voice)
{
    if (isChannel(voice)) Mix_HaltChannel(voice);
}

bool MixerAudioBackend::isVoiceActive(int voice) const { return isChannel(voice) && Mix_Playing(voice) != 0; }

// Here -1 is meant: it sets all channels, and they keep the volume for effects started later.
void MixerAudioBackend::setEffectsVolume(float volume) { Mix_Volume(-1, mixerVolume(volume)); }
