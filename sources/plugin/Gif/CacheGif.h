#ifndef QV_PLUGIN_GIF_CACHEGIF_H
#define QV_PLUGIN_GIF_CACHEGIF_H

#include <cstdint>
#include <vector>

#include "sources/plugin/Gif/GifBase.h"
#include "sources/plugin/Gif/GifSprieFrame.h"

class GIFMovie;

// A GIF composited once at load: every frame becomes a texture and a sprite frame, both cached under
// "<name>_<index>" (so another CacheGif of the same name reuses them), and playing only switches sprite frames.
class CacheGif : public GifBase {
public:
    // name (the file when absent or empty) is the prefix of the cache keys. Null when the file is not a GIF or has
    // no frame that composites.
    static CacheGif* create(const char* file);
    static CacheGif* create(const char* file, const char* name);

    using CCSprite::init;
    bool init(const char* file);
    bool init(const char* file, const char* name);
    // Records every frame of the movie not recorded yet, then shows the first one and schedules updates when there
    // are two or more. False when no frame could be recorded.
    bool initGifData(GIFMovie* movie);

    // Advances the play time, which wraps at the total duration, and shows the frame it falls in.
    void updateGif(unsigned int milliseconds) override;
    std::string getGifFrameName(int index) override;

    int getCurrentIndex() const { return m_currentIndex; }
    unsigned int getDuration() const { return static_cast<unsigned int>(m_duration > UINT32_MAX ? UINT32_MAX : m_duration); }
    int getFrameCount() const { return static_cast<int>(m_frames.size()); }

private:
    bool isRecorded(int index) const;

    std::vector<GifSprieFrame> m_frames;
    uint64_t m_duration = 0;
    uint64_t m_elapsed = 0;
    int m_currentIndex = 0;
};

#endif
