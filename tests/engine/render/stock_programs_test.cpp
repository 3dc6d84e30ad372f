/*
 * Draws with the stock shader programs and compares pixels with colours worked out from texels,
 * vertex colours, uniforms and blending. The helpers fetch a program by key, make it current with
 * its built-in uniforms, and supply small textures whose quadrants are easy to tell apart. Tests
 * then set their own uniforms and vertex arrays and draw. Texture, blend function and enabled
 * arrays are GL state shared between draws, so they are set before the draw that depends on them.
 */
#include <gtest/gtest.h>

#include "CCDrawCounter.h"
#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "GLTestContext.h"
#include "ccGLStateCache.h"
#include "ccShaders.h"

namespace {

// A 2x2 texture, rows from the top: red, green / blue, translucent white premultiplied (128, 128, 128, 128).
const unsigned char kQuadrants[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 128, 128, 128, 128};

CCTexture2D* makeTexture(const unsigned char* data, CCTexture2DPixelFormat format, unsigned int w, unsigned int h)
{
    CCTexture2D* texture = new CCTexture2D();
    // EXPECT is used because the ASSERT macros return without a value and cannot be used in a
    // function that returns a pointer.
    EXPECT_TRUE(texture->initWithData(data, format, w, h, CCSize(static_cast<float>(w), static_cast<float>(h))));
    // Nearest filtering keeps each texel a flat block; linear filtering would mix neighbours at
    // the sampled pixels.
    texture->setAliasTexParameters();
    // The autorelease pool takes over the reference from new, so callers must not release the
    // texture, and must retain it to keep it longer.
    texture->autorelease();
    return texture;
}

CCGLProgram* stock(const char* key)
{
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(key);
    // A missing key is reported but null is still returned, so the key loop below asserts again
    // before it dereferences the result.
    EXPECT_NE(program, nullptr) << key;
    return program;
}

void useWithBuiltins(CCGLProgram* program)
{
    // Uniform uploads go to the program in use, so use() must come first.
    program->use();
    program->setUniformsForBuiltins();
}

// The sprite layout: 24-byte vertices with position (3 floats), colour (4 bytes), texture coordinates (2 floats).
void drawSpriteQuad(const CCRect& rect, ccColor4B color, GLuint texture)
{
    float l = rect.getMinX(), r = rect.getMaxX(), b = rect.getMinY(), t = rect.getMaxY();
    // Strip order is top left, bottom left, top right, bottom right. The v coordinate is 0 at the
    // top because the first row of the texture data is stored at v = 0.
    ccV3F_C4B_T2F_Quad quad = {{vertex3(l, t, 0), color, tex2(0, 0)},
                               {vertex3(l, b, 0), color, tex2(0, 1)},
                               {vertex3(r, t, 0), color, tex2(1, 0)},
                               {vertex3(r, b, 0), color, tex2(1, 1)}};
    useWithBuiltins(stock(kCCShader_PositionTextureColor));
    ccGLBindTexture2D(texture);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    const GLsizei stride = sizeof(ccV3F_C4B_T2F);
    // The attribute pointers refer to this local quad, so the draw has to happen before the
    // function returns.
    const char* base = reinterpret_cast<const char*>(&quad);
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride, base);
    // The offset 12 skips three 4-byte floats, and the 4 colour bytes put the texture coordinates
    // at 16. GL_TRUE scales bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + 12);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride, base + 16);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // A raw glDrawArrays is not counted by itself, so the helper adds the draw that the sprite
    // test expects.
    CC_INCREMENT_GL_DRAWS(1);
}

class StockProgramTest : public GLTest {};

}  // namespace

