/*
 * Turns resource names into backend calls while keeping its own record of what plays. A typical
 * call resolves the name, asks the backend, updates the music or effect state only if that
 * succeeded, and then writes a journal line. The backend sends no notice when a sound ends, so the
 * state is corrected lazily: isBackgroundMusicPlaying, liveEffect and dropEndedEffects ask the
 * backend and drop what has finished. Code that needs the true state must go through them rather
 * than read m_musicState or m_effects directly.
 */
#include "SimpleAudioEngine.h"

#include <cstdio>

#include "CCFileUtils.h"
#include "CCLog.h"
#include "MixerAudioBackend.h"
#include "SilentAudioBackend.h"

namespace {

// Created by the first sharedEngine() and deleted by end(); there is no lock around it.
SimpleAudioEngine* s_sharedEngine = nullptr;

float clampVolume(float volume)
{
    if (!(volume > 0)) return 0;  // also catches NaN
    return volume < 1 ? volume : 1;
}

// The journal shows the volume rounded to two decimals, so 0.456 is listed as 0.46 while the
// engine keeps the exact value.
std::string volumeLine(const char* name, float volume)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s %.2f", name, volume);
    return text;
}

const char* loopWord(bool loop) { return loop ? "loop" : "once"; }

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine()
{
    if (!s_sharedEngine) {
        // Passing false makes SDL's dummy driver count as no device, which leads to the silent
        // backend below.
        std::unique_ptr<AudioBackend> backend = MixerAudioBackend::open(false);
        if (!backend) {
            CCLog("SimpleAudioEngine: no audio device, sounds are silent");
            backend.reset(new SilentAudioBackend());
        }
        s_sharedEngine = new SimpleAudioEngine(std::move(backend));
    }
    return s_sharedEngine;
}

void SimpleAudioEngine::end()
{
    // Destroying the engine destroys the backend it owns, which closes the device. Pointers
    // obtained from sharedEngine() earlier dangle afterwards.
    delete s_sharedEngine;
    s_sharedEngine = nullptr;
}

SimpleAudioEngine::SimpleAudioEngine(std::unique_ptr<AudioBackend> backend) : m_backend(std::move(backend)) {}

// Defined here because the header only forward-declares AudioBackend, and unique_ptr needs the
// complete type to delete it.
SimpleAudioEngine::~SimpleAudioEngine() = default;

bool SimpleAudioEngine::isAudible() const { return m_backend->isAudible(); }

std::string SimpleAudioEngine::resolve(const char* path, const char* operation)
{
    if (!path || !*path) {
        CCLog("SimpleAudioEngine: %s without a file name", operation);
        return std::string();
    }
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    // The name, not the full path, is checked: with a relative resource root the full path is relative too, and
    // resolving it a second time would look under the root twice.
    if (!files->isFileExist(path)) {
        CCLog("SimpleAudioEngine: %s: no sound file \"%s\"", operation, path);
        return std::string();
    }
    return files->fullPathForFilename(path);
}

void SimpleAudioEngine::record(const std::string& line)
{
    if (m_journal.size() == kJournalLength) m_journal.pop_front();
    m_journal.push_back(line);
}

// ---------------------------------------------------------------------------------------------------------------------
// Music

void SimpleAudioEngine::preloadBackgroundMusic(const char* path)
{
    std::string fullPath = resolve(path, "preloadBackgroundMusic");
    // Preloading leaves m_musicPath and the music state alone, so rewind and pause still act on
    // the current track.
    if (fullPath.empty() || !m_backend->loadMusic(fullPath)) return;
    record(std::string("preloadMusic ") + path);
}

