#ifndef QV_TEST_SOLIDTEXTURE_H
#define QV_TEST_SOLIDTEXTURE_H

#include <vector>

#include "CCTexture2D.h"

// An autoreleased texture of width x height opaque white pixels.
inline CCTexture2D* solid(int width, int height)
{
    std::vector<ccColor4B> pixels(width * height, ccc4(255, 255, 255, 255));
    CCTexture2D* texture = new CCTexture2D();
    texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, width, height, CCSize(width, height));
    texture->autorelease();
    return texture;
}

#endif
