/*
 * Checks a texture atlas in two ways: the order of its quad array through inserts, removals and
 * capacity changes, and the pixels that reach the screen. quadAt() stores an id in the red vertex
 * byte and ids() reads it back. That byte also tints the texture, so the drawing tests pass 255.
 * Before an atlas is drawn, a program has to be in use with its builtin uniforms set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CCDrawCounter.h"
#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCTextureAtlas.h"
#include "SpriteTestSupport.h"
#include "TestSupport.h"
#include "ccGLStateCache.h"

namespace {

// A quad of the whole texture over the square (x, y)..(x + 8, y + 8), its colour's red byte carrying `id`.
ccV3F_C4B_T2F_Quad quadAt(float x, float y, GLubyte id)
{
    ccColor4B c = ccc4(id, 255, 255, 255);
    ccV3F_C4B_T2F_Quad q;
    // Texture v runs downwards, so the upper corners at y + 8 take v = 0 and the lower ones v = 1;
    // swapped, the picture would stand on its head.
    q.tl = {vertex3(x, y + 8, 0), c, tex2(0, 0)};
    q.bl = {vertex3(x, y, 0), c, tex2(0, 1)};
    q.tr = {vertex3(x + 8, y + 8, 0), c, tex2(1, 0)};
    q.br = {vertex3(x + 8, y, 0), c, tex2(1, 1)};
    return q;
}

class TextureAtlasTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_texture = newQuadrantTexture(2);  // 1x1 quadrants: red, green, blue, white
    }
    void TearDown() override
    {
        m_texture->release();
        GLTest::TearDown();
    }

    static std::vector<GLubyte> ids(CCTextureAtlas* atlas)
    {
        std::vector<GLubyte> result;
        // One corner is enough, since quadAt() gives all four the same colour.
        for (unsigned int i = 0; i < atlas->getTotalQuads(); ++i) result.push_back(atlas->getQuads()[i].tl.colors.r);
        return result;
    }

    CCTexture2D* m_texture = nullptr;
};

}  // namespace

TEST_F(TextureAtlasTest, InsertRemoveAndGrowKeepTheOrder)
{
    CCTextureAtlas* atlas = CCTextureAtlas::createWithTexture(m_texture, 2);
    ASSERT_NE(atlas, nullptr);
    // The ids go in out of order: {1}, then {1, 3}, then 2 at index 1 pushes the 3 back, and 0 at
    // the front shifts all three.
    atlas->insertQuad(quadAt(0, 0, 1), 0);
    atlas->insertQuad(quadAt(0, 0, 3), 1);
    atlas->insertQuad(quadAt(0, 0, 2), 1);  // past the capacity: grows
    atlas->insertQuad(quadAt(0, 0, 0), 0);
    EXPECT_EQ(ids(atlas), (std::vector<GLubyte>{0, 1, 2, 3}));
    // Only a lower bound, so the test does not depend on how far the atlas grows at a time.
    EXPECT_GE(atlas->getCapacity(), 4u);

    atlas->removeQuadAtIndex(1);
    EXPECT_EQ(ids(atlas), (std::vector<GLubyte>{0, 2, 3}));
    atlas->updateQuad(quadAt(0, 0, 9), 2);
    EXPECT_EQ(ids(atlas), (std::vector<GLubyte>{0, 2, 9}));

    atlas->resizeCapacity(2);  // drops what no longer fits
    EXPECT_EQ(ids(atlas), (std::vector<GLubyte>{0, 2}));
    atlas->removeAllQuads();
    EXPECT_EQ(atlas->getTotalQuads(), 0u);
    // Removing the quads empties the array but keeps the room for them.
    EXPECT_EQ(atlas->getCapacity(), 2u);

    EXPECT_EQ(CCTextureAtlas::createWithTexture(nullptr, 4), nullptr);
    LogCapture quiet;
    EXPECT_EQ(CCTextureAtlas::create("no/such/texture.png", 4), nullptr);
}

TEST_F(TextureAtlasTest, DrawsARangeOfQuadsWithOneCall)
{
    CCTextureAtlas* atlas = CCTextureAtlas::createWithTexture(m_texture, 4);
    // The quads start at x 0, 10, 20 and 30 and are 8 wide, which leaves gaps of two pixels.
    for (int i = 0; i < 4; ++i) atlas->insertQuad(quadAt(i * 10.0f, 0, 255), static_cast<unsigned int>(i));
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    program->use();
    program->setUniformsForBuiltins();
    // Two quads starting from index 1, so those at x 10 and 20 appear while the first and last
    // stay clear.
    atlas->drawNumberOfQuads(2, 1);
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_TRUE(colorNear(pixelAt(2, 2), kClear));
    EXPECT_TRUE(colorNear(pixelAt(12, 6), kRed));  // the texture's top-left texel at the quad's top-left
    EXPECT_TRUE(colorNear(pixelAt(26, 2), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(32, 2), kClear));
}

TEST_F(TextureAtlasTest, StreamedDrawsFollowChangedQuadsAndARecreatedContext)
{
    CCTextureAtlas* atlas = CCTextureAtlas::createWithTexture(m_texture, 2);
    atlas->insertQuad(quadAt(0, 0, 255), 0);
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    // Captures by reference, so the program assigned after the context is recreated is the one
    // used. The clear removes the previous draw, without which a moved quad would still show at
    // its old place.
    auto draw = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        program->use();
        program->setUniformsForBuiltins();
        atlas->drawQuads();
    };
    draw();
    EXPECT_TRUE(colorNear(pixelAt(6, 2), kWhite));
    // Starting from -1, a query that writes nothing cannot pass for an unbound buffer.
    GLint arrayBuffer = -1, elementBuffer = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
    EXPECT_EQ(arrayBuffer, 0);  // client-array drawing after it still reads memory
    EXPECT_EQ(elementBuffer, 0);

    // The next draw uploads the quads as they are now, not the copy of the last draw.
    atlas->updateQuad(quadAt(20, 0, 255), 0);
    draw();
    EXPECT_TRUE(colorNear(pixelAt(6, 2), kClear));
    EXPECT_TRUE(colorNear(pixelAt(26, 2), kWhite));

    // GL objects do not outlive their context. The atlas is not rebuilt here, so it has to draw
    // again from the quads it keeps in memory, still at x = 20.
    ASSERT_TRUE(recreateContextAndReload());
    resetGLState();
    program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    draw();
    EXPECT_TRUE(colorNear(pixelAt(26, 2), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(22, 6), kRed));
}
