/*
 * Sends one cut-off value to its shader pair and names an extra vertex attribute for it.
 */
#include "sources/effect/QVSpriteThreshold.h"

#include "CCGLProgram.h"
#include "ccGLStateCache.h"

QVFilterShaders QVSpriteThreshold::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteThreshold.vsh", "res/plg/effect/QVSpriteThreshold.fsh");
}

void QVSpriteThreshold::bindExtraAttributes(CCGLProgram* program)
{
    // GL applies attribute bindings when the program is linked, so this has to run before that.
    program->addAttribute("a_texCoord2", kCCVertexAttrib_TexCoords);
}

void QVSpriteThreshold::lookUpUniforms(CCGLProgram* program)
{
    thresholdLocation = program->getUniformLocationForName("threshold");
}

void QVSpriteThreshold::uploadUniforms(CCGLProgram* program)
{
    program->setUniformLocationWith1f(thresholdLocation, threshold);
}
