#ifndef QV_MIXERAUDIOBACKEND_H
#define QV_MIXERAUDIOBACKEND_H

#include <memory>
#include <string>
#include <unordered_map>

#include "AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// Sound through the SDL audio mixer: one music stream and a fixed set of effect channels (a voice is a channel).
//
// Music data is kept in two slots, the current track and one preloaded track, so preloading the next screen's music
// does not stop the music that plays now. Effect data is cached per file until it is unloaded or the backend closes.
class MixerAudioBackend : public AudioBackend {
public:
    // Effect channels; SimpleAudioEngine never keeps more effects alive than this.
    static constexpr int kChannels = 32;

    // Opens the default audio device, or null (with a log line) when none opens. SDL's "dummy" driver plays into the
    // void, so it counts as no device unless acceptDummyDriver is set (tests of this backend set it).
    static std::unique_ptr<MixerAudioBackend> open(bool acceptDummyDriver);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool isAudible() const override { return true; }

    bool loadMusic(const std::string& fullPath) override;
    bool playMusic(const std::string& fullPath, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicActive() const override;
    void setMusicVolume(float volume) override;

    bool loadEffect(const std::string& fullPath) override;
    void unloadEffect(const std::string& fullPath) override;
    int playEffect(const std::string& fullPath, bool loop) override;
    void pauseVoice(int voice) override;
    void resumeVoice(int voice) override;
    void stopVoice(int voice) override;
    bool isVoiceActive(int voice) const override;
    void setEffectsVolume(float volume) override;

private:
    struct MusicSlot {
        std::string path;
        Mix_Music* music = nullptr;
    };

    MixerAudioBackend() = default;
    static void freeSlot(MusicSlot& slot);
    // The slot that holds fullPath, loading it into the preload slot when neither does; null when it cannot be decoded.
    MusicSlot* musicFor(const std::string& fullPath);
    Mix_Chunk* chunkFor(const std::string& fullPath);
    static bool isChannel(int voice) { return voice >= 0 && voice < kChannels; }

    MusicSlot m_current;
    MusicSlot m_preloaded;
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
};

#endif
