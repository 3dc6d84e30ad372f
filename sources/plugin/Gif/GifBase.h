#ifndef QV_PLUGIN_GIF_GIFBASE_H
#define QV_PLUGIN_GIF_GIFBASE_H

#include <string>

#include "CCSprite.h"

class Bitmap;
class CCTexture2D;

// A sprite that plays a GIF. Subclasses decide how frames become textures; the base turns frame time into
// milliseconds and keeps the textures in the engine's texture cache under getGifFrameName(index).
class GifBase : public CCSprite {
public:
    virtual void updateGif(unsigned int milliseconds) = 0;
    // The texture-cache key of a frame.
    virtual std::string getGifFrameName(int index) = 0;
    // With useCache, the texture already stored under the frame's key, if any. Otherwise a new RGBA8888 texture of
    // the bitmap replaces whatever the key held. Null for an invalid bitmap or index -1.
    virtual CCTexture2D* createTexture(Bitmap* bitmap, int index, bool useCache);

    // Scheduled every frame while the GIF has more than one frame: a frame time over one second (a pause, a load) is
    // dropped rather than played; the rest reaches updateGif in whole milliseconds, the fractions carried over.
    void update(float dt) override;

    // The name the keys are made from: the file, or the name given at creation.
    const std::string& getFileName() const { return m_fileName; }

protected:
    std::string m_fileName;

private:
    float m_pendingMilliseconds = 0;
};

#endif
