/*
 * Plays music and effects through SDL_mixer functions looked up at run time into one shared table.
 * Opening a backend fills that table, starts SDL audio, then opens the device; each failing step
 * undoes the earlier ones, so a backend object exists only when the table is usable. Music goes
 * through a current and a preloaded slot that trade places on play, while effects come from a
 * cache of decoded chunks keyed by path. Whatever is freed is halted first, and the destructor
 * frees all data before it closes the device.
 */
#include "MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <utility>

#include "CCLog.h"
#include "CCSharedLibrary.h"

namespace {

// Scales 0..1 to the mixer's integer range, rounding to nearest: with a maximum of 128, 0.3 gives
// 38.4 + 0.5, cut to 38. The range is not checked here; SimpleAudioEngine clamps before it calls.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

// The mixer's entry points, opened when the audio engine first starts rather than linked: the mixer brings a score of
// decoder and sound-server libraries that a launch would otherwise load and relocate.
struct Mixer {
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize);
    int (*Init)(int flags);
    int (*AllocateChannels)(int channels);
    void (*Quit)();
    void (*CloseAudio)();
    Mix_Music* (*LoadMUS)(const char* file);
    void (*FreeMusic)(Mix_Music* music);
    int (*PlayMusic)(Mix_Music* music, int loops);
    int (*HaltMusic)();
    void (*PauseMusic)();
    void (*ResumeMusic)();
    int (*PlayingMusic)();
    int (*VolumeMusic)(int volume);
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* source, int freeSource);
    void (*FreeChunk)(Mix_Chunk* chunk);
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
    int (*HaltChannel)(int channel);
    void (*Pause)(int channel);
    void (*Resume)(int channel);
    int (*Playing)(int channel);
    int (*Volume)(int channel, int volume);
    Mix_Chunk* (*GetChunk)(int channel);

    // The chain stops at the first name not found and gives false, so the table counts as usable
    // only when every entry was filled.
    bool load(CCSharedLibrary& library)
    {
        return library.isOpen() && library.find("Mix_OpenAudio", OpenAudio) && library.find("Mix_Init", Init) &&
               library.find("Mix_AllocateChannels", AllocateChannels) && library.find("Mix_Quit", Quit) &&
               library.find("Mix_CloseAudio", CloseAudio) && library.find("Mix_LoadMUS", LoadMUS) &&
               library.find("Mix_FreeMusic", FreeMusic) && library.find("Mix_PlayMusic", PlayMusic) &&
               library.find("Mix_HaltMusic", HaltMusic) && library.find("Mix_PauseMusic", PauseMusic) &&
               library.find("Mix_ResumeMusic", ResumeMusic) && library.find("Mix_PlayingMusic", PlayingMusic) &&
               library.find("Mix_VolumeMusic", VolumeMusic) && library.find("Mix_LoadWAV_RW", LoadWAV_RW) &&
               library.find("Mix_FreeChunk", FreeChunk) && library.find("Mix_PlayChannelTimed", PlayChannelTimed) &&
               library.find("Mix_HaltChannel", HaltChannel) && library.find("Mix_Pause", Pause) &&
               library.find("Mix_Resume", Resume) && library.find("Mix_Playing", Playing) &&
               library.find("Mix_Volume", Volume) && library.find("Mix_GetChunk", GetChunk);
    }
};

// The opened mixer, or null (the reason logged) when it cannot be opened; render thread only.
const Mixer* openMixer()
{
    // The static initializer runs once, so a failure is remembered too: later calls return null
    // without trying the library or logging again.
    static const Mixer* opened = [] () -> const Mixer* {
        CCSharedLibrary library(QV_MIXER_LIBRARY);
        static Mixer mixer;
        if (mixer.load(library)) return &mixer;
        CCLog("MixerAudioBackend: the mixer library is not available: %s", library.error().c_str());
        return nullptr;
    }();
    return opened;
}

