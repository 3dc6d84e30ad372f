/*
 * Builds shader programs from strings and files, draws a small square with them and reads pixels
 * back to prove that uniforms and matrices arrived. The fixture owns one program at a time:
 * build() creates, links and prepares it, drawSquare() uses it, and TearDown() releases it.
 * Failure paths are checked through return values, the captured log and the program name. A
 * separate table covers the text step that inserts a default float precision.
 */
#include <gtest/gtest.h>

#include "CCGLProgram.h"
#include "CCMatrixStack.h"
#include "GLTestContext.h"
#include "TestSupport.h"
#include "ccGLStateCache.h"

namespace {

const char* kVertex = R"(
attribute vec4 a_position;
uniform mat4 CC_MVPMatrix;
void main() { gl_Position = CC_MVPMatrix * a_position; }
)";

// Written without a precision statement on purpose: GL ES rejects it unless the engine adds one.
const char* kTintFragment = R"(
uniform vec4 u_tint;
uniform float u_scale;
void main() { gl_FragColor = u_tint * u_scale; }
)";

class ProgramTest : public GLTest {
protected:
    void TearDown() override
    {
        CC_SAFE_RELEASE(m_program);
        GLTest::TearDown();
    }

    // Returns null on failure but leaves the half-built object in m_program, so a caller can still
    // inspect it and must release it before building again.
    CCGLProgram* build(const char* vertex, const char* fragment)
    {
        m_program = new CCGLProgram();
        if (!m_program->initWithVertexShaderByteArray(vertex, fragment)) return nullptr;
        // Attribute locations take effect at link time, so the binding has to come before link().
        m_program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
        if (!m_program->link()) return nullptr;
        // Runs after a successful link because uniform locations do not exist earlier. It also
        // leaves the program in use, which lets tests set uniforms straight after build().
        m_program->updateUniforms();
        return m_program;
    }

    // A 20x20 square at (x, y) in the current matrices.
    void drawSquare(float x, float y)
    {
        // The corners are ordered bottom left, bottom right, top left, top right, as a triangle
        // strip needs. The array is client memory, so it must stay alive until glDrawArrays
        // returns.
        const GLfloat square[] = {x, y, x + 20, y, x, y + 20, x + 20, y + 20};
        m_program->use();
        // Uploads the current matrices, so a translation or projection set before this call
        // affects the square.
        m_program->setUniformsForBuiltins();
        ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
        glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, square);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    CCGLProgram* m_program = nullptr;
};

}  // namespace

