/*
 * Sends the two distances of the darkening ramp to its shader pair. Both locations are looked up
 * after linking and kept in the object, because each upload needs them again.
 */
#include "sources/effect/QVSpriteVignette.h"

#include "CCGLProgram.h"

QVFilterShaders QVSpriteVignette::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteVignette.vsh", "res/plg/effect/QVSpriteVignette.fsh");
}

void QVSpriteVignette::lookUpUniforms(CCGLProgram* program)
{
    vignetteStartUniform = program->getUniformLocationForName("vignetteStart");
    vignetteEndUniform = program->getUniformLocationForName("vignetteEnd");
}

void QVSpriteVignette::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(vignetteStartUniform, vignetteStart);
    program->setUniformLocationWith1f(vignetteEndUniform, vignetteEnd);
}
