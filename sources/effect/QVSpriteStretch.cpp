/*
 * Sends the centre to its shader pair as two floats; centerUniform has to be looked up from the
 * linked program before the upload uses it.
 */
#include "sources/effect/QVSpriteStretch.h"

#include "CCGLProgram.h"

QVFilterShaders QVSpriteStretch::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteStretch.vsh", "res/plg/effect/QVSpriteStretch.fsh");
}

void QVSpriteStretch::lookUpUniforms(CCGLProgram* program)
{
    centerUniform = program->getUniformLocationForName("center");
}

void QVSpriteStretch::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith2f(centerUniform, center.x, center.y);
}
