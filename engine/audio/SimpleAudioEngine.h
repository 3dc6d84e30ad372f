#ifndef QV_SIMPLEAUDIOENGINE_H
#define QV_SIMPLEAUDIOENGINE_H

#include <deque>
#include <map>
#include <memory>
#include <string>

class AudioBackend;

// The engine's audio: one background music track and any number of short sound effects. Render thread only.
//
// Paths are resource names resolved through CCFileUtils. A null, empty or unresolvable path logs one line and changes
// nothing (playEffect returns 0). The first call opens the default audio device; when none opens (headless runs, CI,
// SDL's dummy driver) a silent backend takes its place and every rule below still holds, so scripts behave the same
// and tests can assert what was played.
//
// Music: playBackgroundMusic replaces the current track (the same path starts it again from the beginning). pause and
// resume act only on a playing or a paused track respectively; rewind starts the current track again from the
// beginning and plays it. stopBackgroundMusic(true) also forgets the track, so rewind has nothing to start.
//
// Effects: playEffect returns a non-zero id that is never reused while the engine lives. An effect that does not loop
// ends by itself (with the silent backend it lasts until stopped). At most kMaxEffects effects are alive at once:
// playing one more first stops the oldest. Calls with an id that ended or never existed do nothing. resumeAllEffects
// resumes every paused effect, including those paused one by one.
//
// Volumes are clamped to 0..1 (anything that is not a number becomes 0) and apply to what plays now and later.
//
// The journal lists what the engine did, one line per accepted call, oldest first, at most kJournalLength lines:
//   "preloadMusic P", "playMusic P loop" / "playMusic P once", "stopMusic", "stopMusic release", "pauseMusic",
//   "resumeMusic", "rewindMusic", "musicVolume 0.50", "preloadEffect P", "unloadEffect P",
//   "playEffect ID P loop" / "playEffect ID P once", "pauseEffect ID", "resumeEffect ID", "stopEffect ID",
//   "pauseAllEffects", "resumeAllEffects", "stopAllEffects", "effectsVolume 0.50"
// where P is the path as the caller gave it. Calls naming a missing file or an unknown id are not listed; the calls
// without arguments always are.
class SimpleAudioEngine {
public:
    enum EffectState { kEffectStopped, kEffectPlaying, kEffectPaused };
    static constexpr unsigned int kMaxEffects = 32;
    static constexpr size_t kJournalLength = 256;

    static SimpleAudioEngine* sharedEngine();
    // Stops everything and closes the device; the next sharedEngine() starts afresh.
    static void end();

    void preloadBackgroundMusic(const char* path);
    void playBackgroundMusic(const char* path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);

    unsigned int playEffect(const char* path, bool loop = false);
    void pauseEffect(unsigned int soundId);
    void pauseAllEffects();
    void resumeEffect(unsigned int soundId);
    void resumeAllEffects();
    void stopEffect(unsigned int soundId);
    void stopAllEffects();
    void preloadEffect(const char* path);
    void unloadEffect(const char* path);
    EffectState getEffectState(unsigned int soundId);
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

    // False when sounds go to the silent backend.
    bool isAudible() const;
    const std::deque<std::string>& journal() const { return m_journal; }
    void clearJournal() { m_journal.clear(); }

private:
    enum MusicState { kMusicStopped, kMusicPlaying, kMusicPaused };
    struct Effect {
        std::string fullPath;
        int voice = -1;
        bool paused = false;
    };

    explicit SimpleAudioEngine(std::unique_ptr<AudioBackend> backend);
    ~SimpleAudioEngine();
    SimpleAudioEngine(const SimpleAudioEngine&) = delete;
    SimpleAudioEngine& operator=(const SimpleAudioEngine&) = delete;

    // The full path of an existing file, or empty after logging why not.
    static std::string resolve(const char* path, const char* operation);
    void record(const std::string& line);
    // The live effect with this id; ended effects are dropped on the way.
    Effect* liveEffect(unsigned int soundId);
    void dropEndedEffects();
    void makeRoomForEffect();
    unsigned int nextEffectId();

    std::unique_ptr<AudioBackend> m_backend;
    std::string m_musicPath;  // full path of the current track; empty when there is none
    bool m_musicLoop = false;
    MusicState m_musicState = kMusicStopped;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    std::map<unsigned int, Effect> m_effects;  // ordered by id, so the oldest comes first
    unsigned int m_lastEffectId = 0;
    std::deque<std::string> m_journal;
};

#endif
