/*
 * Checks that the GL state helpers stay correct when other code changes the same state with direct
 * GL calls. The tests alternate cached and direct calls, then ask GL itself for the result instead
 * of trusting the cache. Texture bindings, the active unit, vertex arrays and blending are
 * covered.
 */
#include <gtest/gtest.h>

#include "GLTestContext.h"
#include "ccGLStateCache.h"

namespace {

GLint integer(GLenum name)
{
    // A rejected query leaves the variable untouched, so it starts from a known 0.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLint attribEnabled(GLuint index)
{
    GLint enabled = 0;
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    return enabled;
}

class StateCacheTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // GL names need a current context, so the textures are created after the base set-up and
        // deleted before its tear-down.
        glGenTextures(2, m_textures);
    }
    void TearDown() override
    {
        glDeleteTextures(2, m_textures);
        GLTest::TearDown();
    }
    GLuint m_textures[2] = {};
};

}  // namespace

// The library binds textures with direct GL calls; a bind through the cache must still take effect afterwards.
TEST_F(StateCacheTest, BindAfterADirectBindIsNotSkipped)
{
    ccGLBindTexture2D(m_textures[0]);
    glBindTexture(GL_TEXTURE_2D, m_textures[1]);
    // Same name as the last cached bind: a cache that trusted its own record would skip this and
    // leave the second texture bound.
    ccGLBindTexture2D(m_textures[0]);
    EXPECT_EQ(static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D)), m_textures[0]);

    ccGLUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    ccGLBindTexture2D(m_textures[0]);
    EXPECT_EQ(static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D)), m_textures[0]);
}

TEST_F(StateCacheTest, BindOnAnotherUnitLeavesUnitZeroActive)
{
    ccGLBindTexture2DN(3, m_textures[1]);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    glActiveTexture(GL_TEXTURE3);
    EXPECT_EQ(static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D)), m_textures[1]);
    glActiveTexture(GL_TEXTURE0);

    // A direct bind that follows lands on unit 0, not on unit 3.
    glBindTexture(GL_TEXTURE_2D, m_textures[0]);
    // Unit 3 must still hold its own texture after the direct bind.
    glActiveTexture(GL_TEXTURE3);
    EXPECT_EQ(static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D)), m_textures[1]);
    glActiveTexture(GL_TEXTURE0);
}

TEST_F(StateCacheTest, AttributeFlagsDisableArraysEnabledDirectly)
{
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    glEnableVertexAttribArray(kCCVertexAttrib_Color);
    glEnableVertexAttribArray(4);
    // The flags equal those of the first call, yet the colour array enabled in between must be
    // switched off.
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    EXPECT_EQ(attribEnabled(kCCVertexAttrib_Position), GL_TRUE);
    EXPECT_EQ(attribEnabled(kCCVertexAttrib_Color), GL_FALSE) << "a constant colour needs the array off";
    EXPECT_EQ(attribEnabled(kCCVertexAttrib_TexCoords), GL_FALSE);
    EXPECT_EQ(attribEnabled(4), GL_TRUE) << "indices beyond the three are the caller's";
    glDisableVertexAttribArray(4);

    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    for (GLuint i = 0; i < 3; ++i) EXPECT_EQ(attribEnabled(i), GL_TRUE) << i;
}

TEST_F(StateCacheTest, BlendFunctionAndReset)
{
    ccGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(integer(GL_BLEND_SRC_RGB), GL_SRC_ALPHA);

    glBlendFunc(GL_ONE, GL_ONE);
    // The direct call changed GL but not the remembered function, which is now restored.
    ccGLBlendResetToCache();
    EXPECT_EQ(integer(GL_BLEND_SRC_RGB), GL_SRC_ALPHA);
    EXPECT_EQ(integer(GL_BLEND_DST_RGB), GL_ONE_MINUS_SRC_ALPHA);

    // Source * 1 + destination * 0 is the source itself, so blending can be switched off.
    ccGLBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "(ONE, ZERO) is no blending";

    // Invalidation also sets a definite state: blending on with (ONE, ONE_MINUS_SRC_ALPHA),
    // although it was off just before.
    ccGLInvalidateStateCache();
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(integer(GL_BLEND_SRC_RGB), GL_ONE);
    EXPECT_EQ(integer(GL_BLEND_DST_RGB), GL_ONE_MINUS_SRC_ALPHA);
}