TEST(FragmentPrecision, DefaultIsAddedOnlyWhenMissing)
{
    struct Case {
        const char* name;
        const char* source;
        const char* expected;
    };
    // The inserted line has to follow #version and #extension, which GLSL requires ahead of
    // ordinary code. A declaration with odd spacing or inside an #ifdef still counts as present,
    // and a last line without a newline gets one first.
    const Case cases[] = {
        {"none declared", "void main() {}\n", "precision mediump float;\nvoid main() {}\n"},
        {"own precision kept", "precision lowp float;\nvoid main() {}\n", "precision lowp float;\nvoid main() {}\n"},
        {"inside an #ifdef", "#ifdef GL_ES\nprecision  highp\tfloat;\n#endif\n",
         "#ifdef GL_ES\nprecision  highp\tfloat;\n#endif\n"},
        {"int precision is not float", "precision mediump int;\nvoid main() {}\n",
         "precision mediump float;\nprecision mediump int;\nvoid main() {}\n"},
        {"after #version and #extension", "#version 100\n// note\n#extension GL_OES_standard_derivatives : enable\nvoid main() {}\n",
         "#version 100\n// note\n#extension GL_OES_standard_derivatives : enable\nprecision mediump float;\nvoid main() {}\n"},
        {"extension on the last line", "#extension GL_X : enable", "#extension GL_X : enable\nprecision mediump float;\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(ccFragmentSourceWithDefaultPrecision(c.source), c.expected) << c.name;
}

TEST_F(ProgramTest, CustomUniformsAndBuiltinMatricesReachTheShader)
{
    ASSERT_NE(build(kVertex, kTintFragment), nullptr);
    GLint tint = m_program->getUniformLocationForName("u_tint");
    GLint scale = m_program->getUniformLocationForName("u_scale");
    ASSERT_NE(tint, -1);
    ASSERT_NE(scale, -1);
    EXPECT_EQ(m_program->getUniformLocationForName("u_absent"), -1);

    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<GLuint>(current), m_program->getProgram()) << "updateUniforms leaves the program in use";
    m_program->setUniformLocationWith4f(tint, 1, 0.5f, 0, 1);
    m_program->setUniformLocationWith1f(scale, 1);
    // GL ignores location -1, so the scale stays 1; had 0.25 been stored, the red checked below
    // would be about 64.
    m_program->setUniformLocationWith1f(-1, 0.25f);  // ignored

    ccglTranslatef(100, 50, 0);
    drawSquare(0, 0);
    // Green is 0.5 * 255 = 127.5, which may round either way, hence the tolerance of 1.
    EXPECT_TRUE(colorNear(pixelAt(110, 60), ccc4(255, 128, 0, 255), 1)) << "model-view translation applied";
    EXPECT_TRUE(colorNear(pixelAt(10, 10), ccc4(0, 0, 0, 0))) << "nothing at the untranslated place";
}

TEST_F(ProgramTest, ProjectionChangesBetweenDrawsAreUploaded)
{
    ASSERT_NE(build(kVertex, kTintFragment), nullptr);
    m_program->setUniformLocationWith4f(m_program->getUniformLocationForName("u_tint"), 0, 1, 0, 1);
    m_program->setUniformLocationWith1f(m_program->getUniformLocationForName("u_scale"), 1);
    // This first draw uploads the old projection, so the second one can only pass if the change is
    // noticed.
    drawSquare(0, 0);

    // Half the scale: the same square lands at twice the size.
    ccglMatrixMode(kCCMatrixProjection);
    // 128 units now span the 256-pixel view, so the square from 50 to 70 covers pixels 100 to 140.
    // Under the old projection it would have covered (60, 60).
    ccglLoadMatrix(CCMat4::orthographic(0, 128, 0, 128, -1024, 1024));
    // Matrix calls act on the selected stack, so the mode is switched back for later model-view
    // changes.
    ccglMatrixMode(kCCMatrixModelView);
    drawSquare(50, 50);
    EXPECT_TRUE(colorNear(pixelAt(110, 110), ccc4(0, 255, 0, 255))) << "drawn with the new projection";
    EXPECT_TRUE(colorNear(pixelAt(60, 60), ccc4(0, 0, 0, 0))) << "not with the old one";
}

TEST_F(ProgramTest, ShaderFilesResolveThroughFileUtils)
{
    m_program = new CCGLProgram();
    ASSERT_TRUE(m_program->initWithVertexShaderFilename(testDataPath("render/tinted.vsh").c_str(),
                                                        testDataPath("render/tinted.fsh").c_str()));
    m_program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    ASSERT_TRUE(m_program->link());
    m_program->updateUniforms();
    m_program->setUniformLocationWith4f(m_program->getUniformLocationForName("u_tint"), 0, 0, 1, 1);
    drawSquare(0, 0);
    EXPECT_TRUE(colorNear(pixelAt(10, 10), ccc4(0, 0, 255, 255)));
}

TEST_F(ProgramTest, FailuresReturnFalseAndLogTheReason)
{
    struct Case {
        const char* name;
        const char* vertex;
        const char* fragment;
        const char* logged;
    };
    // The first two sources fail to compile. The third compiles, but its fragment shader reads a
    // varying that the vertex shader does not declare, so the error appears at link time.
    const Case cases[] = {
        {"vertex syntax", "void main() { gl_Position = oops; }", kTintFragment, "vertex shader"},
        {"fragment syntax", kVertex, "void main() { gl_FragColor = vec4(1.0) }", "fragment shader"},
        {"varying never written", kVertex, "varying vec4 v_missing;\nvoid main() { gl_FragColor = v_missing; }",
         "link"},
    };
    for (const Case& c : cases) {
        // A new capture per case keeps an earlier message from satisfying a later check.
        LogCapture log;
        EXPECT_EQ(build(c.vertex, c.fragment), nullptr) << c.name;
        EXPECT_TRUE(log.contains(c.logged)) << c.name;
        EXPECT_EQ(m_program->getProgram(), 0u) << c.name;
        // build() overwrites m_program without releasing it, so the failed object has to go first.
        CC_SAFE_RELEASE_NULL(m_program);
    }

    LogCapture log;
    m_program = new CCGLProgram();
    EXPECT_FALSE(m_program->initWithVertexShaderFilename("no/such.vsh", "no/such.fsh"));
    EXPECT_TRUE(log.contains("no/such.vsh"));
    // Linking after a failed init must report failure too.
    EXPECT_FALSE(m_program->link());
}
