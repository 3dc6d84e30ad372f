/*
 * Supplies the shader files for per-channel scaling and keeps one uniform location for each colour
 * factor. The three factors are sent separately, so each name here must match a float uniform in
 * the fragment file.
 */
#include "sources/effect/QVSpriteRGB.h"

#include "CCGLProgram.h"

QVFilterShaders QVSpriteRGB::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteRGB.vsh", "res/plg/effect/QVSpriteRGB.fsh");
}

void QVSpriteRGB::lookUpUniforms(CCGLProgram* program)
{
    redUniform = program->getUniformLocationForName("red");
    greenUniform = program->getUniformLocationForName("green");
    blueUniform = program->getUniformLocationForName("blue");
}

void QVSpriteRGB::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(redUniform, red);
    program->setUniformLocationWith1f(greenUniform, green);
    program->setUniformLocationWith1f(blueUniform, blue);
}