TEST_F(StockProgramTest, EveryStockKeyHasALinkedProgram)
{
    const char* keys[] = {kCCShader_PositionTextureColor,  kCCShader_PositionTextureColorAlphaTest,
                          kCCShader_PositionColor,         kCCShader_PositionTexture,
                          kCCShader_PositionTexture_uColor, kCCShader_PositionTextureA8Color,
                          kCCShader_Position_uColor,       kCCShader_PositionLengthTexureColor};
    for (const char* key : keys) {
        CCGLProgram* program = stock(key);
        ASSERT_NE(program, nullptr);
        GLint linked = GL_FALSE;
        glGetProgramiv(program->getProgram(), GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE) << key;
        // Without this location the program could not receive the matrix that places its vertices.
        EXPECT_NE(program->getUniformLocation(CCGLProgram::kCCUniformMVPMatrix), -1) << key;
    }
    // An unknown key yields null, not a fallback program.
    EXPECT_EQ(CCShaderCache::sharedShaderCache()->programForKey("NoSuchProgram"), nullptr);
}

TEST_F(StockProgramTest, SpriteProgramShowsTexelsUprightAndBlendsPremultiplied)
{
    // An opaque blue background makes the translucent quadrant's blending visible.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    CCTexture2D* texture = makeTexture(kQuadrants, kCCTexture2DPixelFormat_RGBA8888, 2, 2);
    // The quad spans 20 to 120 with its middle at 70, so 40 and 100 fall in opposite halves.
    drawSpriteQuad(CCRect(20, 20, 100, 100), ccc4(255, 255, 255, 255), texture->getName());

    // The first texture row is the top of the quad (GL y grows up).
    EXPECT_TRUE(colorNear(pixelAt(40, 100), ccc4(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(100, 100), ccc4(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(40, 40), ccc4(0, 0, 255, 255)));
    // (ONE, ONE_MINUS_SRC_ALPHA) over opaque blue: 128 + 0 * (1 - 0.5) red/green, 128 + 255 * (1 - 0.5) blue.
    EXPECT_TRUE(colorNear(pixelAt(100, 40), ccc4(128, 128, 255, 255), 2));
    EXPECT_TRUE(colorNear(pixelAt(10, 10), ccc4(0, 0, 255, 255))) << "nothing outside the quad";
    EXPECT_EQ(g_uNumberOfDraws, 1u);
}

TEST_F(StockProgramTest, SpriteVertexColourTintsTheTexture)
{
    CCTexture2D* texture = makeTexture(kQuadrants, kCCTexture2DPixelFormat_RGBA8888, 2, 2);
    drawSpriteQuad(CCRect(0, 0, 100, 100), ccc4(255, 128, 0, 255), texture->getName());
    // Texel and vertex colour multiply per channel: red gives 255 * 255 / 255 = 255, and its zero
    // green stays zero.
    EXPECT_TRUE(colorNear(pixelAt(25, 75), ccc4(255, 0, 0, 255), 1));
    // The green texel is scaled by 128 / 255, giving 128.
    EXPECT_TRUE(colorNear(pixelAt(75, 75), ccc4(0, 128, 0, 255), 1));
}

TEST_F(StockProgramTest, PositionColorInterpolatesVertexColours)
{
    // Strip order again: the first two vertices form the bottom edge and the last two the top,
    // matching the colours below.
    const GLfloat positions[] = {0, 0, 128, 0, 0, 128, 128, 128};
    const ccColor4B colors[] = {ccc4(255, 0, 0, 255), ccc4(255, 0, 0, 255), ccc4(0, 255, 0, 255),
                                ccc4(0, 255, 0, 255)};
    useWithBuiltins(stock(kCCShader_PositionColor));
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, positions);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colors);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    // Colours are sampled at pixel centres: row 0 lies at 0.5 / 128 of the height, so green is
    // already about 1. The tolerance absorbs that and rounding.
    EXPECT_TRUE(colorNear(pixelAt(64, 0), ccc4(253, 2, 0, 255), 3)) << "bottom row is red";
    EXPECT_TRUE(colorNear(pixelAt(64, 127), ccc4(2, 253, 0, 255), 3)) << "top row is green";
    EXPECT_TRUE(colorNear(pixelAt(64, 64), ccc4(127, 128, 0, 255), 3)) << "halfway between";
    EXPECT_TRUE(colorNear(pixelAt(130, 64), ccc4(0, 0, 0, 0)));
}

