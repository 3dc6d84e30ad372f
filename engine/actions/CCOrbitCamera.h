#ifndef QV_CCORBITCAMERA_H
#define QV_CCORBITCAMERA_H

#include "CCActionInterval.h"

// Turns the target's own camera (CCNode::getCamera) on a sphere around the camera's centre: the zenith angle (from
// +z) goes from angleZ by deltaAngleZ and the azimuth (in the x-y plane from +x) from angleX by deltaAngleX, degrees,
// over the duration; radii are in units of CCCamera::getZEye(). Flip transitions turn scenes with it about y: zenith
// 0 -> 90 hides a scene edge-on, 270 -> 360 brings the other back. A NaN start value means "where the camera is". The
// camera keeps its last position after the action. Reverse: the same sweep backwards.
class CCOrbitCamera : public CCActionInterval {
public:
    static CCOrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX);
    bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                          float angleX, float deltaAngleX);

    CCOrbitCamera* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

    // The camera's eye relative to its centre as radius (in units of the eye distance), zenith and azimuth (radians).
    void sphericalRadius(float* radius, float* zenith, float* azimuth) const;

private:
    float m_fRadius = 0, m_fDeltaRadius = 0;
    float m_fAngleZ = 0, m_fDeltaAngleZ = 0;
    float m_fAngleX = 0, m_fDeltaAngleX = 0;
    float m_fRadZ = 0, m_fRadDeltaZ = 0, m_fRadX = 0, m_fRadDeltaX = 0;
    float m_fStartRadius = 0;
    float m_fCenterX = 0, m_fCenterY = 0, m_fCenterZ = 0;
};

#endif
