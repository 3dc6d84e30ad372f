/*
 * Checks the bodies and sprites that slicing works on, from the creation of a body to the loss of
 * its world. createBodyForWorld makes an inactive polygon body, create binds a sprite to it, and
 * the ray callback then records on that sprite where a swipe goes in and out. The tests share the
 * engine's world and one texture, both made anew in SetUp. No body is actually cut here; only the
 * state that a cut relies on is examined.
 */
#include <box2d/box2d.h>

#include "CCDrawCounter.h"
#include "CCRenderTexture.h"
#include "CCTexture2D.h"
#include "GLTestContext.h"
#include "sources/physics/GBox2D/GB2Engine.h"
#include "sources/physics/GBox2D/GB2Node.h"
#include "sources/physics/GBox2D/GB2RayCastCallbackPRKit.h"
#include "sources/physics/GBox2D/GB2SpritePRKit.h"

using namespace gbox2d;

namespace {

// Points per metre: a vertex at 1 m is drawn at 32 points.
constexpr float kRatio = 32.0f;
// A 2 m square centred on its body origin, as slicing starts from.
const b2Vec2 kSquare[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// Builds a fresh engine world for each test and a texture of 64 points, which at 32 points per
// metre matches the 2 m side of kSquare.
class SlicedPolygonTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // Drops an engine left by an earlier test, so that the world fetched next starts empty.
        GB2Engine::purgeSharedInstance();
        world = GB2Engine::sharedInstance()->getWorld();
        texture = CCRenderTexture::create(64, 64)->getTexture();
    }

    void TearDown() override
    {
        // The engine goes while the base fixture is still up, in the reverse order of SetUp.
        GB2Engine::purgeSharedInstance();
        GLTest::TearDown();
    }

    GB2SpritePRKit* squareAt(float x, float y)
    {
        // The new body has density 1 and is a sensor until activated, so squares made here don't
        // push each other.
        b2Body* body = GB2SpritePRKit::createBodyForWorld(world, b2Vec2(x, y), 0, kSquare, 4, 1, 0.3f, 0.1f);
        return GB2SpritePRKit::create(texture, body, true, kRatio);
    }

    b2World* world = nullptr;
    CCTexture2D* texture = nullptr;
};

}  // namespace

TEST_F(SlicedPolygonTest, NewBodiesCollideWithNothingUntilActivated)
{
    b2Body* body = GB2SpritePRKit::createBodyForWorld(world, b2Vec2(3, 4), 0.5f, kSquare, 4, 2, 0.3f, 0.1f);
    ASSERT_NE(nullptr, body);
    EXPECT_EQ(b2_dynamicBody, body->GetType());
    EXPECT_FLOAT_EQ(0.5f, body->GetAngle());
    b2Fixture* fixture = body->GetFixtureList();
    ASSERT_NE(nullptr, fixture);
    EXPECT_EQ(nullptr, fixture->GetNext());
    // Two things keep a new body apart: it is a sensor, and its filter bits are all 0, so it
    // matches no other fixture.
    EXPECT_TRUE(fixture->IsSensor());
    EXPECT_EQ(0, fixture->GetFilterData().categoryBits);
    EXPECT_EQ(0, fixture->GetFilterData().maskBits);
    EXPECT_FLOAT_EQ(8.0f, body->GetMass()) << "density 2 over 4 square metres";

    GB2SpritePRKit* sprite = GB2SpritePRKit::create(texture, body, true, kRatio);
    ASSERT_NE(nullptr, sprite);
    // The one argument becomes both category and mask, so bodies activated with the same bits
    // collide with each other.
    sprite->activateCollisions(0x0001);
    EXPECT_FALSE(fixture->IsSensor()) << "a sensor would pass through everything";
    EXPECT_EQ(1, fixture->GetFilterData().categoryBits);
    EXPECT_EQ(1, fixture->GetFilterData().maskBits);
    sprite->deactivateCollisions();
    EXPECT_EQ(0, fixture->GetFilterData().maskBits);

    // Refused for too few points, no area, no text, and a count of 2 that cuts a good triangle
    // short.
    const struct {
        const char* text;
        int count;
    } refused[] = {{"0,0|1,0", 2}, {"0,0|1,0|2,0", 3}, {"", 3}, {"0,0|1,0|0,1", 2}};
    for (const auto& r : refused) {
        EXPECT_EQ(nullptr, GB2SpritePRKit::createBody(world, b2Vec2(0, 0), 0, r.text, r.count, 1, 0, 0)) << r.text;
    }
    EXPECT_NE(nullptr, GB2SpritePRKit::createBody(world, b2Vec2(0, 0), 0, "0,0|1,0|0,1", 9, 1, 0, 0))
        << "a count past the text's vertices uses the vertices there are";
}

