/*
 * Defines the plain colour, vertex, texture-coordinate and blend structs built from OpenGL ES
 * types, with small builders and converters. Colours exist in byte form (0 to 255) and float form
 * (0 to 1). Vertex structs nest into interleaved corners and four corners nest into a quad, so the
 * order and type of the members decide the memory layout that a vertex stride has to match.
 */
#ifndef QV_CCTYPES_H
#define QV_CCTYPES_H

#include <GLES2/gl2.h>

#include "CCGeometry.h"

struct ccColor3B {
    GLubyte r, g, b;
};
struct ccColor4B {
    GLubyte r, g, b, a;
};
struct ccColor4F {
    GLfloat r, g, b, a;
};

inline ccColor3B ccc3(GLubyte r, GLubyte g, GLubyte b) { return ccColor3B{r, g, b}; }
inline ccColor4B ccc4(GLubyte r, GLubyte g, GLubyte b, GLubyte a) { return ccColor4B{r, g, b, a}; }
inline ccColor4F ccc4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { return ccColor4F{r, g, b, a}; }
// The float divisor matters: 51 becomes 0.2, while an integer 255 would turn every channel below
// 255 into 0.
inline ccColor4F ccc4FFromccc4B(ccColor4B c) { return ccColor4F{c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
inline ccColor4F ccc4FFromccc3B(ccColor3B c) { return ccColor4F{c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f}; }
inline bool ccc3BEqual(ccColor3B a, ccColor3B b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
// Compares exactly, without a tolerance, so channels that differ only by rounding count as
// different.
inline bool ccc4FEqual(ccColor4F a, ccColor4F b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

static const ccColor3B ccWHITE = {255, 255, 255};
static const ccColor3B ccBLACK = {0, 0, 0};
static const ccColor3B ccRED = {255, 0, 0};
static const ccColor3B ccGREEN = {0, 255, 0};
static const ccColor3B ccBLUE = {0, 0, 255};
static const ccColor3B ccYELLOW = {255, 255, 0};
static const ccColor3B ccGRAY = {166, 166, 166};

struct ccBlendFunc {
    GLenum src;
    GLenum dst;
};
// Textures hold premultiplied alpha by default; straight-alpha content uses the second pair.
#define CC_BLEND_SRC GL_ONE
#define CC_BLEND_DST GL_ONE_MINUS_SRC_ALPHA
// Half-transparent red stored as 0.5 over a red channel of 1 gives 0.5 + 1 * (1 - 0.5) = 1.
static const ccBlendFunc kCCBlendFuncDefault = {CC_BLEND_SRC, CC_BLEND_DST};
static const ccBlendFunc kCCBlendFuncAlpha = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
// Source times one plus destination times zero: the source overwrites what was there.
static const ccBlendFunc kCCBlendFuncDisable = {GL_ONE, GL_ZERO};

struct ccVertex2F {
    GLfloat x, y;
};
struct ccVertex3F {
    GLfloat x, y, z;
};
struct ccTex2F {
    GLfloat u, v;
};

inline ccVertex2F vertex2(float x, float y) { return ccVertex2F{x, y}; }
inline ccVertex3F vertex3(float x, float y, float z) { return ccVertex3F{x, y, z}; }
inline ccTex2F tex2(float u, float v) { return ccTex2F{u, v}; }

// One sprite corner: position, colour, texture coordinates (24 bytes, the stride the effect shaders assume).
struct ccV3F_C4B_T2F {
    // Offsets are 0 for the position, 12 for the colour and 16 for the texture coordinates.
    ccVertex3F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
};
// 8 + 4 + 8 = 20 bytes a corner.
struct ccV2F_C4B_T2F {
    ccVertex2F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
};
// Float colours take 16 bytes instead of 4, which makes 32 bytes a corner.
struct ccV2F_C4F_T2F {
    ccVertex2F vertices;
    ccColor4F colors;
    ccTex2F texCoords;
};

// A sprite quad: top-left, bottom-left, top-right, bottom-right.
struct ccV3F_C4B_T2F_Quad {
    // Four corners of 24 bytes lie back to back, 96 bytes a quad.
    ccV3F_C4B_T2F tl, bl, tr, br;
};

enum CCTextAlignment { kCCTextAlignmentLeft = 0, kCCTextAlignmentCenter = 1, kCCTextAlignmentRight = 2 };
enum CCVerticalTextAlignment {
    kCCVerticalTextAlignmentTop = 0,
    kCCVerticalTextAlignmentCenter = 1,
    kCCVerticalTextAlignmentBottom = 2
};

#endif
