/*
 * Feeds four parameters to its shader pair. lookUpUniforms stores their locations in the object
 * and uploadUniforms reads them, so the look-up has to run first, and again for a newly linked
 * program.
 */
#include "sources/effect/QVSpriteSphereRefraction.h"

#include "CCGLProgram.h"

QVFilterShaders QVSpriteSphereRefraction::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteSphereRefraction.vsh", "res/plg/effect/QVSpriteSphereRefraction.fsh");
}

void QVSpriteSphereRefraction::lookUpUniforms(CCGLProgram* program)
{
    // GL gives -1 for a name that is not an active uniform of the linked program.
    radiusUniform = program->getUniformLocationForName("radius");
    refractiveIndexUniform = program->getUniformLocationForName("refractiveIndex");
    centerUniform = program->getUniformLocationForName("center");
    aspectRatioUniform = program->getUniformLocationForName("aspectRatio");
}

void QVSpriteSphereRefraction::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(radiusUniform, radius);
    program->setUniformLocationWith1f(refractiveIndexUniform, refractiveIndex);
    program->setUniformLocationWith2f(centerUniform, center.x, center.y);
    program->setUniformLocationWith1f(aspectRatioUniform, aspectRatio);
}
