#ifndef QV_CCMATRIXSTACK_H
#define QV_CCMATRIXSTACK_H

#include "CCAffineTransform.h"

// A 4x4 matrix, column-major as GL expects it (m[12], m[13], m[14] hold the translation).
struct CCMat4 {
    float m[16];

    static CCMat4 identity();
    static CCMat4 fromAffine(const CCAffineTransform& t);
    static CCMat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    static CCMat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
    static CCMat4 lookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ, float upX,
                         float upY, float upZ);
    static CCMat4 translation(float x, float y, float z);
    static CCMat4 scaling(float x, float y, float z);
    static CCMat4 rotation(float degrees, float x, float y, float z);

    CCMat4 operator*(const CCMat4& o) const;  // this applied after o
    bool inverse(CCMat4* out) const;
    // Transforms (x, y, z, 1) and divides by w.
    void transformPoint(float x, float y, float z, float* ox, float* oy, float* oz) const;
};

// The projection and model-view matrix stacks that the built-in shader uniforms read.
enum CCMatrixMode { kCCMatrixProjection = 0, kCCMatrixModelView = 1 };

void ccglMatrixMode(CCMatrixMode mode);
void ccglPushMatrix();
void ccglPopMatrix();
void ccglLoadIdentity();
void ccglLoadMatrix(const CCMat4& m);
void ccglMultMatrix(const CCMat4& m);
void ccglTranslatef(float x, float y, float z);
void ccglScalef(float x, float y, float z);
void ccglRotatef(float degrees, float x, float y, float z);
CCMat4 ccglGetMatrix(CCMatrixMode mode);
// Drops every pushed matrix and loads identity into both stacks.
void ccglResetStacks();

#endif
