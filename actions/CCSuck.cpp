/*
 * Pulls the vertices of a 3D grid towards one point, a step per frame. update() reads each vertex
 * as it now stands, works out a step along the straight line to the point and writes the vertex
 * back, so the steps add up. A step is at most t * 80 / duration long.
 */
#include "actions/CCSuck.h"

#include <algorithm>
#include <cmath>

#include "ccMacros.h"
#include "ccTypes.h"

namespace {

// One axis of a vertex's step towards the point; a step that lands exactly on it is taken back.
float stepTowards(float v, float p, float step)
{
    if (p > v) {
        v += step;
        if (v >= p) v -= step;
    } else if (p < v) {
        v -= step;
        if (v <= p) v += step;
    }
    return v;
}

}  // namespace

CCSuck* CCSuck::create(const ccGridSize& gridSize, float duration, const CCPoint& point)
{
    return ccCreate<CCSuck>([&](CCSuck* suck) { return suck->initWithGrid(gridSize, duration, point); });
}

bool CCSuck::initWithGrid(const ccGridSize& gridSize, float duration, const CCPoint& point)
{
    // Written as a negation so that NaN is refused too; update() divides by the duration.
    if (!(duration > 0)) {
        CCLog("CCSuck: the duration must be above 0");
        return false;
    }
    if (!CCGrid3DAction::initWithDuration(duration, gridSize)) return false;
    m_suckPoint = point;
    return true;
}

CCSuck* CCSuck::copy() const
{
    CCSuck* suck = new CCSuck();
    suck->initWithGrid(m_sGridSize, m_fDuration, m_suckPoint);
    return suck;
}

CCActionInterval* CCSuck::reverse() const { return CCActionInterval::reverse(); }

void CCSuck::update(float t)
{
    const CCPoint& p = m_suckPoint;
    float reach = (10 / m_fDuration) * 8;
    // Both bounds are inclusive: x by y cells have x + 1 by y + 1 corners.
    for (int i = 0; i <= m_sGridSize.x; ++i) {
        for (int j = 0; j <= m_sGridSize.y; ++j) {
            ccVertex3F v = vertex(ccg(i, j));
            float distance = std::sqrt((v.x - p.x) * (v.x - p.x) + (v.y - p.y) * (v.y - p.y));
            // A vertex already on the point would make `scaled` 0 and the divisions below invalid.
            if (!(distance > 0)) continue;
            float scaled = distance / reach;
            float dx = std::fabs(v.x - p.x), dy = std::fabs(v.y - p.y);
            // With duration 2, reach is 40; at t = 0.5 a vertex off by 60 and 80 (distance 100,
            // scaled 2.5) moves 12 and 16, a step 20 long.
            float stepX = std::max(0.0f, std::min(dx, dx * t / scaled));
            float stepY = std::max(0.0f, std::min(dy, dy * t / scaled));
            v.x = stepTowards(v.x, p.x, stepX);
            v.y = stepTowards(v.y, p.y, stepY);
            setVertex(ccg(i, j), v);
        }
    }
}
