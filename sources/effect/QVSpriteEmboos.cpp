/*
 * Pairs an engine vertex source with the embossing fragment file, adding no parameters.
 */
#include "sources/effect/QVSpriteEmboos.h"

#include "CCGLProgram.h"
#include "ccShaders.h"

QVFilterShaders QVSpriteEmboos::shaders() const
{
    return QVFilterShaders::fragmentFileOnly(ccPositionTextureA8Color_vert, "res/plg/effect/QVSpriteEmboos.fsh");
}
