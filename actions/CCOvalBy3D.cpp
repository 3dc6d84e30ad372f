/*
 * Computes a node's position and z-order straight from t and the configuration, keeping nothing
 * between updates. The direction is a single flag, which update reads as running the angle
 * forwards or backwards.
 */
#include "actions/CCOvalBy3D.h"

#include <cmath>

#include "CCNode.h"
#include "ccMacros.h"

CCOvalBy3D* CCOvalBy3D::create(float duration, const OvalConfig& config)
{
    return ccCreate<CCOvalBy3D>([&](CCOvalBy3D* oval) { return oval->initWithDuration(duration, config); });
}

bool CCOvalBy3D::initWithDuration(float duration, const OvalConfig& config)
{
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_config = config;
    return true;
}

CCOvalBy3D* CCOvalBy3D::copy() const
{
    CCOvalBy3D* oval = new CCOvalBy3D();
    oval->initWithDuration(m_fDuration, m_config);
    return oval;
}

CCOvalBy3D* CCOvalBy3D::clone() const { return create(m_fDuration, m_config); }

CCOvalBy3D* CCOvalBy3D::reverse() const
{
    // Changes a local copy, so this action keeps its own direction.
    OvalConfig config = m_config;
    config.moveInAnticlockwise = !config.moveInAnticlockwise;
    return create(m_fDuration, config);
}

void CCOvalBy3D::update(float t)
{
    if (!m_pTarget) return;
    // Clockwise takes the angle from a full turn down to 0: t = 0.25 gives three quarters of a
    // turn, at (0, -b), where the other direction is at (0, b).
    float theta = (m_config.moveInAnticlockwise ? t : 1 - t) * 6.2831852f;
    m_pTarget->setPosition(m_config.centerPosition +
                           CCPoint(m_config.a * std::cos(theta), m_config.b * std::sin(theta)));
    // Chosen by time, not by angle, so either direction uses zorderFront up to and including t =
    // 0.5.
    int zOrder = t <= 0.5f ? m_config.zorderFront : m_config.zorderBack;
    if (m_pTarget->getZOrder() != zOrder) m_pTarget->setZOrder(zOrder);
}
