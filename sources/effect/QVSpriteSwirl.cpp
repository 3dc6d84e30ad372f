/*
 * Sends radius, angle and centre to its shader pair through locations kept in the object. The
 * look-up fills those locations, so it has to come after the program is linked and before the
 * first upload.
 */
#include "sources/effect/QVSpriteSwirl.h"

#include "CCGLProgram.h"

QVFilterShaders QVSpriteSwirl::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteSwirl.vsh", "res/plg/effect/QVSpriteSwirl.fsh");
}

void QVSpriteSwirl::lookUpUniforms(CCGLProgram* program)
{
    radiusUniform = program->getUniformLocationForName("radius");
    angleUniform = program->getUniformLocationForName("angle");
    centerUniform = program->getUniformLocationForName("center");
}

void QVSpriteSwirl::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(radiusUniform, radius);
    program->setUniformLocationWith1f(angleUniform, angle);
    program->setUniformLocationWith2f(centerUniform, center.x, center.y);
}