// Follows one triangle from metres to points, then shows which bodies a sprite refuses to be built
// on.
TEST_F(SlicedPolygonTest, ThePolygonIsTheFirstFixtureInPoints)
{
    const b2Vec2 triangle[] = {{0, 0}, {1, 0.5f}, {0, 1}};
    b2Body* body = GB2SpritePRKit::createBodyForWorld(world, b2Vec2(0, 0), 0, triangle, 3, 1, 0, 0);
    GB2SpritePRKit* sprite = GB2SpritePRKit::create(texture, body, true, kRatio);
    ASSERT_NE(nullptr, sprite);
    ASSERT_EQ(3, sprite->getVertexCount());
    // The order of the triangle points isn't fixed here, so any match will do. Comparing floats
    // exactly works because 1 x 32 and 0.5 x 32 have no rounding.
    bool found = false;
    for (const ccVertex2F& p : sprite->getTrianglePoints()) found = found || (p.x == 32.0f && p.y == 16.0f);
    EXPECT_TRUE(found) << "the vertex (1, 0.5) m is the point (32, 16)";
    EXPECT_EQ(sprite, GB2SpritePRKit::spriteForBody(body));
    // The sprite's centroid is the body's centre of mass in metres: x = (0 + 1 + 0) / 3 = 0.333.
    // Over the 64-point texture that makes an anchor of 0.333 x 32 / 64 = 0.167.
    EXPECT_NEAR(body->GetLocalCenter().x, sprite->getCentroid().x, 1e-6);
    EXPECT_NEAR(sprite->getCentroid().x * kRatio / 64.0f, sprite->getAnchorPoint().x, 1e-6);

    // The same body is tried twice, first with no fixture and then with a circle, so the second
    // refusal is due to the shape.
    b2BodyDef def;
    b2Body* bare = world->CreateBody(&def);
    EXPECT_EQ(nullptr, GB2SpritePRKit::create(texture, bare, true, kRatio)) << "no fixture";
    b2CircleShape circle;
    circle.m_radius = 1;
    bare->CreateFixture(&circle, 1);
    EXPECT_EQ(nullptr, GB2SpritePRKit::create(texture, bare, true, kRatio)) << "a circle is no polygon";
    EXPECT_EQ(nullptr, GB2SpritePRKit::create(texture, nullptr, true, kRatio));
}

