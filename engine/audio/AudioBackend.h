#ifndef QV_AUDIOBACKEND_H
#define QV_AUDIOBACKEND_H

#include <string>

// What SimpleAudioEngine asks of the thing that makes the sound. The engine owns every rule (ids, states, volumes,
// journal, path resolution); a backend only loads and plays resolved files. Paths given here are full paths of files
// that exist. A voice is the backend's handle of one playing effect, -1 for none.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // False when no device is behind it: calls succeed and nothing is heard.
    virtual bool isAudible() const = 0;

    // False when the file cannot be decoded.
    virtual bool loadMusic(const std::string& fullPath) = 0;
    virtual bool playMusic(const std::string& fullPath, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // False once a track that does not loop has played to its end.
    virtual bool isMusicActive() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual bool loadEffect(const std::string& fullPath) = 0;
    // Stops the voices that play it first.
    virtual void unloadEffect(const std::string& fullPath) = 0;
    virtual int playEffect(const std::string& fullPath, bool loop) = 0;
    virtual void pauseVoice(int voice) = 0;
    virtual void resumeVoice(int voice) = 0;
    virtual void stopVoice(int voice) = 0;
    // True while the voice plays or is paused; false once it ended or was stopped.
    virtual bool isVoiceActive(int voice) const = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

#endif
