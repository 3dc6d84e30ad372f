/*
 * Simulates a row of water heights and draws it as a triangle strip. draw extrapolates each height
 * from current and previous, swaps the two, lets diffuse smooth the result and then rebuilds the
 * strip. A splash changes only current, so the next step sees it as speed as well as height.
 */
#include "sources/effect/QVWave1D.h"

#include <algorithm>
#include <cstdlib>

#include "CCDrawingPrimitives.h"
#include "CCGLProgram.h"
#include "CCMatrixStack.h"
#include "CCShaderCache.h"
#include "CCVertexSubmit.h"
#include "ccMacros.h"

namespace {

const ccColor4F kWater = {0.24705884f, 0.45411766f, 0.49882355f, 0.6f};

// A non-negative 31-bit random integer times 2^-31.
float rand01() { return static_cast<float>(std::rand() & 0x7FFFFFFF) * (1.0f / 2147483648.0f); }

}  // namespace

QVWave1D* QVWave1D::create(const CCRect& bounds, int count, float damping, float diffusion)
{
    return ccCreate<QVWave1D>([&](QVWave1D* wave) { return wave->initWithBounds(bounds, count, damping, diffusion); });
}

bool QVWave1D::initWithBounds(const CCRect& rect, int points, float damp, float diffuse)
{
    // dx divides by count - 1, so a single point would divide by zero.
    if (points < 2 || !CCNode::init()) return false;
    bounds = rect;
    count = points;
    damping = damp;
    diffusion = diffuse;
    previous.assign(static_cast<size_t>(points), 0.0f);
    current.assign(static_cast<size_t>(points), 0.0f);
    m_strip.resize(static_cast<size_t>(points) * 2);
    return true;
}

float QVWave1D::dx() const { return bounds.size.width / static_cast<float>(count - 1); }

void QVWave1D::diffuse()
{
    if (!initialised()) return;
    // Read from a copy: current[i - 1] is already new when point i is computed.
    const std::vector<float> h = current;
    const float a = diffusion, k = damping;
    const size_t n = h.size();
    // An end has one neighbour and counts itself as the other. With diffusion 0.5 and damping 1,
    // heights 0, 20, 0 become 5, 10, 5.
    current[0] = (h[0] * a + (h[0] + h[1]) / 2 * (1 - a)) * k;
    for (size_t i = 1; i + 1 < n; ++i) current[i] = (h[i] * a + (h[i - 1] + h[i + 1]) / 2 * (1 - a)) * k;
    current[n - 1] = (h[n - 1] * a + (h[n - 2] + h[n - 1]) / 2 * (1 - a)) * k;
}

void QVWave1D::makeSplashAt(float x)
{
    if (!initialised()) return;
    const float step = dx();
    // A zero width makes step 0 and picks point 0. Otherwise the quotient is cut: with step 10, x
    // = 27 gives index 2.
    const int index = step > 0 ? std::clamp(static_cast<int>(x / step), 0, count - 1) : 0;
    current[static_cast<size_t>(index)] =
        static_cast<float>(current[static_cast<size_t>(index)] + (static_cast<double>(rand01()) * 2 - 1) * 20);
}

void QVWave1D::draw()
{
    if (!initialised()) return;
    for (size_t i = 0; i < current.size(); ++i) {
        // The next height replaces the oldest one in place: previous 0 and current 10 give 20. The
        // swap then makes 20 current and 10 previous.
        previous[i] = static_cast<float>(2.0 * current[i] - previous[i]);
    }
    previous.swap(current);
    diffuse();

    const float step = dx();
    for (size_t i = 0; i < current.size(); ++i) {
        const float x = static_cast<float>(i) * step;
        m_strip[2 * i] = {x, 0};
        m_strip[2 * i + 1] = {x, bounds.size.height + current[i]};
    }
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_Position_uColor);
    // The simulation has already advanced here, and no matrix has been pushed that would need
    // popping.
    if (!program) return;
    ccglPushMatrix();
    ccglTranslatef(bounds.origin.x, bounds.origin.y, 0);
    program->use();
    program->setUniformsForBuiltins();
    // Premultiplied, for the default blend function.
    program->setUniformLocationWith4f(program->getUniformLocationForName("u_color"), kWater.r * kWater.a,
                                      kWater.g * kWater.a, kWater.b * kWater.a, kWater.a);
    ccGLPointVertices(ccVertexArrays().positions(m_strip.data()));
    ccGLDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(m_strip.size()));
    ccglPopMatrix();
    ccDrawColor4F(1, 1, 1, 1);
}