// The entry points, once a backend is open.
const Mixer& mix() { return *openMixer(); }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(bool acceptDummyDriver)
{
    if (!openMixer()) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        CCLog("MixerAudioBackend: no audio driver: %s", SDL_GetError());
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // SDL can start its dummy driver without error, so the driver's name has to be checked to tell
    // it from a real one.
    if (!acceptDummyDriver && driver && std::strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (mix().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        CCLog("MixerAudioBackend: no audio device: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Decoders that are not installed only narrow the formats that load; WAV always works.
    mix().Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // Voices are channel numbers, so the mixer must have exactly the 0..kChannels - 1 that
    // isChannel accepts; its own default is fewer.
    mix().AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend()
{
    // Channel -1 means all channels. Nothing may still be playing from the chunks and music freed
    // below.
    mix().HaltChannel(-1);
    mix().HaltMusic();
    freeSlot(m_current);
    freeSlot(m_preloaded);
    for (auto& entry : m_chunks) mix().FreeChunk(entry.second);
    m_chunks.clear();
    mix().CloseAudio();
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::freeSlot(MusicSlot& slot)
{
    if (slot.music) mix().FreeMusic(slot.music);
    // Resetting the slot clears both path and pointer, so freeing an empty or already freed slot
    // does nothing.
    slot = MusicSlot();
}

MixerAudioBackend::MusicSlot* MixerAudioBackend::musicFor(const std::string& fullPath)
{
    if (m_current.music && m_current.path == fullPath) return &m_current;
    if (m_preloaded.music && m_preloaded.path == fullPath) return &m_preloaded;
    Mix_Music* music = mix().LoadMUS(fullPath.c_str());
    if (!music) {
        CCLog("MixerAudioBackend: cannot decode \"%s\": %s", fullPath.c_str(), SDL_GetError());
        return nullptr;
    }
    // The old preload is dropped only after the new file has decoded, so a bad file leaves both
    // slots as they were.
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
    if (slot == &m_preloaded) {
        // The mixer must let go of the old track before it is freed.
        mix().HaltMusic();
        // With A current and B preloaded, playing B makes B current and leaves A in the preload
        // slot, where it is freed. After the swap slot points at A's place, so the code below must
        // use m_current.
        std::swap(m_current, m_preloaded);
        freeSlot(m_preloaded);
    }
    // For music the mixer counts plays, so 1 is once and -1 is endless. A track that is already
    // current skips the swap and simply starts again.
    if (mix().PlayMusic(m_current.music, loop ? -1 : 1) != 0) {
        CCLog("MixerAudioBackend: cannot play \"%s\": %s", fullPath.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

void MixerAudioBackend::stopMusic(bool releaseData)
{
    mix().HaltMusic();
    // Only the current track is released; a preloaded one stays ready. Without the release,
    // playing the same path again needs no decoding.
    if (releaseData) freeSlot(m_current);
}

void MixerAudioBackend::pauseMusic() { mix().PauseMusic(); }

void MixerAudioBackend::resumeMusic() { mix().ResumeMusic(); }

// The mixer also reports paused music as playing, so a pause does not look like the end of the
// track.
bool MixerAudioBackend::isMusicActive() const { return mix().PlayingMusic() != 0; }

void MixerAudioBackend::setMusicVolume(float volume) { mix().VolumeMusic(mixerVolume(volume)); }

Mix_Chunk* MixerAudioBackend::chunkFor(const std::string& fullPath)
{
    auto found = m_chunks.find(fullPath);
    if (found != m_chunks.end()) return found->second;
    // The final 1 makes the mixer close the file source itself, even when decoding fails. Failures
    // are not cached, so a later call tries the file again.
    Mix_Chunk* chunk = mix().LoadWAV_RW(SDL_RWFromFile(fullPath.c_str(), "rb"), 1);
    if (!chunk) {
        CCLog("MixerAudioBackend: cannot decode \"%s\": %s", fullPath.c_str(), SDL_GetError());
        return nullptr;
    }
    m_chunks.emplace(fullPath, chunk);
    return chunk;
}

bool MixerAudioBackend::loadEffect(const std::string& fullPath) { return chunkFor(fullPath) != nullptr; }

void MixerAudioBackend::unloadEffect(const std::string& fullPath)
{
    auto found = m_chunks.find(fullPath);
    if (found == m_chunks.end()) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        // Several channels can share one chunk, so all are checked and halted before its memory
        // goes.
        if (mix().GetChunk(channel) == found->second) mix().HaltChannel(channel);
    }
    mix().FreeChunk(found->second);
    m_chunks.erase(found);
}

int MixerAudioBackend::playEffect(const std::string& fullPath, bool loop)
{
    Mix_Chunk* chunk = chunkFor(fullPath);
    if (!chunk) return -1;
    // Channel -1 picks the first free one, and the call gives -1 when none is free. Unlike music,
    // loops counts extra repeats, so 0 plays once; the last -1 sets no time limit. A channel
    // number is used again after its sound ends, so an old voice may come to mean a newer effect.
    int channel = mix().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0) CCLog("MixerAudioBackend: cannot play \"%s\": %s", fullPath.c_str(), SDL_GetError());
    return channel;
}

void MixerAudioBackend::pauseVoice(int voice)
{
    // The range check matters because the mixer takes -1 as every channel: a voice from a failed
    // playEffect would otherwise pause all effects. Resuming and stopping are guarded for the same
    // reason.
    if (isChannel(voice)) mix().Pause(voice);
}

void MixerAudioBackend::resumeVoice(int voice)
{
    if (isChannel(voice)) mix().Resume(voice);
}

void MixerAudioBackend::stopVoice(int voice)
{
    if (isChannel(voice)) mix().HaltChannel(voice);
}

bool MixerAudioBackend::isVoiceActive(int voice) const { return isChannel(voice) && mix().Playing(voice) != 0; }

// Channel -1 sets all channels, and each keeps its volume for the sounds it plays later.
void MixerAudioBackend::setEffectsVolume(float volume) { mix().Volume(-1, mixerVolume(volume)); }
