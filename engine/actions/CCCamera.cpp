/*
 * Holds a look-at view that is multiplied into the current matrix only while the camera is marked
 * dirty. The setters set the mark even when the values stay the same. restore() puts back the
 * starting view and clears the mark, so locate() then does nothing until a setter or
 * setDirty(true) is called.
 */
#include "CCCamera.h"

#include <cfloat>

#include "CCMatrixStack.h"

// The fields have no initialisers, so restore() gives them their first values.
CCCamera::CCCamera() { restore(); }

// Not zero, because a look-at has no direction when the eye and the centre coincide.
float CCCamera::getZEye() { return FLT_EPSILON; }

void CCCamera::restore()
{
    m_fEyeX = m_fEyeY = 0;
    m_fEyeZ = getZEye();
    m_fCenterX = m_fCenterY = m_fCenterZ = 0;
    m_fUpX = 0;
    m_fUpY = 1;
    m_fUpZ = 0;
    m_bDirty = false;
}

void CCCamera::locate()
{
    if (!m_bDirty) return;
    ccglMultMatrix(CCMat4::lookAt(m_fEyeX, m_fEyeY, m_fEyeZ, m_fCenterX, m_fCenterY, m_fCenterZ, m_fUpX, m_fUpY,
                                  m_fUpZ));
}

void CCCamera::setEyeXYZ(float x, float y, float z)
{
    m_fEyeX = x;
    m_fEyeY = y;
    m_fEyeZ = z;
    m_bDirty = true;
}

void CCCamera::setCenterXYZ(float x, float y, float z)
{
    m_fCenterX = x;
    m_fCenterY = y;
    m_fCenterZ = z;
    m_bDirty = true;
}

void CCCamera::setUpXYZ(float x, float y, float z)
{
    m_fUpX = x;
    m_fUpY = y;
    m_fUpZ = z;
    m_bDirty = true;
}

void CCCamera::getEyeXYZ(float* x, float* y, float* z) const
{
    *x = m_fEyeX;
    *y = m_fEyeY;
    *z = m_fEyeZ;
}

void CCCamera::getCenterXYZ(float* x, float* y, float* z) const
{
    *x = m_fCenterX;
    *y = m_fCenterY;
    *z = m_fCenterZ;
}

void CCCamera::getUpXYZ(float* x, float* y, float* z) const
{
    *x = m_fUpX;
    *y = m_fUpY;
    *z = m_fUpZ;
}
