/*
 * Feeds the saturation value to its shader pair: lookUpUniforms stores the uniform's location in
 * saturationUniform, and uploadUniforms needs that location to send the value.
 */
#include "sources/effect/QVSpriteSaturation.h"

#include "CCGLProgram.h"

QVFilterShaders QVSpriteSaturation::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteSaturation.vsh", "res/plg/effect/QVSpriteSaturation.fsh");
}

void QVSpriteSaturation::lookUpUniforms(CCGLProgram* program)
{
    saturationUniform = program->getUniformLocationForName("saturation");
}

void QVSpriteSaturation::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(saturationUniform, saturation);
}
