/*
 * Supplies the exposure filter's shader files, remembers the location of its one uniform, and
 * copies the current field value into it on each upload.
 */
#include "sources/effect/QVSpriteExposure.h"

#include "CCGLProgram.h"

QVFilterShaders QVSpriteExposure::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteExposure.vsh", "res/plg/effect/QVSpriteExposure.fsh");
}

void QVSpriteExposure::lookUpUniforms(CCGLProgram* program)
{
    exposureUniform = program->getUniformLocationForName("exposure");
}

void QVSpriteExposure::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(exposureUniform, exposure);
}