void SimpleAudioEngine::playBackgroundMusic(const char* path, bool loop)
{
    std::string fullPath = resolve(path, "playBackgroundMusic");
    if (fullPath.empty() || !m_backend->playMusic(fullPath, loop)) return;
    // Applied at each start so that a volume set earlier holds for this track too.
    m_backend->setMusicVolume(m_musicVolume);
    // The resolved path is kept so that rewind can hand it straight to the backend; the journal
    // gets the caller's name instead.
    m_musicPath = fullPath;
    m_musicLoop = loop;
    m_musicState = kMusicPlaying;
    record(std::string("playMusic ") + path + " " + loopWord(loop));
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData)
{
    m_backend->stopMusic(releaseData);
    m_musicState = kMusicStopped;
    // Without releaseData the path stays, so rewindBackgroundMusic can start the stopped track
    // again.
    if (releaseData) m_musicPath.clear();
    record(releaseData ? "stopMusic release" : "stopMusic");
}

void SimpleAudioEngine::pauseBackgroundMusic()
{
    // Asking through the method first notices a track that has ended. It then becomes stopped
    // rather than paused, and a later resume does not act on it.
    if (isBackgroundMusicPlaying()) {
        m_backend->pauseMusic();
        m_musicState = kMusicPaused;
    }
    record("pauseMusic");
}

void SimpleAudioEngine::resumeBackgroundMusic()
{
    if (m_musicState == kMusicPaused) {
        m_backend->resumeMusic();
        m_musicState = kMusicPlaying;
    }
    record("resumeMusic");
}

void SimpleAudioEngine::rewindBackgroundMusic()
{
    // Works from any state, paused and stopped included, as long as a path is remembered; the loop
    // choice of the last play is reused.
    if (!m_musicPath.empty() && m_backend->playMusic(m_musicPath, m_musicLoop)) m_musicState = kMusicPlaying;
    record("rewindMusic");
}

bool SimpleAudioEngine::isBackgroundMusicPlaying()
{
    // This query may change the state: a track that played to its end is marked stopped here.
    if (m_musicState == kMusicPlaying && !m_backend->isMusicActive()) m_musicState = kMusicStopped;
    return m_musicState == kMusicPlaying;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    m_musicVolume = clampVolume(volume);
    m_backend->setMusicVolume(m_musicVolume);
    record(volumeLine("musicVolume", m_musicVolume));
}

// ---------------------------------------------------------------------------------------------------------------------
// Effects

void SimpleAudioEngine::dropEndedEffects()
{
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        // erase returns the following entry, so the loop advances in only one of the two branches.
        it = m_backend->isVoiceActive(it->second.voice) ? std::next(it) : m_effects.erase(it);
    }
}

// The pointer refers into m_effects and is valid until that entry is erased.
SimpleAudioEngine::Effect* SimpleAudioEngine::liveEffect(unsigned int soundId)
{
    auto found = m_effects.find(soundId);
    if (found == m_effects.end()) return nullptr;
    if (!m_backend->isVoiceActive(found->second.voice)) {
        m_effects.erase(found);
        return nullptr;
    }
    return &found->second;
}

// Drops ended effects first, so a live one is stopped only when 32 are really alive. Paused
// effects count as alive and can be the one stopped.
void SimpleAudioEngine::makeRoomForEffect()
{
    dropEndedEffects();
    if (m_effects.size() < kMaxEffects) return;
    auto oldest = m_effects.begin();
    m_backend->stopVoice(oldest->second.voice);
    m_effects.erase(oldest);
}

unsigned int SimpleAudioEngine::nextEffectId()
{
    do {
        // On overflow the counter wraps to 0, which is skipped because playEffect returns it for
        // failure. Ids still in the map are skipped so that no live entry is overwritten.
        ++m_lastEffectId;
    } while (m_lastEffectId == 0 || m_effects.count(m_lastEffectId));
    return m_lastEffectId;
}

