/*
 * Supplies the pinch filter's shader files, looks up three uniform locations and fills them from
 * the public fields.
 */
#include "sources/effect/QVSpritePinch.h"

#include "CCGLProgram.h"

QVFilterShaders QVSpritePinch::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpritePinch.vsh", "res/plg/effect/QVSpritePinch.fsh");
}

void QVSpritePinch::lookUpUniforms(CCGLProgram* program)
{
    radiusUniform = program->getUniformLocationForName("radius");
    scaleUniform = program->getUniformLocationForName("scale");
    centerUniform = program->getUniformLocationForName("center");
}

void QVSpritePinch::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(radiusUniform, radius);
    // The uniform called "scale" takes pinchScale; the node's own scale is a separate value and is
    // not sent here.
    program->setUniformLocationWith1f(scaleUniform, pinchScale);
    program->setUniformLocationWith2f(centerUniform, center.x, center.y);
}
