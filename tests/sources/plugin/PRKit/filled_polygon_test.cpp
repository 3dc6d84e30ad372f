/*
 * Checks how PRFilledPolygon turns an outline and a texture into triangles, texture coordinates, a
 * blend function and pixels. The helpers build autoreleased outlines and a two-colour texture, and
 * the tests hand both to PRFilledPolygon::create, then read the vertex arrays back or draw with
 * visit(). Drawing tests lean on the state GLTest sets up: one point is one pixel, the frame is
 * transparent black and the draw counter starts at 0. Objects made during a test live until the
 * fixture drains the pool in TearDown.
 */
#include <gtest/gtest.h>

#include "CCDrawCounter.h"
#include "CCPointArray.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "GLTestContext.h"
#include "sources/plugin/PRKit/PRFilledPolygon.h"
#include "sources/plugin/PRKit/PRRatcliffTriangulator.h"

namespace {

// A texture that declares its pixels premultiplied, as picture files with alpha are.
class PremultipliedTexture : public CCTexture2D {
public:
    void markPremultiplied() { setHasPremultipliedAlpha(true); }
};

const ccColor4B kRed = {255, 0, 0, 255};
const ccColor4B kBlue = {0, 0, 255, 255};

// size x size pixels: the left half red, the right half blue.
CCTexture2D* halvesTexture(unsigned int size, CCTexture2D* texture = new CCTexture2D())
{
    // With size 4, columns 0 and 1 are red and columns 2 and 3 are blue in every row. The rows are
    // identical, so a vertical flip would not show in the pixels; only the coordinate tests notice
    // one.
    std::vector<unsigned char> pixels;
    for (unsigned int y = 0; y < size; ++y) {
        for (unsigned int x = 0; x < size; ++x) {
            const ccColor4B& c = x < size / 2 ? kRed : kBlue;
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    EXPECT_TRUE(texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, size, size,
                                      CCSize(static_cast<float>(size), static_cast<float>(size))));
    // The default argument runs anew at each call, so each call without a texture makes its own. A
    // texture passed in is autoreleased here too, and the caller must not release it as well.
    texture->autorelease();
    return texture;
}

CCPointArray* outline(std::initializer_list<CCPoint> points)
{
    // The number given to create is room to reserve, not a count of points: a three-point outline
    // ends up with three points, not six.
    CCPointArray* array = CCPointArray::create(static_cast<unsigned int>(points.size()));
    for (const CCPoint& p : points) array->addControlPoint(p);
    return array;
}

ccVertex2F coordinatesOfCorner(PRFilledPolygon* polygon, float x, float y)
{
    // A corner shared by two triangles is stored once per triangle; the first match is returned.
    // Exact float comparison works because the tests use small whole numbers that pass through
    // unchanged.
    for (int i = 0; i < polygon->getVertexCount(); ++i) {
        const ccVertex2F& p = polygon->getTrianglePoints()[i];
        if (p.x == x && p.y == y) return polygon->getTextureCoordinates()[i];
    }
    ADD_FAILURE() << "no corner at " << x << ", " << y;
    // ADD_FAILURE does not stop the test, so a value still has to come back for the caller to
    // compare.
    return vertex2(-1, -1);
}

class FilledPolygonTest : public GLTest {};

}  // namespace

TEST_F(FilledPolygonTest, TextureCoordinatesFollowPositionsInTexturePixelWidths)
{
    // With a 64-pixel texture the expected values follow u = x / 64 and v = 1 - y / 64. The apex
    // (32, 64) gives (0.5, 0) and the corner (64, 0) gives (1, 1).
    PRFilledPolygon* polygon = PRFilledPolygon::create(outline({{0, 0}, {64, 0}, {32, 64}}), halvesTexture(64));
    ASSERT_NE(polygon, nullptr);
    ASSERT_EQ(polygon->getVertexCount(), 3);
    EXPECT_EQ(polygon->getShaderProgram(), CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionTexture"));
    ccVertex2F apex = coordinatesOfCorner(polygon, 32, 64);
    EXPECT_FLOAT_EQ(apex.x, 0.5f);
    EXPECT_FLOAT_EQ(apex.y, 0.0f);
    ccVertex2F right = coordinatesOfCorner(polygon, 64, 0);
    EXPECT_FLOAT_EQ(right.x, 1.0f);
    EXPECT_FLOAT_EQ(right.y, 1.0f);

    // New points of a textured polygon get their coordinates at once, and so does setting the same texture again.
    polygon->setPoints(outline({{0, 0}, {128, 0}, {128, 128}, {0, 128}}));
    // Four points make two triangles of three corners each, so six vertices replace the earlier
    // three.
    ASSERT_EQ(polygon->getVertexCount(), 6);
    // Coordinates are not clamped to 0..1: 128 / 64 gives u = 2 and 1 - 128 / 64 gives v = -1.
    // Values beyond the range are what make the texture repeat.
    EXPECT_FLOAT_EQ(coordinatesOfCorner(polygon, 128, 128).x, 2.0f);
    EXPECT_FLOAT_EQ(coordinatesOfCorner(polygon, 128, 128).y, -1.0f);
    polygon->setTexture(polygon->getTexture());
    EXPECT_FLOAT_EQ(coordinatesOfCorner(polygon, 128, 0).x, 2.0f);
}

TEST_F(FilledPolygonTest, TextureRepeatsAcrossTheShape)
{
    // A 4-pixel texture over a 16-point square: four red-blue periods along x.
    PRFilledPolygon* polygon = PRFilledPolygon::create(outline({{0, 0}, {16, 0}, {16, 16}, {0, 16}}), halvesTexture(4));
    ASSERT_NE(polygon, nullptr);
    // The 16-point square now covers pixels 20 to 35 across and 30 to 45 up, so row 35 is well
    // inside it and column 37 lies just outside.
    polygon->setPosition(ccp(20, 30));
    polygon->visit();
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    for (int period = 0; period < 4; ++period) {
        SCOPED_TRACE(period);
        // Each period is four pixels wide: its first pixel samples a red column and its last a
        // blue one. For period 3 these are pixels 32 and 35. The comparison has no tolerance, so
        // blending between neighbouring texels would fail it.
        EXPECT_TRUE(colorNear(pixelAt(20 + 4 * period, 35), kRed));
        EXPECT_TRUE(colorNear(pixelAt(20 + 4 * period + 3, 35), kBlue));
    }
    EXPECT_TRUE(colorNear(pixelAt(37, 35), ccc4(0, 0, 0, 0))) << "nothing outside the polygon";

    GLint minFilter = 0, wrapS = 0, wrapT = 0;
    // This binds straight through GL, past the engine's state cache. The next test is not
    // affected, because SetUp invalidates that cache.
    glBindTexture(GL_TEXTURE_2D, polygon->getTexture()->getName());
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    EXPECT_EQ(minFilter, GL_NEAREST);
    EXPECT_EQ(wrapS, GL_REPEAT);
    EXPECT_EQ(wrapT, GL_REPEAT);
}

TEST_F(FilledPolygonTest, BlendFunctionFollowsTheTexturesAlpha)
{
    PRFilledPolygon* polygon = PRFilledPolygon::create(outline({{0, 0}, {8, 0}, {0, 8}}), halvesTexture(8));
    ASSERT_NE(polygon, nullptr);
    // Colours not yet multiplied by alpha need GL_SRC_ALPHA as the source factor. Premultiplied
    // ones need GL_ONE, or alpha would be applied twice and the edges would darken.
    EXPECT_EQ(polygon->getBlendFunc().src, static_cast<GLenum>(GL_SRC_ALPHA));
    EXPECT_EQ(polygon->getBlendFunc().dst, static_cast<GLenum>(GL_ONE_MINUS_SRC_ALPHA));
    PremultipliedTexture* premultiplied = new PremultipliedTexture();
    halvesTexture(8, premultiplied);
    // The flag is set after the pixels are loaded and before the polygon receives the texture, so
    // setTexture already sees it when the blend function is chosen.
    premultiplied->markPremultiplied();
    polygon->setTexture(premultiplied);
    EXPECT_EQ(polygon->getBlendFunc().src, static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(polygon->getBlendFunc().dst, static_cast<GLenum>(GL_ONE_MINUS_SRC_ALPHA));
}

TEST_F(FilledPolygonTest, NoTrianglesDrawNothing)
{
    // Each case reaches zero triangles by another route: a triangulator that returns no array, an
    // outline too short for a triangle, and no outline at all.
    struct Case {
        const char* name;
        CCPointArray* points;
        PRTriangulator* triangulator;
    } cases[] = {
        {"base triangulator", outline({{0, 0}, {50, 0}, {0, 50}}), PRTriangulator::create()},
        {"two points", outline({{0, 0}, {50, 0}}), PRRatcliffTriangulator::create()},
        {"no points", nullptr, PRRatcliffTriangulator::create()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PRFilledPolygon* polygon = PRFilledPolygon::create(c.points, halvesTexture(4), c.triangulator);
        ASSERT_NE(polygon, nullptr);
        EXPECT_EQ(polygon->getVertexCount(), 0);
        polygon->visit();
        // The counter is not reset between cases, so it must stay at 0 through the whole loop.
        EXPECT_EQ(g_uNumberOfDraws, 0u);
    }
    PRFilledPolygon* withoutTriangulator =
        PRFilledPolygon::create(outline({{0, 0}, {50, 0}, {0, 50}}), halvesTexture(4));
    // Three vertices without a triangulator argument show that create supplies a working one. That
    // makes the later zero the effect of setTriangulator(nullptr).
    ASSERT_EQ(withoutTriangulator->getVertexCount(), 3);
    withoutTriangulator->setTriangulator(nullptr);
    // The outline is the same as before, so a count of 0 also shows that the old three vertices
    // are dropped rather than kept.
    withoutTriangulator->setPoints(outline({{0, 0}, {50, 0}, {0, 50}}));
    EXPECT_EQ(withoutTriangulator->getVertexCount(), 0);
}