unsigned int SimpleAudioEngine::playEffect(const char* path, bool loop)
{
    std::string fullPath = resolve(path, "playEffect");
    if (fullPath.empty()) return 0;
    // Room is made before playing because the mixer has just as many channels as the engine allows
    // effects.
    makeRoomForEffect();
    int voice = m_backend->playEffect(fullPath, loop);
    if (voice < 0) return 0;
    // A voice the backend hands out again belongs to an effect that has ended.
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        // If effect 5 ended on voice 3 and the new sound gets voice 3, keeping entry 5 would make
        // it look alive, and stopEffect(5) would silence the new sound.
        it = it->second.voice == voice ? m_effects.erase(it) : std::next(it);
    }
    unsigned int soundId = nextEffectId();
    Effect& effect = m_effects[soundId];
    effect.fullPath = fullPath;
    effect.voice = voice;
    record("playEffect " + std::to_string(soundId) + " " + path + " " + loopWord(loop));
    return soundId;
}

void SimpleAudioEngine::pauseEffect(unsigned int soundId)
{
    Effect* effect = liveEffect(soundId);
    if (!effect) return;
    // Pausing a paused effect skips the backend but is still journaled.
    if (!effect->paused) m_backend->pauseVoice(effect->voice);
    effect->paused = true;
    record("pauseEffect " + std::to_string(soundId));
}

void SimpleAudioEngine::resumeEffect(unsigned int soundId)
{
    Effect* effect = liveEffect(soundId);
    if (!effect) return;
    if (effect->paused) m_backend->resumeVoice(effect->voice);
    effect->paused = false;
    record("resumeEffect " + std::to_string(soundId));
}

void SimpleAudioEngine::stopEffect(unsigned int soundId)
{
    Effect* effect = liveEffect(soundId);
    if (!effect) return;
    // The voice is stopped before the erase, since effect points into the entry being removed.
    m_backend->stopVoice(effect->voice);
    m_effects.erase(soundId);
    record("stopEffect " + std::to_string(soundId));
}

void SimpleAudioEngine::pauseAllEffects()
{
    dropEndedEffects();
    for (auto& entry : m_effects) {
        if (!entry.second.paused) m_backend->pauseVoice(entry.second.voice);
        entry.second.paused = true;
    }
    record("pauseAllEffects");
}

void SimpleAudioEngine::resumeAllEffects()
{
    dropEndedEffects();
    for (auto& entry : m_effects) {
        if (entry.second.paused) m_backend->resumeVoice(entry.second.voice);
        entry.second.paused = false;
    }
    record("resumeAllEffects");
}

void SimpleAudioEngine::stopAllEffects()
{
    for (auto& entry : m_effects) m_backend->stopVoice(entry.second.voice);
    m_effects.clear();
    record("stopAllEffects");
}

void SimpleAudioEngine::preloadEffect(const char* path)
{
    std::string fullPath = resolve(path, "preloadEffect");
    if (fullPath.empty() || !m_backend->loadEffect(fullPath)) return;
    record(std::string("preloadEffect ") + path);
}

void SimpleAudioEngine::unloadEffect(const char* path)
{
    std::string fullPath = resolve(path, "unloadEffect");
    if (fullPath.empty()) return;
    m_backend->unloadEffect(fullPath);
    // The entries are removed here as well because the silent backend reports a voice as active
    // even after an unload. Comparing full paths also catches effects started under another name
    // for the same file.
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        it = it->second.fullPath == fullPath ? m_effects.erase(it) : std::next(it);
    }
    record(std::string("unloadEffect ") + path);
}

SimpleAudioEngine::EffectState SimpleAudioEngine::getEffectState(unsigned int soundId)
{
    // An id that ended, was stopped or never existed reads as stopped; looking it up may erase its
    // entry.
    const Effect* effect = liveEffect(soundId);
    if (!effect) return kEffectStopped;
    return effect->paused ? kEffectPaused : kEffectPlaying;
}

void SimpleAudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = clampVolume(volume);
    // The backend gets the clamped value, so it never sees a volume outside 0..1.
    m_backend->setEffectsVolume(m_effectsVolume);
    record(volumeLine("effectsVolume", m_effectsVolume));
}
