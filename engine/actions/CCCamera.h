#ifndef QV_CCCAMERA_H
#define QV_CCCAMERA_H

#include "CCObject.h"

// A node's own view: eye, centre and up vector of a look-at applied in the node's transform, about its anchor point.
//
// A fresh camera looks down the z axis from a tiny distance (getZEye()) at the origin with y up, which leaves the node
// as it is; it is "dirty"
// once any value changes, and only a dirty camera is applied. Orbit-camera actions turn it (flip transitions).
class CCCamera : public CCObject {
public:
    CCCamera();

    // The distance of a fresh eye: a look-at from any distance along z changes nothing, so the smallest one is used.
    static float getZEye();
    void restore();
    bool isDirty() const { return m_bDirty; }
    void setDirty(bool dirty) { m_bDirty = dirty; }
    // Multiplies the current model-view matrix by the look-at.
    void locate();

    void setEyeXYZ(float x, float y, float z);
    void setCenterXYZ(float x, float y, float z);
    void setUpXYZ(float x, float y, float z);
    void getEyeXYZ(float* x, float* y, float* z) const;
    void getCenterXYZ(float* x, float* y, float* z) const;
    void getUpXYZ(float* x, float* y, float* z) const;

private:
    float m_fEyeX, m_fEyeY, m_fEyeZ;
    float m_fCenterX, m_fCenterY, m_fCenterZ;
    float m_fUpX, m_fUpY, m_fUpZ;
    bool m_bDirty;
};

#endif
