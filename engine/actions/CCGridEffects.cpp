/*
 * Bends the picture of a node by moving the vertices of its 3D grid: one action sways them in x
 * and y, the other lifts and lowers them in z. Each update reads originalVertex and writes
 * setVertex, so a frame depends only on t and the settings, and offsets never add up from frame to
 * frame. The amplitude rate is read anew on every update, so it can be changed while the action
 * runs.
 */
#include "CCGridEffects.h"

#include <cmath>

#include "ccTypes.h"

namespace {
const float kTwoPi = 6.28318530718f;
}

CCWaves* CCWaves::create(float duration, const ccGridSize& gridSize, unsigned int waves, float amplitude,
                         bool horizontal, bool vertical)
{
    CCWaves* action = new CCWaves();
    action->initWithDuration(duration, gridSize, waves, amplitude, horizontal, vertical);
    action->autorelease();
    return action;
}

bool CCWaves::initWithDuration(float duration, const ccGridSize& gridSize, unsigned int waves, float amplitude,
                               bool horizontal, bool vertical)
{
    CCGrid3DAction::initWithDuration(duration, gridSize);
    m_nWaves = waves;
    m_fAmplitude = amplitude;
    m_bHorizontal = horizontal;
    m_bVertical = vertical;
    return true;
}

CCWaves* CCWaves::copy() const
{
    CCWaves* action = new CCWaves();
    action->initWithDuration(m_fDuration, m_sGridSize, m_nWaves, m_fAmplitude, m_bHorizontal, m_bVertical);
    // The rate is no argument of initWithDuration; without this line the copy would fall back to
    // 1.
    action->m_fAmplitudeRate = m_fAmplitudeRate;
    return action;
}

void CCWaves::update(float t)
{
    // With 2 waves and t = 0.125 the phase is a quarter turn, so a vertical wave moves the
    // vertices at y = 0 by the full amplitude.
    float phase = t * kTwoPi * m_nWaves;
    float amplitude = m_fAmplitude * m_fAmplitudeRate;
    for (int i = 0; i <= m_sGridSize.x; ++i) {
        for (int j = 0; j <= m_sGridSize.y; ++j) {
            ccVertex3F v = originalVertex(ccg(i, j));
            ccVertex3F moved = v;
            if (m_bVertical) moved.x = v.x + std::sin(phase + v.y * 0.01f) * amplitude;
            // Reads v.x, not moved.x, so with both directions on, the two waves do not influence
            // each other.
            if (m_bHorizontal) moved.y = v.y + std::sin(phase + v.x * 0.01f) * amplitude;
            setVertex(ccg(i, j), moved);
        }
    }
}

CCRipple3D* CCRipple3D::create(float duration, const ccGridSize& gridSize, const CCPoint& position, float radius,
                               unsigned int waves, float amplitude)
{
    CCRipple3D* action = new CCRipple3D();
    action->initWithDuration(duration, gridSize, position, radius, waves, amplitude);
    action->autorelease();
    return action;
}

bool CCRipple3D::initWithDuration(float duration, const ccGridSize& gridSize, const CCPoint& position, float radius,
                                  unsigned int waves, float amplitude)
{
    CCGrid3DAction::initWithDuration(duration, gridSize);
    m_position = position;
    m_fRadius = radius;
    m_nWaves = waves;
    m_fAmplitude = amplitude;
    return true;
}

CCRipple3D* CCRipple3D::copy() const
{
    CCRipple3D* action = new CCRipple3D();
    action->initWithDuration(m_fDuration, m_sGridSize, m_position, m_fRadius, m_nWaves, m_fAmplitude);
    action->m_fAmplitudeRate = m_fAmplitudeRate;
    return action;
}

void CCRipple3D::update(float t)
{
    // Without a positive radius no vertex can lie inside, so the mesh is left as it is.
    if (m_fRadius <= 0) return;
    float phase = t * kTwoPi * m_nWaves;
    for (int i = 0; i <= m_sGridSize.x; ++i) {
        for (int j = 0; j <= m_sGridSize.y; ++j) {
            ccVertex3F v = originalVertex(ccg(i, j));
            float r = CCPoint(v.x, v.y).getDistance(m_position);
            if (r < m_fRadius) {
                float depth = m_fRadius - r;
                // Squared falloff: with radius 100, a vertex 50 pixels from the centre gets 0.5 *
                // 0.5 = 0.25 of the amplitude, and one near the rim almost nothing.
                float rate = (depth / m_fRadius) * (depth / m_fRadius);
                v.z += std::sin(phase + depth * 0.1f) * m_fAmplitude * m_fAmplitudeRate * rate;
            }
            setVertex(ccg(i, j), v);
        }
    }
}
