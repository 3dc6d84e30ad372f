#ifndef QV_CCGLSTATECACHE_H
#define QV_CCGLSTATECACHE_H

#include <GLES2/gl2.h>

// The engine's front for GL state that nodes set on every draw: the program in use, the blend function, the texture
// bound on each unit and the enabled vertex attribute arrays.
//
// The cache is write-through: every call below issues its GL call, even when the remembered value is the same. The
// library binds textures, framebuffers and programs with direct GL calls too, so a cache that skipped "redundant"
// calls could leave the wrong object bound; with write-through, direct GL calls are allowed anywhere and the next
// ccGL* call puts back what it names. The cache remembers only the blend function (for ccGLBlendResetToCache) and a
// projection serial (see ccSetProjectionMatrixDirty).
//
// Texture units: ccGLBindTexture2DN leaves GL_TEXTURE0 active when it returns, so a direct glBindTexture that follows
// always lands on unit 0.

// The fixed attribute indices every program binds before linking ("a_position", "a_color", "a_texCoord").
enum {
    kCCVertexAttrib_Position = 0,
    kCCVertexAttrib_Color = 1,
    kCCVertexAttrib_TexCoords = 2,
    kCCVertexAttrib_MAX = 3
};

// Flags for ccGLEnableVertexAttribs.
enum {
    kCCVertexAttribFlag_None = 0,
    kCCVertexAttribFlag_Position = 1 << 0,
    kCCVertexAttribFlag_Color = 1 << 1,
    kCCVertexAttribFlag_TexCoords = 1 << 2,
    kCCVertexAttribFlag_PosColorTex = kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color |
                                      kCCVertexAttribFlag_TexCoords
};

// Forgets every remembered value and puts the defaults back into GL: no program, the default blend function
// (GL_ONE, GL_ONE_MINUS_SRC_ALPHA), no textures bound, unit 0 active, the three attribute arrays disabled. Called
// after the context is re-created.
void ccGLInvalidateStateCache();

void ccGLUseProgram(GLuint program);
void ccGLDeleteProgram(GLuint program);

// (GL_ONE, GL_ZERO) means "no blending" and disables GL_BLEND; any other pair enables it.
void ccGLBlendFunc(GLenum sfactor, GLenum dfactor);
// Re-applies the remembered blend function, for code that changed it with a direct glBlendFunc.
void ccGLBlendResetToCache();

void ccGLBindTexture2D(GLuint textureId);
// Binds on texture unit `unit` (below GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS), then makes unit 0 active again.
void ccGLBindTexture2DN(GLuint unit, GLuint textureId);
// GL unbinds a deleted texture from every unit of the current context.
void ccGLDeleteTexture(GLuint textureId);

// Enables the attribute arrays named by the kCCVertexAttribFlag_* bits and disables the others of the three. Arrays at
// other indices are the caller's: whoever enables one disables it again after the draw.
void ccGLEnableVertexAttribs(unsigned int flags);

// Makes every program upload "CC_PMatrix" at its next setUniformsForBuiltins even when the projection looks unchanged.
// Programs already notice every change made through the matrix stacks; this is for a projection uniform written by
// other means.
void ccSetProjectionMatrixDirty();
// Changes with every ccSetProjectionMatrixDirty and ccGLInvalidateStateCache call.
unsigned int ccGLProjectionMatrixSerial();
// Changes with every ccGLInvalidateStateCache call: GL objects kept by name are checked again after it, since the
// context may have been re-created.
unsigned int ccGLInvalidationSerial();

#endif
