/*
 * Builds column-major 4x4 matrices and keeps one stack of them for the projection and one for the
 * model-view. The matrix builders are pure: each returns a new value and leaves the stacks alone.
 * The ccgl functions work on the top of whichever stack the current mode selects, and the
 * translate, scale and rotate calls all go through ccglMultMatrix. Both stacks and the mode live
 * in one function-local object shared by all callers, so code that switches the mode or pushes a
 * matrix has to restore it for whoever runs next.
 */
#include "CCMatrixStack.h"

#include <cmath>
#include <vector>

#include "CCLog.h"

CCMat4 CCMat4::identity()
{
    CCMat4 r{};
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
    return r;
}

// Places the 2D transform in the x and y rows, so x' = a*x + c*y + tx and y' = b*x + d*y + ty,
// while z passes through unchanged.
CCMat4 CCMat4::fromAffine(const CCAffineTransform& t)
{
    CCMat4 r = identity();
    r.m[0] = t.a;
    r.m[1] = t.b;
    r.m[4] = t.c;
    r.m[5] = t.d;
    r.m[12] = t.tx;
    r.m[13] = t.ty;
    return r;
}

// Maps the box to -1..1 on each axis. With l = 0 and r = 480, m[0] is 2/480 and m[12] is -1, so x
// = 0 gives -1 and x = 480 gives 1. The eye looks down negative z, hence the minus in m[10]: z =
// -n gives -1 and z = -f gives 1. Opposite sides must differ, because their differences are
// divisors.
CCMat4 CCMat4::orthographic(float l, float r, float b, float t, float n, float f)
{
    CCMat4 o = identity();
    o.m[0] = 2 / (r - l);
    o.m[5] = 2 / (t - b);
    o.m[10] = -2 / (f - n);
    o.m[12] = -(r + l) / (r - l);
    o.m[13] = -(t + b) / (t - b);
    o.m[14] = -(f + n) / (f - n);
    return o;
}

CCMat4 CCMat4::perspective(float fovYDegrees, float aspect, float n, float f)
{
    // Half the angle, converted to radians. At 90 degrees the cotangent is 1, so a point at
    // distance d reaches the top edge at y = d.
    float cot = 1.0f / std::tan(fovYDegrees * 0.5f * 3.14159265f / 180.0f);
    CCMat4 p{};
    p.m[0] = cot / aspect;
    p.m[5] = cot;
    p.m[10] = (f + n) / (n - f);
    // Copies -z into w, so the later division by w shrinks things with distance. This is why the
    // matrix starts from zeros: m[15] has to stay 0.
    p.m[11] = -1;
    p.m[14] = 2 * f * n / (n - f);
    return p;
}

// Builds an orthonormal basis from the forward direction f, the side s = f x up and the true up v
// = s x f, and writes it as rows, which undoes the camera's rotation. The eye must differ from the
// centre and up must not be parallel to the view direction, or a length used as a divisor is zero.
// With the eye at (0, 0, 10), the centre at the origin and up along y, the centre lands at z =
// -10.
CCMat4 CCMat4::lookAt(float ex, float ey, float ez, float cx, float cy, float cz, float ux, float uy, float uz)
{
    float fx = cx - ex, fy = cy - ey, fz = cz - ez;
    float fl = std::sqrt(fx * fx + fy * fy + fz * fz);
    fx /= fl, fy /= fl, fz /= fl;
    float sx = fy * uz - fz * uy, sy = fz * ux - fx * uz, sz = fx * uy - fy * ux;
    float sl = std::sqrt(sx * sx + sy * sy + sz * sz);
    sx /= sl, sy /= sl, sz /= sl;
    float vx = sy * fz - sz * fy, vy = sz * fx - sx * fz, vz = sx * fy - sy * fx;
    CCMat4 r = identity();
    r.m[0] = sx, r.m[4] = sy, r.m[8] = sz;
    r.m[1] = vx, r.m[5] = vy, r.m[9] = vz;
    r.m[2] = -fx, r.m[6] = -fy, r.m[10] = -fz;
    // The translation is on the right so that it acts first: the eye has to be at the origin
    // before the axes are turned.
    return r * translation(-ex, -ey, -ez);
}

CCMat4 CCMat4::translation(float x, float y, float z)
{
    CCMat4 r = identity();
    r.m[12] = x, r.m[13] = y, r.m[14] = z;
    return r;
}

CCMat4 CCMat4::scaling(float x, float y, float z)
{
    CCMat4 r = identity();
    r.m[0] = x, r.m[5] = y, r.m[10] = z;
    return r;
}

