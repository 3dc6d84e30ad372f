/*
 * Moves the eye of the target's camera over a sphere by turning radius, zenith and azimuth into x,
 * y and z. The start values are settled in startWithTarget, which must run before update; update
 * then adds the deltas scaled by t. The centre is also read once at the start, so the orbit stays
 * around that point.
 */
#include "CCOrbitCamera.h"

#include <cfloat>
#include <cmath>

#include "CCCamera.h"
#include "CCNode.h"

CCOrbitCamera* CCOrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
                                     float deltaAngleZ, float angleX, float deltaAngleX)
{
    CCOrbitCamera* action = new CCOrbitCamera();
    action->initWithDuration(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    action->autorelease();
    return action;
}

bool CCOrbitCamera::initWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                                     float deltaAngleZ, float angleX, float deltaAngleX)
{
    CCActionInterval::initWithDuration(duration);
    m_fRadius = radius;
    m_fDeltaRadius = deltaRadius;
    m_fAngleZ = angleZ;
    m_fDeltaAngleZ = deltaAngleZ;
    m_fAngleX = angleX;
    m_fDeltaAngleX = deltaAngleX;
    // Only the deltas are converted here; the start angles may be NaN and are settled in
    // startWithTarget.
    m_fRadDeltaZ = CC_DEGREES_TO_RADIANS(deltaAngleZ);
    m_fRadDeltaX = CC_DEGREES_TO_RADIANS(deltaAngleX);
    return true;
}

CCOrbitCamera* CCOrbitCamera::copy() const
{
    CCOrbitCamera* action = new CCOrbitCamera();
    action->initWithDuration(m_fDuration, m_fRadius, m_fDeltaRadius, m_fAngleZ, m_fDeltaAngleZ, m_fAngleX,
                             m_fDeltaAngleX);
    return action;
}

CCActionInterval* CCOrbitCamera::reverse() const
{
    // A NaN start value stays NaN after the addition, so the reversed action also begins where the
    // camera is then.
    return create(m_fDuration, m_fRadius + m_fDeltaRadius, -m_fDeltaRadius, m_fAngleZ + m_fDeltaAngleZ,
                  -m_fDeltaAngleZ, m_fAngleX + m_fDeltaAngleX, -m_fDeltaAngleX);
}

void CCOrbitCamera::startWithTarget(CCNode* target)
{
    // Must come first: sphericalRadius reads the camera through m_pTarget.
    CCActionInterval::startWithTarget(target);
    target->getCamera()->getCenterXYZ(&m_fCenterX, &m_fCenterY, &m_fCenterZ);
    float radius, zenith, azimuth;
    sphericalRadius(&radius, &zenith, &azimuth);
    // The result goes into a separate field and m_fRadius keeps its NaN, so each new start reads
    // the camera again.
    m_fStartRadius = std::isnan(m_fRadius) ? radius : m_fRadius;
    m_fRadZ = std::isnan(m_fAngleZ) ? zenith : CC_DEGREES_TO_RADIANS(m_fAngleZ);
    m_fRadX = std::isnan(m_fAngleX) ? azimuth : CC_DEGREES_TO_RADIANS(m_fAngleX);
}

void CCOrbitCamera::update(float t)
{
    if (!m_pTarget) return;
    float r = (m_fStartRadius + m_fDeltaRadius * t) * CCCamera::getZEye();
    // Zenith 0 puts the eye straight in front of the centre on +z; zenith 90 degrees with azimuth
    // 0 puts it on the +x side.
    float za = m_fRadZ + m_fRadDeltaZ * t;
    float xa = m_fRadX + m_fRadDeltaX * t;
    m_pTarget->getCamera()->setEyeXYZ(std::sin(za) * std::cos(xa) * r + m_fCenterX,
                                      std::sin(za) * std::sin(xa) * r + m_fCenterY, std::cos(za) * r + m_fCenterZ);
}

void CCOrbitCamera::sphericalRadius(float* radius, float* zenith, float* azimuth) const
{
    float ex, ey, ez, cx, cy, cz;
    CCCamera* camera = m_pTarget->getCamera();
    camera->getEyeXYZ(&ex, &ey, &ez);
    camera->getCenterXYZ(&cx, &cy, &cz);
    float x = ex - cx, y = ey - cy, z = ez - cz;
    float r = std::sqrt(x * x + y * y + z * z);
    // Length in the x-y plane, used for the azimuth. asin covers only -90 to 90 degrees, so a
    // negative x is mirrored: x = -1, y = 0 gives pi.
    float s = std::sqrt(x * x + y * y);
    // An eye straight above the centre along z would give 0 / 0 below; this way the azimuth
    // becomes 0.
    if (s == 0) s = FLT_EPSILON;
    if (r == 0) r = FLT_EPSILON;
    *zenith = std::acos(z / r);
    *azimuth = x < 0 ? static_cast<float>(M_PI) - std::asin(y / s) : std::asin(y / s);
    *radius = r / CCCamera::getZEye();
}
