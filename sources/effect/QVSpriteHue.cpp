/*
 * Supplies the hue filter's shader files and sends the `hue` field to the uniform "hueAdjust",
 * whose location is looked up beforehand.
 */
#include "sources/effect/QVSpriteHue.h"

#include "CCGLProgram.h"

QVFilterShaders QVSpriteHue::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteHue.vsh", "res/plg/effect/QVSpriteHue.fsh");
}

void QVSpriteHue::lookUpUniforms(CCGLProgram* program)
{
    hueAdjustUniform = program->getUniformLocationForName("hueAdjust");
}

void QVSpriteHue::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(hueAdjustUniform, hue);
}
