/*
 * Tests three water effects: a sprite whose mesh is displaced by expanding ripples, a grid that
 * spreads waves from vertex to vertex, and a one-dimensional wave drawn as a band. The tests call
 * update themselves with chosen steps instead of letting the director run, so positions and times
 * can be predicted. Ripple time is given in seconds, while the grid moves on by one step per
 * update whatever time it is given. Drawing is checked through the number of draw calls and pixels
 * read from the window.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "CCDirector.h"
#include "CCDrawCounter.h"
#include "CCEGLView.h"
#include "CCGLProgram.h"
#include "CCNotificationCenter.h"
#include "EffectTestSupport.h"
#include "TestSupport.h"
#include "sources/effect/QVRippleGrid3D.h"
#include "sources/effect/QVSpriteRipple.h"
#include "sources/effect/QVWave1D.h"

namespace {

// A 1024 x 768 window, as the ripples' mirror edges are the window's.
class WaterEffectTest : public EffectTest {
protected:
    int viewWidth() const override { return 1024; }
    int viewHeight() const override { return 768; }
    void SetUp() override
    {
        EffectTest::SetUp();
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
        resetGLState();
    }
    void TearDown() override
    {
        CCDirector::purgeSharedDirector();
        EffectTest::TearDown();
    }
    // Frames of 1/60 s until the predicate holds; the seconds that took, or -1 after `limit` seconds.
    template <class Predicate>
    float secondsUntil(QVSpriteRipple* ripple, Predicate done, float limit = 6)
    {
        // The time is counted from the start of this call, not from the ripple's birth, so a test
        // that calls it several times has to add up the results.
        for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
            ripple->update(1 / 60.0f);
            if (done()) return frame / 60.0f;
        }
        return -1;
    }
    std::string pictureFile() const { return testDataPath("effect/quadrants.png"); }
};

// Finds a mirrored ripple, one not marked as parent, by its exact centre; mirroring whole numbers
// leaves no rounding error. The pointer belongs to the sprite's list and is good only while that
// ripple is in it.
const rippleData* childAt(QVSpriteRipple* ripple, float x, float y)
{
    for (const auto& r : ripple->getRippleList()) {
        if (!r->parent && r->center.x == x && r->center.y == y) return r.get();
    }
    return nullptr;
}

}  // namespace

TEST_F(WaterEffectTest, RippleMeshCoversThePictureAndStillWaterShowsItUnchanged)
{
    QVSpriteRipple* ripple = QVSpriteRipple::createWithFile(pictureFile().c_str());
    ASSERT_NE(ripple, nullptr);
    EXPECT_EQ(ripple->getVerticesPrStrip(), 202);
    // 60 strips of 202 vertices are 12120, so the last vertex has index 12119 and sits at the
    // picture's top-right corner, (16, 16).
    EXPECT_EQ(ripple->getBuffSize(), 12120);
    // The edge value is 1 for vertices on the picture's border and 0 for inner ones. Index 202 + 3
    // skips the first strip, which lies on the border as a whole.
    EXPECT_EQ(ripple->getEdgeVertice()[0], 1.0f);
    EXPECT_EQ(ripple->getEdgeVertice()[202 + 3], 0.0f) << "second strip, an inner column";
    const ccVertex2F last = ripple->getVertice()[12119];
    EXPECT_FLOAT_EQ(last.x, 16);
    EXPECT_FLOAT_EQ(last.y, 16);

    // The 16-point picture grows to 128 pixels from the window's corner, so its quadrants meet at
    // 64 and the two points below lie well inside opposite ones.
    ripple->setScale(8);
    ripple->setAnchorPoint(CCPointZero);
    ripple->visit();
    EXPECT_EQ(g_uNumberOfDraws, 60u) << "one call per strip";
    EXPECT_TRUE(colorNear(pixelAt(20, 20), ccc4(0, 0, 255, 255), 1)) << "bottom-left quadrant of the picture";
    EXPECT_TRUE(colorNear(pixelAt(100, 100), ccc4(0, 255, 0, 255), 1)) << "top-right";

    // New counts wait for the next tessellation; drawing keeps the arrays it has.
    ripple->setQuadCountY(200);
    ripple->setVerticesPrStrip(900);
    resetGLState();
    ripple->visit();
    EXPECT_EQ(g_uNumberOfDraws, 60u);
    EXPECT_TRUE(colorNear(pixelAt(100, 100), ccc4(0, 255, 0, 255), 1));
}

TEST_F(WaterEffectTest, RipplesBounceOffTheNearWindowEdgesAndEndAfterTheirLifespan)
{
    QVSpriteRipple* ripple = QVSpriteRipple::createWithFile(pictureFile().c_str());
    ASSERT_NE(ripple, nullptr);
    // With a growth of 100 points a second the left edge, 100 away, is reached after 1 s and the
    // bottom, 300 away, after 3 s. The top is 468 away and the right edge 924, too far for a
    // ripple that ends after 4 s.
    ripple->addRipple(ccp(100, 300), RIPPLE_TYPE_WATER, 1.5f);
    const float left = secondsUntil(ripple, [&] { return childAt(ripple, -100, 300) != nullptr; });
    EXPECT_NEAR(left, 1.0f, 0.05f) << "the radius grows by 100 points a second";
    const rippleData* mirrored = childAt(ripple, -100, 300);
    ASSERT_NE(mirrored, nullptr);
    EXPECT_EQ(mirrored->strength, 3.0f);
    // The same centre in units of the picture's 16-point width: -6.25.
    EXPECT_FLOAT_EQ(mirrored->centerCoordinate.x, -100 / 16.0f);

    const float bottom = secondsUntil(ripple, [&] { return childAt(ripple, 100, -300) != nullptr; });
    // `bottom` was counted from the moment the left child appeared, hence the sum.
    EXPECT_NEAR(left + bottom, 3.0f, 0.05f);
    const float gone = secondsUntil(ripple, [&] { return ripple->getRippleList().empty(); });
    EXPECT_NEAR(left + bottom + gone, 4.0f, 0.05f) << "no top or right child ever, and all end with the parent";
}

TEST_F(WaterEffectTest, RippleProgramComesBackAfterAContextLoss)
{
    QVSpriteRipple* ripple = QVSpriteRipple::createWithFile(pictureFile().c_str());
    ASSERT_NE(ripple, nullptr);
    ripple->retain();
    ripple->setScale(8);
    ripple->setAnchorPoint(CCPointZero);
    ripple->addRipple(ccp(8, 8), RIPPLE_TYPE_WATER, 1);
    ripple->update(0.05f);
    ripple->visit();
    const std::vector<uint8_t> before = readPixels(0, 0, 128, 128);
    ASSERT_TRUE(recreateContextAndReload());
    CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
    // Posted by hand, as no app life cycle sends it in a test; the sprite has to restore its
    // program before the next visit.
    CCNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_foreground");
    resetGLState();
    ripple->visit();
    // No update ran in between, so the ripple is at the same age and the pixels must match
    // exactly.
    EXPECT_EQ(readPixels(0, 0, 128, 128), before);
    ripple->release();
}

TEST_F(WaterEffectTest, RippleCountIsCapped)
{
    QVSpriteRipple* ripple = QVSpriteRipple::createWithFile(pictureFile().c_str());
    ASSERT_NE(ripple, nullptr);
    // 310 requests leave 299 ripples; those beyond the cap are dropped without an error.
    for (int i = 0; i < 310; ++i) ripple->addRipple(ccp(500, 400), RIPPLE_TYPE_RUBBER, 1);
    EXPECT_EQ(ripple->getRippleList().size(), 299u);
    ripple->update(1.5f);  // every ripple would now mirror at the left edge
    // The cap holds for mirrored children too, not just for addRipple.
    EXPECT_EQ(ripple->getRippleList().size(), 299u);
    ripple->visit();
}

TEST_F(WaterEffectTest, ARippleDisplacesThePicture)
{
    // Stripes four texels wide: even a small sideways shift of the texture coordinates changes
    // pixels, which large areas of one colour would hide.
    const Picture stripes = Picture::make(64, 64, [](int x, int) {
        return x % 8 < 4 ? ccc4(255, 255, 255, 255) : ccc4(0, 0, 0, 255);
    });
    CCTexture2D* texture = newTexture(stripes);
    QVSpriteRipple* ripple = QVSpriteRipple::createWithFile(pictureFile().c_str());
    ripple->setTexture(texture);
    ripple->setScale(4);
    ripple->setAnchorPoint(CCPointZero);
    ripple->visit();
    // Taken before any ripple exists, with the same texture and scale, so the ripple is the only
    // difference between the two pictures.
    const std::vector<uint8_t> still = readPixels(0, 0, 256, 256);
    ripple->addRipple(ccp(32, 32), RIPPLE_TYPE_WATER, 1);
    for (int i = 0; i < 30; ++i) ripple->update(1 / 60.0f);
    resetGLState();
    ripple->visit();
    const std::vector<uint8_t> moving = readPixels(0, 0, 256, 256);
    EXPECT_NE(moving, still);
    texture->release();
}

TEST_F(WaterEffectTest, MissingRippleShadersOrPictureGiveNull)
{
    EXPECT_EQ(QVSpriteRipple::createWithFile("no/such.png"), nullptr);
    // Without this path the shader files cannot be found, while the picture still can, so the null
    // below comes from the shaders alone.
    CCFileUtils::sharedFileUtils()->removeSearchPath(QV_SOURCE_DIR);
    LogCapture log;
    EXPECT_EQ(QVSpriteRipple::createWithFile(pictureFile().c_str()), nullptr);
    EXPECT_TRUE(log.contains("QVSpriteRipple.vsh")) << log.joined();
}

TEST_F(WaterEffectTest, StonesLandOnlyInsideTheGridsInnerVertices)
{
    // 19 cells have 20 vertices a side, numbered 0 to 19. The four stones below aim at the outer
    // ones, which must stay still.
    QVRippleGrid3D* grid = QVRippleGrid3D::create(ccg(19, 19));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columns(), 20);
    struct Outside {
        int x, y;
    };
    for (Outside o : {Outside{0, 5}, Outside{19, 5}, Outside{5, 0}, Outside{5, 19}}) grid->dropStone(o.x, o.y, 3, 1);
    grid->update(0);
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 20; ++j) ASSERT_EQ(grid->vertex(ccg(i, j)).z, 0) << "a flat grid stays flat";
    }
    // The vertices are read without another update: a stone shows in the grid at once.
    grid->dropStone(10, 10, 3, 2);
    int sunk = 0;
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 20; ++j) {
            const float z = grid->vertex(ccg(i, j)).z;
            if (z != 0) {
                ++sunk;
                EXPECT_EQ(z, -2);
                EXPECT_LT((i - 10) * (i - 10) + (j - 10) * (j - 10), 4);
            }
        }
    }
    // Squared distances below 4 are 0, 1 and 2: the centre, its four direct neighbours and its
    // four diagonal ones.
    EXPECT_EQ(sunk, 9);
}

TEST_F(WaterEffectTest, GridWavesSpreadSmoothlyFromFrameToFrame)
{
    QVRippleGrid3D* grid = QVRippleGrid3D::create(ccg(30, 30));
    ASSERT_NE(grid, nullptr);
    grid->retain();
    grid->dropStone(15, 15, 2, 8);
    float ring[12];
    // The loop variable is a reference, so each step stores the height at vertex (19, 15), four
    // columns from the stone.
    for (float& z : ring) {
        grid->update(0);
        z = grid->vertex(ccg(19, 15)).z;
    }
    EXPECT_EQ(ring[0], 0) << "four vertices away, the first step cannot reach it";
    EXPECT_NE(ring[3], 0) << "it arrives within a few steps";
    int signChanges = 0;
    // Eight pairs of successive heights are compared. A picture flipping every frame could change
    // in all eight, a wave that rises and falls over several frames changes less often.
    for (int i = 4; i < 12; ++i) signChanges += (ring[i] > 0) != (ring[i - 1] > 0);
    EXPECT_LT(signChanges, 6) << "a wave, not a picture that alternates with a flat one every frame";
    EXPECT_EQ(grid->vertex(ccg(0, 15)).z, 0) << "the border stays";
    grid->release();  // after an odd number of steps too, each buffer is freed once
    // The first grid was freed after twelve steps, an even number; this one is freed after a
    // single step.
    QVRippleGrid3D* odd = QVRippleGrid3D::create(ccg(4, 4));
    odd->retain();
    odd->update(0);
    odd->release();
}

TEST_F(WaterEffectTest, WaveNeedsTwoPointsAndSplashesClampToItsEnds)
{
    // The spacing is the width over the gaps between points: 100 / 10 = 10 for 11 points. A single
    // point has no gap to divide by.
    EXPECT_EQ(QVWave1D::create(CCRect(0, 0, 100, 50), 1, 0.99f, 0.5f), nullptr);
    EXPECT_EQ(QVWave1D::create(CCRect(0, 0, 100, 50), 0, 0.99f, 0.5f), nullptr);
    QVWave1D* wave = QVWave1D::create(CCRect(0, 0, 100, 50), 11, 0.99f, 0.5f);
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->dx(), 10);
    // A fixed seed makes the random kicks repeatable, so none of them turns out as 0 in one run
    // and not in another.
    std::srand(7);
    wave->makeSplashAt(-5);
    wave->makeSplashAt(1000);
    // 54 / 10 gives point 5, while -5 and 1000 lie outside the bounds and go to points 0 and 10.
    wave->makeSplashAt(54);
    for (int i = 0; i < 11; ++i) {
        const bool kicked = i == 0 || i == 10 || i == 5;
        EXPECT_EQ(wave->current[static_cast<size_t>(i)] != 0, kicked) << i;
        EXPECT_LE(std::fabs(wave->current[static_cast<size_t>(i)]), 20.0f);
    }

    // One diffusion step against its formula.
    wave->current = {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    // A point becomes half its own value plus half the mean of its neighbours, times 0.99; an end
    // stands in for its missing neighbour. Point 0 has the mean (4 + 0) / 2 = 2 and becomes 2.97.
    // Point 1 must still see the old 4 to its left, so the new values cannot be written over the
    // old ones while they are read.
    wave->diffuse();
    EXPECT_FLOAT_EQ(wave->current[0], (4 * 0.5f + 2 * 0.5f) * 0.99f);
    EXPECT_FLOAT_EQ(wave->current[1], (0 + 2 * 0.5f) * 0.99f);
    EXPECT_FLOAT_EQ(wave->current[10], (2 * 0.5f + 1 * 0.5f) * 0.99f);
}

TEST_F(WaterEffectTest, StillWaveDrawsAFlatBandOfItsBoundsHeight)
{
    // The band covers x from 100 to 300 and y from 50 to 130. The samples at y = 125 and 135 lie
    // on either side of its upper edge, and x = 90 is left of it.
    QVWave1D* wave = QVWave1D::create(CCRect(100, 50, 200, 80), 21, 0.99f, 0.5f);
    ASSERT_NE(wave, nullptr);
    wave->visit();
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    for (int x : {110, 200, 290}) {
        EXPECT_GT(pixelAt(x, 125).a, 100) << x;
        EXPECT_EQ(pixelAt(x, 135).a, 0) << x;
    }
    EXPECT_EQ(pixelAt(90, 100).a, 0);
    EXPECT_TRUE(colorNear(pixelAt(200, 100), ccc4(38, 69, 76, 153), 2));
}