TEST_F(StockProgramTest, PositionUColorFillsWithTheUniform)
{
    const GLfloat triangle[] = {10, 10, 110, 10, 10, 110};
    CCGLProgram* program = stock(kCCShader_Position_uColor);
    useWithBuiltins(program);
    const GLfloat color[] = {0.0f, 1.0f, 1.0f, 1.0f};
    // Must follow useWithBuiltins(), since the value is stored in the current program.
    program->setUniformLocationWith4fv(program->getUniformLocationForName("u_color"), color, 1);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, triangle);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    EXPECT_TRUE(colorNear(pixelAt(30, 30), ccc4(0, 255, 255, 255)));
    // The slanted edge is x + y = 120, and this pixel sums to 200.
    EXPECT_TRUE(colorNear(pixelAt(100, 100), ccc4(0, 0, 0, 0))) << "outside the triangle";
}

TEST_F(StockProgramTest, PositionTextureSamplesWithoutColour)
{
    CCTexture2D* texture = makeTexture(kQuadrants, kCCTexture2DPixelFormat_RGBA8888, 2, 2);
    // The texture sets up its own program, arrays and draw count here, which is why the test does
    // neither itself.
    texture->drawInRect(CCRect(0, 0, 64, 64));
    EXPECT_TRUE(colorNear(pixelAt(16, 48), ccc4(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(48, 48), ccc4(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(16, 16), ccc4(0, 0, 255, 255)));
    // Over a cleared, fully transparent target, premultiplied blending adds nothing, so the texel
    // arrives unchanged.
    EXPECT_TRUE(colorNear(pixelAt(48, 16), ccc4(128, 128, 128, 128)));
    EXPECT_EQ(g_uNumberOfDraws, 1u);
}

TEST_F(StockProgramTest, TintedAndAlphaOnlyPrograms)
{
    // u_color multiplies the texel.
    CCTexture2D* texture = makeTexture(kQuadrants, kCCTexture2DPixelFormat_RGBA8888, 2, 2);
    CCGLProgram* tinted = stock(kCCShader_PositionTexture_uColor);
    const GLfloat quad[] = {0, 0, 64, 0, 0, 64, 64, 64};
    // Bottom vertices take v = 1 and top vertices v = 0, which shows the image upright. The mask
    // quad below reuses these coordinates.
    const GLfloat coords[] = {0, 1, 1, 1, 0, 0, 1, 0};
    useWithBuiltins(tinted);
    tinted->setUniformLocationWith4f(tinted->getUniformLocationForName("u_color"), 0.5f, 1, 1, 1);
    ccGLBindTexture2D(texture->getName());
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, quad);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, coords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Red is halved to 127.5, so 127 and 128 both pass.
    EXPECT_TRUE(colorNear(pixelAt(16, 48), ccc4(128, 0, 0, 255), 1));

    // An A8 texture gives only coverage; the colour comes from the vertices.
    const unsigned char alpha[] = {255, 0};
    // One row of two texels: the left half is fully covered, the right half not at all.
    CCTexture2D* mask = makeTexture(alpha, kCCTexture2DPixelFormat_A8, 2, 1);
    const ccColor4B yellow[] = {ccc4(255, 255, 0, 255), ccc4(255, 255, 0, 255), ccc4(255, 255, 0, 255),
                                ccc4(255, 255, 0, 255)};
    const GLfloat right[] = {100, 0, 164, 0, 100, 64, 164, 64};
    useWithBuiltins(stock(kCCShader_PositionTextureA8Color));
    // With (ONE, ZERO) the shader output replaces the target, so its alpha can be read back
    // directly.
    ccGLBlendFunc(GL_ONE, GL_ZERO);
    ccGLBindTexture2D(mask->getName());
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, right);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, yellow);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, coords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    EXPECT_TRUE(colorNear(pixelAt(116, 32), ccc4(255, 255, 0, 255)));
    // Pixel 148 is 48 into the 64-wide quad, over the empty texel. Alpha drops to 0 while the
    // colour stays yellow, so this program does not premultiply.
    EXPECT_TRUE(colorNear(pixelAt(148, 32), ccc4(255, 255, 0, 0)));
}
