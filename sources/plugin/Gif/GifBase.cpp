#include "sources/plugin/Gif/GifBase.h"

#include <cmath>

#include "CCImage.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "sources/plugin/Gif/Bitmap.h"

CCTexture2D* GifBase::createTexture(Bitmap* bitmap, int index, bool useCache)
{
    const std::string key = getGifFrameName(index);
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (useCache) {
        if (CCTexture2D* cached = cache->textureForKey(key.c_str())) return cached;
    }
    if (!bitmap || !bitmap->isValid() || index == -1) return nullptr;

    // Canvas pixels are either opaque or transparent black, so they are premultiplied as they stand.
    CCImage* image = new CCImage();
    CCTexture2D* texture = nullptr;
    if (image->initWithRawData(bitmap->getRGBA(), bitmap->byteLength(), bitmap->m_width, bitmap->m_hight, 8, true)) {
        cache->removeTextureForKey(key.c_str());
        texture = cache->addUIImage(image, key.c_str());
    }
    image->release();
    return texture;
}

void GifBase::update(float dt)
{
    CCSprite::update(dt);
    if (!(dt >= 0 && dt <= 1)) return;
    // Frame times are rarely whole milliseconds; dropping the fractions would play a 60 fps GIF 4 % slow.
    m_pendingMilliseconds += dt * 1000;
    const float whole = std::floor(m_pendingMilliseconds);
    m_pendingMilliseconds -= whole;
    if (whole > 0) updateGif(static_cast<unsigned int>(whole));
}
