/*
 * Builds one texture on the first call and returns that same pointer afterwards.
 */
#include "sources/plugin/EffectNodes/ensTextures.h"

#include "CCTexture2D.h"

namespace ens {

CCTexture2D* whiteTexture()
{
    static CCTexture2D* texture = nullptr;
    if (!texture) {
        const unsigned char white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                         255, 255, 255, 255, 255, 255, 255, 255};
        // The static pointer keeps the reference from new, so callers only borrow the texture.
        texture = new CCTexture2D();
        texture->initWithData(white, kCCTexture2DPixelFormat_RGBA8888, 2, 2, CCSize(2, 2));
    }
    return texture;
}

}  // namespace ens
