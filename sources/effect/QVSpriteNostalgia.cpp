/*
 * Combines an engine vertex source with the sepia fragment file, remembers the location of
 * "intensity", and sends the current field value there on each upload.
 */
#include "sources/effect/QVSpriteNostalgia.h"

#include "CCGLProgram.h"
#include "ccShaders.h"

QVFilterShaders QVSpriteNostalgia::shaders() const
{
    return QVFilterShaders::fragmentFileOnly(ccPositionTextureColor_vert, "res/plg/effect/QVSpriteNostalgia.fsh");
}

void QVSpriteNostalgia::lookUpUniforms(CCGLProgram* program)
{
    intensityUniform = program->getUniformLocationForName("intensity");
}

void QVSpriteNostalgia::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(intensityUniform, intensity);
}
