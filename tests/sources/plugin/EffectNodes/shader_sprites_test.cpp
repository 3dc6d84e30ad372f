/*
 * Draws sprites that use their own shader programs and compares pixels read back with colours
 * worked out by hand: a hue shift, a glow, normal mapped lighting and laser beams. The program
 * wrapper is tested directly as well, for unknown uniforms, a missing shader file and a rebuild
 * after the graphics context is lost. Most objects come from create and belong to the autorelease
 * pool; a test takes ownership only where it retains a sprite or makes one with new. Pixel
 * positions are in window coordinates with y upwards.
 */
#include <gtest/gtest.h>

#include "CCNotificationCenter.h"
#include "CCRenderTexture.h"
#include "EffectNodesTestSupport.h"
#include "TestSupport.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"
#include "sources/plugin/EffectNodes/CcolorAdjustSprite.h"
#include "sources/plugin/EffectNodes/CghostSprite.h"
#include "sources/plugin/EffectNodes/ChalfLaser.h"
#include "sources/plugin/EffectNodes/Claser.h"
#include "sources/plugin/EffectNodes/CnormalMappedSprite.h"

using namespace ens;

namespace {

class ShaderSpritesTest : public EffectNodesTest {};

TEST_F(ShaderSpritesTest, ColourAdjustTurnsTheHue)
{
    const std::string red = solidPicture("red.png", 16, 16, ccc4(255, 0, 0, 255));
    // Hue is a fraction of a full turn, so 1/3 takes red to green and 2/3 to blue. Pure red has
    // lightness 0.5: without saturation that is the grey 128, and 0.5 more lightness makes white.
    struct Case {
        float dH, dS, dL;
        ccColor4B expected;
    } cases[] = {
        {0, 0, 0, ccc4(255, 0, 0, 255)},
        {1.0f / 3, 0, 0, ccc4(0, 255, 0, 255)},
        {2.0f / 3, 0, 0, ccc4(0, 0, 255, 255)},
        {0, -1, 0, ccc4(128, 128, 128, 255)},
        {0, 0, 0.5f, ccc4(255, 255, 255, 255)},
    };
    for (const Case& c : cases) {
        resetGLState();
        CcolorAdjustSprite* sprite = CcolorAdjustSprite::create(red.c_str());
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(CCPoint(50, 50));
        sprite->setDH(c.dH);
        sprite->setDS(c.dS);
        sprite->setDL(c.dL);
        sprite->visit();
        EXPECT_TRUE(colorNear(pixelAt(50, 50), c.expected, 3)) << c.dH << " " << c.dS << " " << c.dL;
        // The sprite covers 42 to 58, so nothing may be drawn here.
        EXPECT_TRUE(colorNear(pixelAt(70, 70), ccc4(0, 0, 0, 0)));
    }
}

TEST_F(ShaderSpritesTest, UniformsNeverAttachedAreIgnoredAndReportedOnce)
{
    CGLProgramWithUnifos* program =
        CGLProgramWithUnifos::create(nullptr, "res/plg/en/s/colorAdjust.fsh", {"u_dH", "u_dS", "u_dL"});
    ASSERT_NE(program, nullptr);
    // A uniform named in the list passed to create has a real location; a name that was not listed
    // answers -1.
    EXPECT_GE(program->getUniform("u_dH"), 0);
    // Uniform values go to the program in use, so it must be bound before any value is passed.
    program->use();
    // Capturing starts after the program is built, so only messages about the misspelt name are
    // counted.
    LogCapture log;
    // A typo must not land on whatever uniform has location 0.
    program->passUnifoValue1f("u_dh", 0.5f);
    program->passUnifoValue1f("u_dh", 0.5f);
    EXPECT_EQ(program->getUniform("u_dh"), -1);
    // Two attempts to set the value and one lookup leave a single message, so a typo in code that
    // runs each frame cannot flood the log.
    EXPECT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(CGLProgramWithUnifos::create(nullptr, "res/plg/en/s/none.fsh", {}), nullptr);
}

TEST_F(ShaderSpritesTest, ProgramsAreBuiltAgainAfterTheContextIsRecreated)
{
    CcolorAdjustSprite* sprite =
        CcolorAdjustSprite::create(solidPicture("red-again.png", 16, 16, ccc4(255, 0, 0, 255)).c_str());
    ASSERT_NE(sprite, nullptr);
    // The extra reference keeps the sprite alive while the context is rebuilt, whatever happens to
    // the autorelease pool; the release at the end balances it.
    sprite->retain();
    sprite->setPosition(CCPoint(50, 50));
    sprite->setDH(1.0f / 3);
    // Programs are lost with the old context. The notification has to come after the new context
    // exists, because a program can only be built in a current one.
    ASSERT_TRUE(recreateContextAndReload());
    CCNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_foreground");
    resetGLState();
    sprite->visit();
    // Green proves that both the shader and its uniform value are back: a sprite drawn without the
    // hue shift would be red.
    EXPECT_TRUE(colorNear(pixelAt(50, 50), ccc4(0, 255, 0, 255), 3));
    sprite->release();
}

TEST_F(ShaderSpritesTest, MissingPictureFailsInit)
{
    // A picture that cannot be loaded must make create return null, not a sprite without a
    // texture.
    EXPECT_EQ(CcolorAdjustSprite::create("no/such.png"), nullptr);
    EXPECT_EQ(CghostSprite::create("no/such.png"), nullptr);
    EXPECT_EQ(CnormalMappedSprite::create("no/such.png", "no/normal.png"), nullptr);
}

TEST_F(ShaderSpritesTest, GhostIsThreeRadiiLargerOnEverySideAndGlowsAroundItsPicture)
{
    CghostSprite* big = CghostSprite::create(solidPicture("wide.png", 100, 50, ccc4(255, 255, 255, 255)).c_str());
    ASSERT_NE(big, nullptr);
    // The margin is 48 on each side, three times a radius of 16: 100 + 96 = 196 and 50 + 96 = 146.
    EXPECT_FLOAT_EQ(big->getContentSize().width, 196);
    EXPECT_FLOAT_EQ(big->getContentSize().height, 146);

    // Top half red, bottom half blue: the glow must not turn the picture upside down.
    const std::string split = picture("split.png", 20, 20, [](int, int y) {
        return y < 10 ? ccc4(255, 0, 0, 255) : ccc4(0, 0, 255, 255);
    });
    CghostSprite* ghost = CghostSprite::create(split.c_str());
    ASSERT_NE(ghost, nullptr);
    ghost->setPosition(CCPoint(128, 128));
    ghost->visit();
    // The picture covers 118 to 138. Its rows count from the top and pixels from the bottom, so y
    // = 133 lies in the red upper half.
    EXPECT_TRUE(colorNear(pixelAt(128, 133), ccc4(255, 0, 0, 255), 8));
    EXPECT_TRUE(colorNear(pixelAt(128, 123), ccc4(0, 0, 255, 255), 8));
    // A halo just outside the picture, nothing three radii away.
    EXPECT_GT(pixelAt(128, 142).a, 10);
    // The halo above the picture takes its colour from the red half, the nearer one.
    EXPECT_GT(pixelAt(128, 142).r, pixelAt(128, 142).b);
    // The ghost reaches 10 + 48 = 58 from its centre, so 60 is just outside it.
    EXPECT_LT(pixelAt(128 + 60, 128).a, 3);
}

TEST_F(ShaderSpritesTest, GhostRefusesDownSamplesOutsideTheUnitInterval)
{
    const std::string file = solidPicture("small.png", 8, 8, ccc4(255, 255, 255, 255));
    for (float bad : {0.0f, -0.5f, 1.5f}) {
        CCSprite* reference = CCSprite::create(file.c_str());
        // Made with new so that init can be called with a bad value and its refusal seen; the
        // failed object belongs to the test, which deletes it.
        CghostSprite* ghost = new CghostSprite();
        EXPECT_FALSE(ghost->init(reference, 4, bad)) << bad;
        delete ghost;
    }
    CghostSprite* ghost = CghostSprite::create(file.c_str());
    ASSERT_NE(ghost, nullptr);
    // Valid values are above 0 and up to 1. A refused one leaves the current 0.5 in place.
    EXPECT_FALSE(ghost->setDownSample(0));
    EXPECT_FLOAT_EQ(ghost->getDownSample(), 0.5f);
    EXPECT_TRUE(ghost->setDownSample(1));
    EXPECT_FLOAT_EQ(ghost->getDownSample(), 1);
    ghost->setPosition(CCPoint(128, 128));
    ghost->visit();
    // The picture must still be drawn in full after the sampling has been changed on a finished
    // ghost.
    EXPECT_TRUE(colorNear(pixelAt(128, 128), ccc4(255, 255, 255, 255), 4));
}

TEST_F(ShaderSpritesTest, NormalMappedSpriteIsLitFromTheLightsSide)
{
    const std::string grey = solidPicture("grey.png", 64, 64, ccc4(200, 200, 200, 255));
    // Normals lean to the right on the right half and to the left on the left half.
    const std::string normals = picture("normals.png", 64, 64, [](int x, int) {
        // With the usual mapping of 0..255 to -1..1, 38 is about -0.7 and 218 about 0.7, so both
        // halves lean 45 degrees, in opposite directions.
        return x < 32 ? ccc4(38, 128, 218, 255) : ccc4(218, 128, 218, 255);
    });
    CnormalMappedSprite* sprite = CnormalMappedSprite::create(grey.c_str(), normals.c_str());
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(CCPoint(128, 128));
    normalMapped::ClightSprite* light = sprite->getLightSprite();
    ASSERT_NE(light, nullptr);
    light->setPosition(CCPoint(250, 128));
    light->setZ(30);
    // Without ambient light, brightness comes from the light sprite alone and the two halves
    // differ clearly. The material is changed in place through the returned reference.
    sprite->getMaterial().m_ambient = ccc4f(0, 0, 0, 1);
    sprite->visit();
    // Both pixels are 18 from the middle, one in each half; the light stands to the right at the
    // same height.
    const ccColor4B left = pixelAt(110, 128), right = pixelAt(146, 128);
    EXPECT_GT(right.r, left.r + 40);
    EXPECT_EQ(right.a, 255);

    // Null is ignored and the previous light stays, so the sprite is never left without one.
    sprite->setLightSprite(nullptr);
    EXPECT_EQ(sprite->getLightSprite(), light);
}

TEST_F(ShaderSpritesTest, HalfLaserRunsFromStartToEnd)
{
    // Rotation is clockwise in degrees, as in cocos2d-x: a beam pointing up is at 270 and one
    // pointing down at 90.
    struct Case {
        CCPoint start, end;
        float rotation;
    } cases[] = {
        {{0, 0}, {0, 100}, 270},
        {{0, 0}, {100, 0}, 0},
        {{0, 0}, {0, -100}, 90},
        {{10, 10}, {-90, 10}, 180},
    };
    for (const Case& c : cases) {
        ChalfLaser* half = ChalfLaser::create();
        ASSERT_NE(half, nullptr);
        half->setStart(c.start);
        half->setEnd(c.end);
        EXPECT_NEAR(half->getRotation(), c.rotation, 1e-3);
        EXPECT_TRUE(half->getPosition().fuzzyEquals((c.start + c.end) * 0.5f, 1e-4f));
        // The beam reaches its length by horizontal scaling. The ends are 100 apart in every case,
        // so width times scale must be 100.
        EXPECT_NEAR(half->getContentSize().width * half->getScaleX(), 100, 1e-3);
    }
}

TEST_F(ShaderSpritesTest, LaserHalvesFollowItAndLightTheAxis)
{
    Claser* laser = Claser::create();
    ASSERT_NE(laser, nullptr);
    laser->setStart(CCPoint(20, 128));
    laser->setEnd(CCPoint(236, 128));
    // Setting the ends on the laser must reach all four parts: each sits at the midpoint, (20 +
    // 236) / 2 = 128, as a child of the laser.
    for (ChalfLaser* half : {laser->m_halfLaser1, laser->m_halfLaser2, laser->m_slimHalfLaser1,
                             laser->m_slimHalfLaser2}) {
        EXPECT_TRUE(half->getPosition().fuzzyEquals(CCPoint(128, 128), 1e-4f));
        EXPECT_EQ(half->getParent(), laser);
    }
    EXPECT_FLOAT_EQ(laser->m_halfLaser2->m_PorN, -1);
    EXPECT_FLOAT_EQ(laser->m_slimHalfLaser1->getScaleY(), 0.4f);
    // GL_ONE as destination factor adds the slim beam to what is already drawn instead of covering
    // it.
    EXPECT_EQ(laser->m_slimHalfLaser1->getBlendFunc().dst, static_cast<GLenum>(GL_ONE));
    laser->visit();
    // Two neighbouring rows are summed, so neither has to be bright enough alone.
    EXPECT_GT(pixelAt(128, 128).r + pixelAt(128, 129).r, 40);
    EXPECT_TRUE(colorNear(pixelAt(128, 200), ccc4(0, 0, 0, 0)));
    // The beam starts at x = 20, so nothing may show before it.
    EXPECT_TRUE(colorNear(pixelAt(5, 128), ccc4(0, 0, 0, 0)));
}

}  // namespace
