/*
 * Tests particle systems in four groups: emission and motion, loading from property lists,
 * decoding of embedded images, and drawing. The emission tests step update() by hand with fixed
 * frame times and read the live count or the particle positions. The drawing tests run one update
 * to give birth to a particle, then visit the system or its parent and read pixels back. Textures
 * live in a shared cache and new objects in a shared autorelease pool, so several tests end by
 * emptying one of them.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "CCAutoreleasePool.h"
#include "CCEmbeddedImage.h"
#include "CCParticleSystemQuad.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "GLTestContext.h"
#include "TestSupport.h"

namespace {

// An emitter set up in code: white, 8 points, no motion.
CCParticleSystemQuad* emitter(float rate, float life, unsigned int total, float duration)
{
    // The total has to lie between 1 and kCCParticleSystemMaxParticles. Outside that range the
    // factory returns null, and the setters below would be called on it.
    CCParticleSystemQuad* system = CCParticleSystemQuad::createWithTotalParticles(total);
    system->setEmissionRate(rate);
    system->setLife(life);
    system->setDuration(duration);
    system->setStartSize(8);
    // This constant is a marker, not a size: the particle keeps its start size for its whole life.
    system->setEndSize(kCCParticleStartSizeEqualToEndSize);
    system->setStartColor(ccc4f(1, 1, 1, 1));
    system->setEndColor(ccc4f(1, 1, 1, 1));
    return system;
}

// Emitters draw nothing here, but their program comes from the stock programs, which need a GL context.
class ParticleEmission : public GLTest {};

// The pairs in countAfterFrames have to be in rising frame order, because the test steps one
// system forward and cannot go back to an earlier frame.
struct CountCase {
    const char* name;
    float rate;
    float life;
    unsigned int total;
    float duration;
    std::vector<std::pair<int, unsigned int>> countAfterFrames;  // (frames run so far, live particles)
};

// Frames of 1/8 s. A particle is born in one frame and ages from the next, so it is seen life / dt frames; with rate
// r the warm count is r x life (capped by the total); a finite duration stops emission after rate x duration births.
const CountCase kCounts[] = {
    {"one per frame, life 1", 8, 1, 100, kCCParticleDurationInfinity, {{1, 1}, {8, 8}, {9, 8}, {40, 8}}},
    {"two per frame, life 1/2", 16, 0.5f, 100, kCCParticleDurationInfinity, {{1, 2}, {4, 8}, {5, 8}, {30, 8}}},
    {"one every other frame", 4, 1, 100, kCCParticleDurationInfinity, {{1, 0}, {2, 1}, {8, 4}, {30, 4}}},
    {"capped by the total", 8, 1, 5, kCCParticleDurationInfinity, {{5, 5}, {6, 5}, {30, 5}}},
    {"half a second of emission", 8, 1, 100, 0.5f, {{4, 4}, {8, 4}, {9, 3}, {11, 1}, {12, 0}, {30, 0}}},
    {"no rate", 0, 1, 100, kCCParticleDurationInfinity, {{10, 0}}},
    {"no life", 8, 0, 100, kCCParticleDurationInfinity, {{1, 1}, {2, 1}, {10, 1}}},
    {"a rate beyond any frame fills the system at once", 1e30f, 1, 50, kCCParticleDurationInfinity, {{1, 50}, {2, 50}}},
};

// Take "half a second of emission": 0.5 s is 4 frames, so particles are born in frames 1 to 4.
// Each is seen for 1 / 0.125 = 8 frames, so the first is gone in frame 9 (3 left) and the last in
// frame 12 (0 left). In "no life" a particle is gone in the next frame, just as a new one is born,
// so the count stays at 1.
TEST_F(ParticleEmission, CountOverTimeFollowsRateLifeTotalAndDuration)
{
    for (const CountCase& c : kCounts) {
        SCOPED_TRACE(c.name);
        CCParticleSystemQuad* system = emitter(c.rate, c.life, c.total, c.duration);
        int frames = 0;
        for (const auto& expected : c.countAfterFrames) {
            // The frame counter carries on from the previous pair, so {8, 4} after {4, 4} runs
            // four more frames. 0.125 is exact in binary, so eight frames add up to exactly 1 s
            // and the counts at the edges do not depend on rounding.
            for (; frames < expected.first; ++frames) system->update(0.125f);
            EXPECT_EQ(system->getParticleCount(), expected.second) << "after " << frames << " frames";
        }
    }
    // The systems were made by factory calls and belong to the autorelease pool. Popping it
    // releases them here, before the fixture's TearDown runs, so no pointer from this test may be
    // used after this line.
    CCPoolManager::sharedPoolManager()->pop();
}

TEST_F(ParticleEmission, FinishedSystemRemovesItselfOnlyWhenAskedTo)
{
    CCNode* parent = CCNode::create();
    // At 8 per second and 0.125 s per frame this emits one particle in each of frames 1 and 2, and
    // a particle is seen for 0.25 / 0.125 = 2 frames. After frame 3 emission is over but the
    // second particle is still alive; frame 4 empties the system.
    CCParticleSystemQuad* removing = emitter(8, 0.25f, 10, 0.25f);
    removing->setAutoRemoveOnFinish(true);
    CCParticleSystemQuad* staying = emitter(8, 0.25f, 10, 0.25f);
    parent->addChild(removing);
    parent->addChild(staying);
    for (int i = 0; i < 3; ++i) {
        removing->update(0.125f);
        staying->update(0.125f);
    }
    EXPECT_FALSE(removing->isActive());
    EXPECT_EQ(removing->getParent(), parent);  // its last particles still live
    for (int i = 0; i < 3; ++i) {
        // Updates are called by hand, so nothing else stops them once the system has left its
        // parent. The autorelease pool still holds the object after the parent lets go, which
        // keeps the pointer usable until the pop at the end.
        if (removing->getParent()) removing->update(0.125f);
        staying->update(0.125f);
    }
    EXPECT_EQ(removing->getParent(), nullptr);
    EXPECT_EQ(staying->getParent(), parent);
    EXPECT_EQ(staying->getParticleCount(), 0u);
    // Room is bounded, so neither a script nor a list can ask for all of memory.
    EXPECT_EQ(CCParticleSystemQuad::createWithTotalParticles(0), nullptr);
    EXPECT_EQ(CCParticleSystemQuad::createWithTotalParticles(kCCParticleSystemMaxParticles + 1), nullptr);
    // A refused total leaves the system as it was, with its room for 10 particles.
    staying->setTotalParticles(4000000000u);
    EXPECT_EQ(staying->getTotalParticles(), 10u);
    // A finished system can be started again: the reset reopens emission, and one frame at 8 per
    // second gives 8 x 0.125 = 1 particle.
    staying->resetSystem();
    staying->update(0.125f);
    EXPECT_EQ(staying->getParticleCount(), 1u);
    CCPoolManager::sharedPoolManager()->pop();
}

TEST_F(ParticleEmission, GravityAndRadiusModesMoveParticles)
{
    // Room for a single particle with a life of 10 s keeps it at index 0 and alive through both
    // updates.
    CCParticleSystemQuad* falling = emitter(8, 10, 1, kCCParticleDurationInfinity);
    falling->setGravity(CCPoint(0, -16));
    falling->setSpeed(8);
    falling->setAngle(0);  // flies along +x
    // The first update only gives birth to the particle at the emitter, and the second one moves
    // it. Gravity changes the speed before the step is taken: y speed is -16 x 0.5 = -8, so y
    // moves by -8 x 0.5 = -4 and x by 8 x 0.5 = 4. Moving before applying gravity would leave y at
    // 0.
    falling->update(0.125f);
    falling->update(0.5f);
    const tCCParticle& p = falling->getParticles()[0];
    // dir = (8, -8) after half a second under gravity, then one step of it.
    EXPECT_NEAR(p.pos.x, 4, 1e-4);
    EXPECT_NEAR(p.pos.y, -4, 1e-4);

    CCParticleSystemQuad* circling = emitter(8, 10, 1, kCCParticleDurationInfinity);
    circling->setEmitterMode(kCCParticleModeRadius);
    circling->setStartRadius(10);
    // Another marker value: the end radius equals the start radius, so the particle circles at 10
    // and does not spiral.
    circling->setEndRadius(kCCParticleStartRadiusEqualToEndRadius);
    circling->setAngle(0);
    circling->setRotatePerSecond(90);
    circling->update(0.125f);
    // One second at 90 degrees per second turns the angle from 0 to 90, and (-cos 90, -sin 90) x
    // 10 is (0, -10).
    circling->update(1);
    const tCCParticle& q = circling->getParticles()[0];
    // A quarter turn from angle 0 at radius 10, measured from the emitter as (-cos, -sin).
    EXPECT_NEAR(q.pos.x, 0, 1e-4);
    EXPECT_NEAR(q.pos.y, -10, 1e-4);
    CCPoolManager::sharedPoolManager()->pop();
}

// ---------------------------------------------------------------------------------------------------------------------
// Property lists

class ParticleFileTest : public GLTest {
protected:
    void TearDown() override
    {
        // The cache is shared by the whole process, so a texture left in it could satisfy a later
        // test's lookup. It is emptied before the base TearDown because deleting GL textures needs
        // a current context.
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        GLTest::TearDown();
    }
};

TEST_F(ParticleFileTest, ReadsEmitterKeysAndAnEmbeddedImage)
{
    CCParticleSystemQuad* system = CCParticleSystemQuad::create(testDataPath("particles/embedded.plist").c_str());
    ASSERT_NE(system, nullptr);
    // This total also feeds the emission rate checked further down: 50 particles over a life of 2
    // s give 25 per second.
    EXPECT_EQ(system->getTotalParticles(), 50u);
    EXPECT_EQ(system->getEmitterMode(), kCCParticleModeRadius);
    EXPECT_FLOAT_EQ(system->getAngle(), 90);
    EXPECT_FLOAT_EQ(system->getAngleVar(), 10);
    EXPECT_FLOAT_EQ(system->getDuration(), kCCParticleDurationInfinity);
    EXPECT_FLOAT_EQ(system->getStartColor().g, 0.5f);
    EXPECT_FLOAT_EQ(system->getStartColorVar().g, 0.1f);
    EXPECT_FLOAT_EQ(system->getEndColor().b, 1);
    EXPECT_FLOAT_EQ(system->getStartSize(), 32);
    EXPECT_FLOAT_EQ(system->getEndSize(), kCCParticleStartSizeEqualToEndSize);
    EXPECT_FLOAT_EQ(system->getEndSpin(), 180);
    EXPECT_EQ(system->getPosition(), CCPoint(160, 240));
    EXPECT_EQ(system->getPosVar(), CCPoint(7, 3));
    EXPECT_EQ(system->getGravity(), CCPoint(0, -30));
    EXPECT_FLOAT_EQ(system->getStartRadius(), 100);
    EXPECT_FLOAT_EQ(system->getEndRadius(), 10);
    EXPECT_FLOAT_EQ(system->getRotatePerSecond(), 45);
    EXPECT_FLOAT_EQ(system->getLife(), 2);
    EXPECT_FLOAT_EQ(system->getLifeVar(), 0.5f);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 25);  // no rate given: the total over the life
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4u);
    // (GL_SRC_ALPHA, GL_ONE) over a premultiplied picture draws as (GL_ONE, GL_ONE).
    EXPECT_TRUE(system->isBlendAdditive());
    // A premultiplied picture already has its colour scaled by alpha, so a source factor of
    // GL_SRC_ALPHA would scale it a second time. The system therefore reports a different source
    // factor from the one in the list.
    EXPECT_EQ(system->getBlendFunc().src, static_cast<GLenum>(GL_ONE));
    // The embedded picture is cached under the file name, so a second system shares it.
    CCParticleSystemQuad* again = CCParticleSystemQuad::create(testDataPath("particles/embedded.plist").c_str());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTexture(), system->getTexture());
}

TEST_F(ParticleFileTest, TextureFileNextToTheList)
{
    CCParticleSystemQuad* system = CCParticleSystemQuad::create(testDataPath("particles/file_texture.plist").c_str());
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->getTexture(), nullptr);
    // The width of 8 tells this picture from the embedded one in the test above, which is 4 wide.
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8u);
}

TEST_F(ParticleFileTest, MalformedListsAreRefusedWithALogLine)
{
    // logged is a part of the expected message, not the whole line. It ties each refusal to its
    // own cause, since the null result is the same for every list here.
    struct Bad {
        const char* file;
        const char* logged;
    };
    const Bad kBad[] = {
        {"particles/absent.plist", "cannot read the particle file"},
        {"particles/not_a_list.plist", "cannot read the particle file"},
        {"particles/no_particles.plist", "\"maxParticles\" is missing"},
        {"particles/bad_mode.plist", "unknown \"emitterType\" 3"},
        {"particles/bad_image.plist", "\"textureImageData\" is not"},
        {"particles/cut_image.plist", "\"textureImageData\" is not"},
        {"particles/missing_texture.plist", "cannot load the texture nowhere.png"},
    };
    for (const Bad& bad : kBad) {
        SCOPED_TRACE(bad.file);
        // A new capture in each pass keeps a message logged for one list from satisfying the check
        // for the next.
        LogCapture log;
        // A texture that cannot be loaded refuses the whole system; it does not yield one without
        // a picture.
        EXPECT_EQ(CCParticleSystemQuad::create(testDataPath(bad.file).c_str()), nullptr);
        EXPECT_TRUE(log.contains(bad.logged));
    }
}

TEST(EmbeddedImage, DecodesBase64WithOrWithoutCompression)
{
    // The bytes need not be a real image, because decode() is asked for bytes and not for pixels.
    // The first byte is above 127, which shows up mistakes with signed characters.
    const std::string picture = "\x89PNG fake picture bytes";
    auto base64 = [](const std::string& bytes) {
        static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        for (size_t i = 0; i < bytes.size(); i += 3) {
            // Without the cast, a byte such as 0x89 would be sign-extended where char is signed
            // and would set bits above the 24 used here.
            unsigned int n = static_cast<unsigned char>(bytes[i]) << 16;
            if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
            if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
            out += digits[(n >> 18) & 63];
            out += digits[(n >> 12) & 63];
            // Missing input bytes become padding: "ab" gives n = 0x616200, whose digits are Y, W
            // and I, so the text is "YWI=".
            out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
            out += i + 2 < bytes.size() ? digits[n & 63] : '=';
            // Puts a line break inside the text, so the decoder is also tested on wrapped base64.
            // The 23 bytes of picture become 32 digits with a break after the 20th. The break
            // makes the length odd, so the test for a multiple of 20 cannot hold again.
            if (out.size() % 20 == 0) out += "\n";
        }
        return out;
    };
    auto zlibbed = [](const std::string& bytes) {
        // compressBound gives the largest size the result can have, so the buffer cannot be too
        // small. compress then writes the real size back, and the resize cuts off the unused tail.
        uLongf size = compressBound(bytes.size());
        std::string out(size, '\0');
        compress(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        out.resize(size);
        return out;
    };
    struct Case {
        const char* name;
        std::string text;
        bool ok;
    };
    // The failing inputs break at different stages: the cut stream is valid base64 around
    // incomplete zlib data, while "YWI=QQ" is wrong as base64 because digits follow the padding.
    const Case kCases[] = {
        {"plain", base64(picture), true},
        {"zlib", base64(zlibbed(picture)), true},
        {"zlib cut short", base64(zlibbed(picture).substr(0, 8)), false},
        {"stray character", base64(picture) + "*", false},
        {"data after padding", base64("ab") + "QQ", false},
        {"empty", "", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> bytes;
        EXPECT_EQ(CCEmbeddedImage::decode(c.text, &bytes), c.ok);
        if (c.ok) {
            // The output is compared for accepted input only; for refused input nothing is claimed
            // about what the vector holds.
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), picture);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// Drawing

class ParticleDrawTest : public GLTest {};

TEST_F(ParticleDrawTest, EachParticleIsATintedSquareOfItsSize)
{
    CCTexture2D* white = CCTextureCache::sharedTextureCache()->addImage(testDataPath("particles/spark.png").c_str());
    ASSERT_NE(white, nullptr);
    CCParticleSystemQuad* system = emitter(8, 10, 1, kCCParticleDurationInfinity);
    system->setTexture(white);
    system->setStartSize(20);
    system->setStartColor(ccc4f(1, 0, 0, 1));
    // The end colour matches the start colour, so the tint does not depend on the particle's age.
    system->setEndColor(ccc4f(1, 0, 0, 1));
    system->setPosition(100, 60);
    system->update(0.125f);
    system->visit();
    // A size of 20 centred on (100, 60) covers x from 90 to 110 and y from 50 to 70. (91, 51) lies
    // just inside a corner, which a round shape would miss, while (88, 60) and (100, 72) lie 2
    // points outside the left and upper edges.
    EXPECT_TRUE(colorNear(pixelAt(100, 60), ccc4(255, 0, 0, 255), 2));
    EXPECT_TRUE(colorNear(pixelAt(91, 51), ccc4(255, 0, 0, 255), 2));
    EXPECT_TRUE(colorNear(pixelAt(88, 60), ccc4(0, 0, 0, 0), 2));
    EXPECT_TRUE(colorNear(pixelAt(100, 72), ccc4(0, 0, 0, 0), 2));
    CCTextureCache::sharedTextureCache()->removeAllTextures();
}

// A particle born at (100, 60) after the emitter or its parent moved 50 points right: free particles stay where they
// were born in the world, relative ones where they were born in the parent, grouped ones go along.
TEST_F(ParticleDrawTest, PositionTypeDecidesWhoCarriesLiveParticles)
{
    CCTexture2D* white = CCTextureCache::sharedTextureCache()->addImage(testDataPath("particles/spark.png").c_str());
    ASSERT_NE(white, nullptr);
    struct Case {
        const char* name;
        tCCPositionType type;
        bool moveParent;
        // 100 means that the live particle stayed where it was born, 150 that it was carried along
        // by the move.
        int expectedX;
    };
    const Case kCases[] = {
        {"free, emitter moves", kCCPositionTypeFree, false, 100},
        {"free, parent moves", kCCPositionTypeFree, true, 100},
        {"relative, emitter moves", kCCPositionTypeRelative, false, 100},
        {"relative, parent moves", kCCPositionTypeRelative, true, 150},
        {"grouped, emitter moves", kCCPositionTypeGrouped, false, 150},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CCNode* parent = CCNode::create();
        CCParticleSystemQuad* system = emitter(8, 10, 1, kCCParticleDurationInfinity);
        system->setTexture(white);
        system->setStartSize(20);
        system->setPositionType(c.type);
        // Birth is at x = 40 + 60 = 100 and y = 30 + 30 = 60. Either move puts the emitter at x =
        // 150: 90 + 60 through the parent, or 40 + 110 through the emitter itself.
        system->setPosition(60, 30);
        parent->setPosition(40, 30);
        parent->addChild(system);
        // The particle has to be born before the move. No update follows, so the visit alone must
        // work out where it is drawn.
        system->update(0.125f);
        if (c.moveParent) parent->setPosition(90, 30);
        else system->setPosition(110, 30);
        // The cases draw into the same buffer, so a square left by the case before would spoil the
        // check for an empty pixel.
        glClear(GL_COLOR_BUFFER_BIT);
        parent->visit();
        // Looking at the other place as well shows that the particle is drawn once and not in both
        // spots.
        int otherX = c.expectedX == 100 ? 150 : 100;
        EXPECT_TRUE(colorNear(pixelAt(c.expectedX, 60), ccc4(255, 255, 255, 255), 2));
        EXPECT_TRUE(colorNear(pixelAt(otherX, 60), ccc4(0, 0, 0, 0), 2));
    }
    CCTextureCache::sharedTextureCache()->removeAllTextures();
}

}  // namespace
