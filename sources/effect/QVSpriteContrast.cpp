/*
 * Supplies the contrast filter's shader files, remembers the location of its one uniform, and
 * copies the current field value into it on each upload.
 */
#include "sources/effect/QVSpriteContrast.h"

#include "CCGLProgram.h"

QVFilterShaders QVSpriteContrast::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteContrast.vsh", "res/plg/effect/QVSpriteContrast.fsh");
}

void QVSpriteContrast::lookUpUniforms(CCGLProgram* program)
{
    contrastUniform = program->getUniformLocationForName("contrast");
}

void QVSpriteContrast::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(contrastUniform, contrast);
}
