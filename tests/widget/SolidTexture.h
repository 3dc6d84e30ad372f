#ifndef QV_TEST_SOLIDTEXTURE_H
#define QV_TEST_SOLIDTEXTURE_H

#include "CCTexture2D.h"
#include "TestTextures.h"

// An autoreleased texture of width x height opaque white pixels.
inline CCTexture2D* solid(int width, int height)
{
    CCTexture2D* texture = newSolidTexture(ccc4(255, 255, 255, 255), width, height);
    texture->autorelease();
    return texture;
}

#endif
