/*
 * Supplies the brightness filter's shader files, remembers where its one uniform sits, and sends
 * the current field value there, so changing the field needs no rebuild.
 */
#include "sources/effect/QVSpriteBrightness.h"

#include "CCGLProgram.h"

QVFilterShaders QVSpriteBrightness::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteBrightness.vsh", "res/plg/effect/QVSpriteBrightness.fsh");
}

void QVSpriteBrightness::lookUpUniforms(CCGLProgram* program)
{
    brightnessUniform = program->getUniformLocationForName("brightness");
}

void QVSpriteBrightness::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(brightnessUniform, brightness);
}