// Calls ReportFixture by hand with chosen crossings, so each case controls exactly which edges the
// swipe touches. The first call must record an entry; the second either completes the slice or
// moves the entry.
TEST_F(SlicedPolygonTest, ASwipeEntersAndExitsOrOnlyGrazesAnEdge)
{
    // Points are world points on the square centred at (4, 4); what the second crossing makes of the slice.
    const struct {
        b2Vec2 entry, exit;
        bool exited;
        const char* why;
    } cases[] = {
        {{3, 4.3f}, {5, 4.3f}, true, "through, left to right"},
        {{4.2f, 3}, {4.4f, 5}, true, "through, bottom to top"},
        {{4.2f, 3}, {4.7f, 3}, false, "in and out through the bottom edge"},
        {{4.2f, 3}, {5, 3.5f}, true, "bottom edge to right edge, one side of the centroid"},
    };
    GB2RayCastCallbackPRKit callback;
    for (const auto& c : cases) {
        // A new sprite for each case, because the slice state lives on the sprite while the
        // callback is shared.
        GB2SpritePRKit* sprite = squareAt(4, 4);
        b2Fixture* fixture = sprite->getBody()->GetFixtureList();
        const double before = GB2RayCastCallbackPRKit::millisecondNow();
        // Returning 1 lets the ray run on to the other bodies in its way.
        EXPECT_FLOAT_EQ(1.0f, callback.ReportFixture(fixture, c.entry, b2Vec2(0, 1), 0.2f));
        EXPECT_TRUE(sprite->getSliceEntered()) << c.why;
        EXPECT_GE(sprite->getSliceEntryTime(), before + 1000.0) << "the slice goes stale a second from now";
        EXPECT_GT(before, 1.6e12) << "milliseconds of the wall clock do not fit 32 bits";
        EXPECT_FLOAT_EQ(1.0f, callback.ReportFixture(fixture, c.exit, b2Vec2(0, 1), 0.8f));
        EXPECT_EQ(c.exited, sprite->getSliceExited()) << c.why;
        // When the second crossing is on the same edge, it replaces the entry: after (4.2, 3) and
        // (4.7, 3) the entry is (0.7, -1) in the body's own coordinates.
        const b2Vec2 local = c.exited ? sprite->getExitPoint() : sprite->getEntryPoint();
        EXPECT_NEAR(c.exit.x - 4, local.x, 1e-5) << c.why;
        EXPECT_NEAR(c.exit.y - 4, local.y, 1e-5) << c.why;
        // The sprite has to let go of the body just destroyed, or it would keep a pointer to freed
        // memory.
        world->DestroyBody(sprite->getBody());
        sprite->setBody(nullptr);
    }
}

TEST_F(SlicedPolygonTest, TheSliceRayPassesBodiesThatAreNotSprites)
{
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    GB2Node* node = GB2Node::createWithDynamicBody(nullptr, nullptr);
    node->getBody()->CreateFixture(&box, 1);
    b2BodyDef def;
    def.position.Set(8, 0);
    b2Body* foreign = world->CreateBody(&def);
    foreign->CreateFixture(&box, 1);
    // The user data points at a plain int. If the callback took it for a sprite and wrote slice
    // state there, the 7 would change.
    int unrelated = 7;
    foreign->GetUserData().pointer = &unrelated;

    GB2RayCastCallbackPRKit callback;
    world->RayCast(&callback, b2Vec2(-5, 0), b2Vec2(12, 0));
    // Box2D reports only the face where a ray enters a shape, so the way back is needed to meet
    // the far side.
    world->RayCast(&callback, b2Vec2(12, 0), b2Vec2(-5, 0));
    EXPECT_EQ(7, unrelated);
    EXPECT_EQ(node, GB2Node::nodeForBody(node->getBody()));
    EXPECT_EQ(nullptr, GB2SpritePRKit::spriteForBody(foreign));

    // This square stands between the two other bodies: the ray enters it at x = 3 going right and
    // at x = 5 coming back, which completes the slice.
    GB2SpritePRKit* sprite = squareAt(4, 0);
    world->RayCast(&callback, b2Vec2(-5, 0.5f), b2Vec2(12, 0.5f));
    world->RayCast(&callback, b2Vec2(12, 0.5f), b2Vec2(-5, 0.5f));
    EXPECT_TRUE(sprite->getSliceExited());
    sprite->setBody(node->getBody());
    EXPECT_NE(node->getBody(), sprite->getBody()) << "a node's body is never taken";
}

TEST_F(SlicedPolygonTest, ASpriteLetsGoOfABodyDestroyedWithTheEnginesWorld)
{
    GB2SpritePRKit* sprite = squareAt(4, 4);
    // The extra reference keeps the sprite valid for the checks below, whatever deleting the world
    // releases.
    sprite->retain();
    GB2Engine::sharedInstance()->deleteWorld();
    EXPECT_EQ(nullptr, sprite->getBody());
    // Without a body, activating must do nothing, and the position has to be kept by the sprite
    // itself.
    sprite->activateCollisions(1);
    sprite->setPosition(CCPoint(10, 10));
    EXPECT_FLOAT_EQ(10.0f, sprite->getPosition().x);
    sprite->release();
}
