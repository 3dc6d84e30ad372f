/*
 * Pairs a stock cocos2d-x vertex shader with the fragment source that QVSpriteRemoveBK defines.
 */
#include "sources/effect/QVSpriteTransparent.h"

#include "ccShaders.h"
#include "sources/effect/QVSpriteRemoveBK.h"

QVFilterShaders QVSpriteTransparent::shaders() const
{
    return QVFilterShaders::sources(ccPositionTextureA8Color_vert, QVSpriteRemoveBK::kFragmentSource);
}
