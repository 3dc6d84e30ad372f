#ifndef QV_SILENTAUDIOBACKEND_H
#define QV_SILENTAUDIOBACKEND_H

#include "AudioBackend.h"

// The backend used when no audio device opens (headless runs, CI). It accepts everything and plays nothing; since it
// cannot know how long a sound lasts, music and effects stay active until they are stopped.
class SilentAudioBackend : public AudioBackend {
public:
    bool isAudible() const override { return false; }

    bool loadMusic(const std::string&) override { return true; }
    bool playMusic(const std::string&, bool) override { return true; }
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicActive() const override { return true; }
    void setMusicVolume(float) override {}

    bool loadEffect(const std::string&) override { return true; }
    void unloadEffect(const std::string&) override {}
    int playEffect(const std::string& fullPath, bool loop) override;
    void pauseVoice(int) override {}
    void resumeVoice(int) override {}
    void stopVoice(int) override {}
    bool isVoiceActive(int voice) const override { return voice >= 0; }
    void setEffectsVolume(float) override {}

private:
    int m_nextVoice = 0;
};

#endif
