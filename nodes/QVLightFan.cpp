/*
 * Computes a triangle fan once in build and uses it in cut to erase a soft disc from a render
 * texture filled with darkness. build must run before cut, which draws the arrays as they stand;
 * it need not run again until centre or radius changes.
 */
#include "nodes/QVLightFan.h"

#include <cmath>

#include "CCGLProgram.h"
#include "CCRenderTexture.h"
#include "CCShaderCache.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

namespace {

// The rim vertices 1..44 step round the circle in 43 parts, so the last one repeats the first and closes the fan.
const int kRimSteps = 43;

}  // namespace

void QVLightFan::build(const CCPoint& centre, float radius)
{
    positions[0] = vertex2(centre.x, centre.y);
    colors[0] = ccc4(0, 0, 0, 255);
    for (int k = 1; k < kVertexCount; ++k) {
        const double angle = k * 2 * M_PI / kRimSteps;
        positions[k] = vertex2(static_cast<float>(centre.x + radius * std::cos(angle)),
                               static_cast<float>(centre.y + radius * std::sin(angle)));
        colors[k] = ccc4(0, 0, 0, 0);
    }
}

void QVLightFan::cut(CCRenderTexture* target, const ccColor4B& darkness, bool alphaOnly) const
{
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor);
    if (!target || !program) return;
    // Refilling first removes the previous hole; otherwise successive cuts would pile up.
    target->clear(darkness.r / 255.0f, darkness.g / 255.0f, darkness.b / 255.0f, darkness.a / 255.0f);
    target->begin();
    program->use();
    program->setUniformsForBuiltins();
    // The result is the old value times (1 - fan alpha): halfway to the rim a darkness alpha of
    // 200 becomes about 100.
    ccGLBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    if (alphaOnly) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    ccGLPointVertices(ccVertexArrays().positions(positions).colors(colors));
    ccGLDrawArrays(GL_TRIANGLE_FAN, 0, kVertexCount);
    // The mask and blend function are GL state that later drawing would inherit.
    if (alphaOnly) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    target->end();
}
