/*
 * Passes program, blend, texture and attribute settings straight to GL, remembering only the blend
 * pair and two serials in one shared static state. Other code compares the serials with values it
 * saved earlier to learn that its projection uniform or GL objects need another look. Invalidation
 * resets GL to the defaults and advances both serials.
 */
#include "ccGLStateCache.h"

#include "ccTypes.h"

namespace {

struct GLState {
    GLenum blendSrc = CC_BLEND_SRC;
    GLenum blendDst = CC_BLEND_DST;
    unsigned int projectionSerial = 0;
    unsigned int invalidationSerial = 0;
};

GLState& state()
{
    static GLState s;
    return s;
}

void applyBlendFunc(GLenum src, GLenum dst)
{
    // Source times one plus destination times zero is just the source, so blending can be switched
    // off.
    if (src == GL_ONE && dst == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(src, dst);
    }
}

}  // namespace

void ccGLInvalidateStateCache()
{
    GLState& s = state();
    // The serials are carried across the reset of the struct. Starting again from 0 could match a
    // value saved earlier and hide the invalidation.
    unsigned int serial = s.projectionSerial + 1;
    unsigned int invalidations = s.invalidationSerial + 1;
    s = GLState();
    s.projectionSerial = serial;
    s.invalidationSerial = invalidations;
    glUseProgram(0);
    GLint units = 0;
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
    for (GLint unit = 0; unit < units; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // The loop leaves the last unit active, and later direct binds expect unit 0.
    glActiveTexture(GL_TEXTURE0);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_None);
    applyBlendFunc(s.blendSrc, s.blendDst);
}

void ccGLUseProgram(GLuint program) { glUseProgram(program); }

void ccGLDeleteProgram(GLuint program) { glDeleteProgram(program); }

void ccGLBlendFunc(GLenum sfactor, GLenum dfactor)
{
    state().blendSrc = sfactor;
    state().blendDst = dfactor;
    applyBlendFunc(sfactor, dfactor);
}

void ccGLBlendResetToCache() { applyBlendFunc(state().blendSrc, state().blendDst); }

void ccGLBindTexture2D(GLuint textureId) { ccGLBindTexture2DN(0, textureId); }

void ccGLBindTexture2DN(GLuint unit, GLuint textureId)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textureId);
    if (unit != 0) glActiveTexture(GL_TEXTURE0);
}

void ccGLDeleteTexture(GLuint textureId) { glDeleteTextures(1, &textureId); }

void ccGLEnableVertexAttribs(unsigned int flags)
{
    const unsigned int bits[kCCVertexAttrib_MAX] = {kCCVertexAttribFlag_Position, kCCVertexAttribFlag_Color,
                                                    kCCVertexAttribFlag_TexCoords};
    for (GLuint index = 0; index < kCCVertexAttrib_MAX; ++index) {
        if (flags & bits[index]) {
            glEnableVertexAttribArray(index);
        } else {
            glDisableVertexAttribArray(index);
        }
    }
}

void ccSetProjectionMatrixDirty() { ++state().projectionSerial; }

unsigned int ccGLProjectionMatrixSerial() { return state().projectionSerial; }

unsigned int ccGLInvalidationSerial() { return state().invalidationSerial; }