// Axis-angle rotation, counterclockwise when the axis points at the viewer. For 90 degrees about
// z, m[0] is 0 and m[1] is 1, so (1, 0, 0) becomes (0, 1, 0).
CCMat4 CCMat4::rotation(float degrees, float x, float y, float z)
{
    float len = std::sqrt(x * x + y * y + z * z);
    // A zero axis has no direction to normalize, so it means no rotation.
    if (len == 0) return identity();
    x /= len, y /= len, z /= len;
    float a = degrees * 3.14159265f / 180.0f;
    float c = std::cos(a), s = std::sin(a), k = 1 - c;
    CCMat4 r = identity();
    r.m[0] = x * x * k + c, r.m[1] = y * x * k + z * s, r.m[2] = x * z * k - y * s;
    r.m[4] = x * y * k - z * s, r.m[5] = y * y * k + c, r.m[6] = y * z * k + x * s;
    r.m[8] = x * z * k + y * s, r.m[9] = y * z * k - x * s, r.m[10] = z * z * k + c;
    return r;
}

CCMat4 CCMat4::operator*(const CCMat4& o) const
{
    CCMat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            // Row of this matrix times column of o. The sums go to a separate result, so assigning
            // the product back to an operand, as ccglMultMatrix does, is fine.
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    }
    return r;
}

// Divides the transposed cofactors by the determinant. The cofactors are gathered in a local array
// first, so out may point to this matrix. On false, out is left untouched.
bool CCMat4::inverse(CCMat4* out) const
{
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expansion along a[0]..a[3], reusing four cofactors already computed. Only a determinant of
    // exactly zero is refused.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    if (det == 0) return false;
    for (int i = 0; i < 16; ++i) out->m[i] = inv[i] / det;
    return true;
}

void CCMat4::transformPoint(float x, float y, float z, float* ox, float* oy, float* oz) const
{
    float w = m[3] * x + m[7] * y + m[11] * z + m[15];
    // Avoids a division by zero for points in the eye plane of a perspective matrix; affine
    // matrices give w = 1 anyway.
    if (w == 0) w = 1;
    *ox = (m[0] * x + m[4] * y + m[8] * z + m[12]) / w;
    *oy = (m[1] * x + m[5] * y + m[9] * z + m[13]) / w;
    *oz = (m[2] * x + m[6] * y + m[10] * z + m[14]) / w;
}

namespace {

struct Stacks {
    // Indexed by CCMatrixMode. Each stack starts with one identity and must keep at least one
    // matrix, since top() reads back() without a check.
    std::vector<CCMat4> stack[2] = {{CCMat4::identity()}, {CCMat4::identity()}};
    CCMatrixMode mode = kCCMatrixModelView;
    CCMat4& top() { return stack[mode].back(); }
};

Stacks& stacks()
{
    static Stacks s;
    return s;
}

}  // namespace

void ccglMatrixMode(CCMatrixMode mode) { stacks().mode = mode; }

void ccglPushMatrix()
{
    Stacks& s = stacks();
    // Duplicates the top, so later changes affect the copy and a pop brings the old matrix back.
    s.stack[s.mode].push_back(s.top());
}

// Pops from the stack of the current mode, which must be the mode of the matching push.
void ccglPopMatrix()
{
    Stacks& s = stacks();
    CCAssert(s.stack[s.mode].size() > 1, "matrix stack underflow");
    s.stack[s.mode].pop_back();
}

void ccglLoadIdentity() { stacks().top() = CCMat4::identity(); }
void ccglLoadMatrix(const CCMat4& m) { stacks().top() = m; }
// The new matrix goes on the right, so the latest call acts on the points first. Translating by 10
// and then scaling by 2 takes x = 1 to 2 and then to 12.
void ccglMultMatrix(const CCMat4& m) { stacks().top() = stacks().top() * m; }
void ccglTranslatef(float x, float y, float z) { ccglMultMatrix(CCMat4::translation(x, y, z)); }
void ccglScalef(float x, float y, float z) { ccglMultMatrix(CCMat4::scaling(x, y, z)); }
void ccglRotatef(float degrees, float x, float y, float z) { ccglMultMatrix(CCMat4::rotation(degrees, x, y, z)); }
// Returns a copy from the named stack, whatever the current mode is.
CCMat4 ccglGetMatrix(CCMatrixMode mode) { return stacks().stack[mode].back(); }

void ccglResetStacks()
{
    Stacks& s = stacks();
    for (auto& st : s.stack) st.assign(1, CCMat4::identity());
    s.mode = kCCMatrixModelView;
}
