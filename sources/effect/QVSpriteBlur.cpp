/*
 * Prepares the constants of a Gaussian blur on the CPU and passes them to a fragment shader loaded
 * from a file. setBlurSize computes them when the radius changes, and uploadUniforms packs the
 * stored values for the draw.
 */
#include "sources/effect/QVSpriteBlur.h"

#include <algorithm>
#include <cmath>

#include "CCGLProgram.h"
#include "CCTexture2D.h"
#include "ccShaders.h"

namespace {

constexpr int kMaxSamplingRadius = 10;
// The blur's normalising constant uses this value of pi, in single precision.
constexpr float kPi = 3.141592f;

float weight(float cons, float scale, int squaredDistance)
{
    return static_cast<float>(cons * std::exp(static_cast<float>(squaredDistance) * scale));
}

}  // namespace

QVFilterShaders QVSpriteBlur::shaders() const
{
    return QVFilterShaders::fragmentFileOnly(ccPositionTextureColor_vert, "res/plg/effect/QVSpriteBlur.fsh");
}

bool QVSpriteBlur::initProgram() { return buildProgram(); }

void QVSpriteBlur::listenBackToForeground(CCObject*) { initProgram(); }

void QVSpriteBlur::lookUpUniforms(CCGLProgram* program)
{
    const unsigned int wide = m_pobTexture ? std::max(1u, m_pobTexture->getPixelsWide()) : 1u;
    const unsigned int high = m_pobTexture ? std::max(1u, m_pobTexture->getPixelsHigh()) : 1u;
    blur_ = CCPoint(1.0f / static_cast<float>(wide), 1.0f / static_cast<float>(high));
    // Clearing the radius lets the next setBlurSize compute again even if it gets the same
    // non-zero size as before.
    _blurRadius = 0;
    _samplingRadius = 0;
    subLocation = program->getUniformLocationForName("substract");
    blurLocation = program->getUniformLocationForName("blurSize");
}

void QVSpriteBlur::setBlurSize(float size)
{
    // The fraction is dropped: 3.9 counts as 3.
    const int radius = static_cast<int>(size);
    if (radius == _blurRadius) return;
    _blurRadius = radius;
    // Only the sampling is capped; sigma still follows the full radius, so 24 samples 10 texels
    // out with sigma 12.
    _samplingRadius = std::min(radius, kMaxSamplingRadius);
    // Leaves before a sigma of 0 would be divided by below.
    if (radius <= 0) return;
    const float sigma = static_cast<float>(radius) * 0.5f;
    _scale = -0.5f / (sigma * sigma);
    _cons = -_scale / kPi;
    // Starts at minus one centre weight because the dx = 0 pass adds the centre twice: -c + 2c =
    // c.
    _weightSum = -_cons;
    for (int dx = 0; dx <= _samplingRadius; ++dx) {
        _weightSum = static_cast<float>(static_cast<double>(_weightSum) + 2.0 * weight(_cons, _scale, dx * dx));
        for (int dy = 1; dy <= _samplingRadius; ++dy) {
            _weightSum = static_cast<float>(static_cast<double>(_weightSum) +
                                            4.0 * weight(_cons, _scale, dx * dx + dy * dy));
        }
    }
}

void QVSpriteBlur::uploadUniforms(CCGLProgram* program)
{
    sub_[0] = static_cast<GLfloat>(_samplingRadius);
    sub_[1] = _scale;
    sub_[2] = _cons;
    sub_[3] = _weightSum;
    program->setUniformLocationWith4fv(subLocation, sub_, 1);
    program->setUniformLocationWith2f(blurLocation, blur_.x, blur_.y);
}
