/*
 * Supplies the bulge filter's shader files, looks up three uniform locations and fills them from
 * the public fields.
 */
#include "sources/effect/QVSpriteBulge.h"

#include "CCGLProgram.h"

QVFilterShaders QVSpriteBulge::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteBulge.vsh", "res/plg/effect/QVSpriteBulge.fsh");
}

void QVSpriteBulge::lookUpUniforms(CCGLProgram* program)
{
    radiusUniform = program->getUniformLocationForName("radius");
    scaleUniform = program->getUniformLocationForName("scale");
    centerUniform = program->getUniformLocationForName("center");
}

void QVSpriteBulge::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(radiusUniform, radius);
    // The uniform called "scale" takes bulgeScale; the node's own scale is a separate value and is
    // not sent here.
    program->setUniformLocationWith1f(scaleUniform, bulgeScale);
    program->setUniformLocationWith2f(centerUniform, center.x, center.y);
}
