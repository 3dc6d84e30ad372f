#ifndef QV_PLUGIN_GIF_INSTANTGIF_H
#define QV_PLUGIN_GIF_INSTANTGIF_H

#include "sources/plugin/Gif/GifBase.h"
#include "CCStrongRef.h"

class GIFMovie;

// A GIF that keeps its decoded movie and one texture: whenever the time reaches another frame, the canvas is
// composited onward from the last drawn frame and uploaded as a new texture under "<name>_instant_<instance>". Each
// instance has its own number, so its key is its own; the texture leaves the cache with the instance.
class InstantGif : public GifBase {
public:
    // name (the file when absent or empty) is the prefix of the cache key. Null when the file is not a GIF or its
    // first frame does not composite.
    static InstantGif* create(const char* file);
    static InstantGif* create(const char* file, const char* name);

    InstantGif();
    ~InstantGif() override;

    using CCSprite::init;
    bool init(const char* file);
    bool init(const char* file, const char* name);

    void updateGif(unsigned int milliseconds) override;
    // The index is not part of the key: every frame of an instance goes under one key.
    std::string getGifFrameName(int index) override;

    GIFMovie* getMovie() const { return m_movie; }
    unsigned int getInstanceNumber() const { return m_instance; }

private:
    CCStrongRef<GIFMovie> m_movie;  // retained
    unsigned int m_instance;
    bool m_ownsTexture = false;
};

#endif
