#include <GLES2/gl2.h>

#include "CCClippingNode.h"
#include "CCGLProgram.h"
#include "CCLayerColor.h"
#include "CCShaderCache.h"
#include "GLTestContext.h"
#include "TestSupport.h"
#include "ccGLStateCache.h"
#include "utils/GlUtils.h"
#include "utils/NodeUtils.h"

namespace {

class GlUtilsDrawTest : public GLTest {
protected:
    // A triangle from the text forms of the position and colour attributes, drawn with the per-vertex colour program.
    static void drawTextTriangle(const char* points, const char* colors)
    {
        CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor);
        program->use();
        program->setUniformsForBuiltins();
        GlUtils::vertexAttribPosition(2, GL_FLOAT, false, 0, points);
        GlUtils::vertexAttribColor(4, GL_FLOAT, false, 0, colors);
        GlUtils::enableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color);
        GlUtils::drawArrays(GL_TRIANGLES, 0, 3);
    }
};

}  // namespace

TEST_F(GlUtilsDrawTest, TextAttributesReplaceTheirArrays)
{
    // Each call replaces the array kept for its index; the replaced one is freed (the leak checker sees any that is
    // not), and the draw reads the new one.
    drawTextTriangle("0,0|64,0|0,64", "1,0,0,1|1,0,0,1|1,0,0,1");
    EXPECT_TRUE(colorNear(pixelAt(10, 10), ccc4(255, 0, 0, 255)));
    drawTextTriangle("128,128|192,128|128,192", "0,1,0,1|0,1,0,1|0,1,0,1");
    EXPECT_TRUE(colorNear(pixelAt(138, 138), ccc4(0, 255, 0, 255)));
    // An empty text keeps the last array: the same green triangle again.
    GlUtils::vertexAttribPosition(2, GL_FLOAT, false, 0, "");
    GlUtils::drawArrays(GL_TRIANGLES, 0, 3);
    EXPECT_TRUE(colorNear(pixelAt(10, 10), ccc4(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(138, 138), ccc4(0, 255, 0, 255)));
}

TEST_F(GlUtilsDrawTest, DrawsReadNoFurtherThanTheTextArrays)
{
    drawTextTriangle("0,0|64,0|0,64", "1,0,0,1|1,0,0,1|1,0,0,1");
    const struct {
        int first;
        int count;
    } refused[] = {{0, 1000000}, {2, 3}, {-1, 3}, {0, -1}};
    for (const auto& r : refused) {
        LogCapture log;
        GlUtils::drawArrays(GL_TRIANGLES, r.first, r.count);
        EXPECT_TRUE(log.contains("drawArrays of vertices")) << r.first << " " << r.count;
    }
    // A stride of two points halves what the same text holds.
    GlUtils::vertexAttribPosition(2, GL_FLOAT, false, 16, "0,0|9,9|64,0|9,9|0,64|9,9");
    LogCapture log;
    GlUtils::drawArrays(GL_TRIANGLES, 0, 3);
    EXPECT_FALSE(log.contains("drawArrays of vertices"));
    GlUtils::drawArrays(GL_TRIANGLES, 0, 4);
    EXPECT_TRUE(log.contains("drawArrays of vertices 0 to 3"));
}

TEST_F(GlUtilsDrawTest, PolygonsDrawOnlyThePointsGiven)
{
    const std::vector<CCPoint> square = {ccp(10, 10), ccp(50, 10), ccp(50, 50), ccp(10, 50)};
    GlUtils::drawSolidPoly(square, 1000, ccc4f(0, 0, 1, 1));
    EXPECT_TRUE(colorNear(pixelAt(30, 30), ccc4(0, 0, 255, 255)));
    GlUtils::drawSolidPoly(square, 3, ccc4f(1, 0, 0, 1));
    EXPECT_TRUE(colorNear(pixelAt(45, 15), ccc4(255, 0, 0, 255))) << "the first three points";
    EXPECT_TRUE(colorNear(pixelAt(15, 45), ccc4(0, 0, 255, 255)));
}

TEST_F(GlUtilsDrawTest, RoundClippingShowsTheDiscOnly)
{
    CCClippingNode* clip = NodeUtils::createClippingRound(40, ccp(128, 128));
    clip->addChild(CCLayerColor::create(ccc4(255, 255, 0, 255), 256, 256));
    clip->visit();
    EXPECT_TRUE(colorNear(pixelAt(128, 128), ccc4(255, 255, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(128 + 36, 128), ccc4(255, 255, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(128 + 44, 128), ccc4(0, 0, 0, 0)));
    EXPECT_TRUE(colorNear(pixelAt(128 + 30, 128 + 30), ccc4(0, 0, 0, 0))) << "outside the circle, inside its box";
}
