/*
 * Checks how a Box2D world is drawn, by reading pixels back and by counting draw calls. Each case
 * gets a new shared engine, puts bodies straight into its world, and draws through a
 * GB2DebugDrawLayer or through a GLESDebugDraw subclass that records the vertices it is handed.
 * Positions are in metres and become pixels through a ratio of 32, so the expected pixels follow
 * from the body positions. The fixture caches the engine's world, so a case that replaces that
 * world must update the cached pointer before it makes more bodies.
 */
#include <box2d/box2d.h>

#include <algorithm>

#include "CCAutoreleasePool.h"
#include "CCDrawCounter.h"
#include "CCTexture2D.h"
#include "GLTestContext.h"
#include "sources/physics/GBox2D/GB2DebugDrawLayer.h"
#include "sources/physics/GBox2D/GB2Engine.h"
#include "sources/physics/GBox2D/GLESDebugDraw.h"

using namespace gbox2d;

namespace {

// Pixels per metre: a body at 2 m is drawn around pixel 64, and the 256-pixel view spans 8 m.
constexpr float kRatio = 32.0f;

// The drawing of a fresh shared engine's world, in a 256 x 256 view (points are pixels).
class DebugDrawTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        GB2Engine::purgeSharedInstance();
        engine = GB2Engine::sharedInstance();
        world = engine->getWorld();
    }

    void TearDown() override
    {
        GB2Engine::purgeSharedInstance();
        GLTest::TearDown();
    }

    b2Body* body(b2BodyType type, float x, float y, const b2Shape& shape)
    {
        b2BodyDef def;
        def.type = type;
        def.position.Set(x, y);
        b2Body* made = world->CreateBody(&def);
        // Box2D clones the shape, so a caller's local shape may be reused or go out of scope.
        // Density 1 gives dynamic bodies a mass.
        made->CreateFixture(&shape, 1.0f);
        return made;
    }

    unsigned int drawsOf(GB2DebugDrawLayer* layer)
    {
        // The counter is global and keeps adding up, so it is zeroed right before the draw to be
        // measured.
        g_uNumberOfDraws = 0;
        layer->draw();
        return g_uNumberOfDraws;
    }

    GB2Engine* engine = nullptr;
    b2World* world = nullptr;
};

// The brightest pixel of a few columns or rows around a line that lies between pixels.
ccColor4B brightestNear(int x, int y, bool alongX)
{
    ccColor4B best = GLTest::pixelAt(x, y);
    // An edge at x = 32 lies between columns 31 and 32 and may light either, so three pixels
    // across the line are tried. An outline of (128, 230, 128) sums to 486 and beats its
    // half-colour fill at 243.
    for (int d = -1; d <= 1; ++d) {
        const ccColor4B c = alongX ? GLTest::pixelAt(x + d, y) : GLTest::pixelAt(x, y + d);
        if (c.r + c.g + c.b > best.r + best.g + best.b) best = c;
    }
    return best;
}

// Records what Box2D hands to the drawing, before it is drawn.
class CountingDraw : public GLESDebugDraw {
public:
    using GLESDebugDraw::GLESDebugDraw;
    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override
    {
        // Circles and AABBs arrive here too, with vertices still in metres.
        lastCount = vertexCount;
        first = vertices[0];
        GLESDebugDraw::DrawPolygon(vertices, vertexCount, color);
    }
    int lastCount = 0;
    b2Vec2 first;
};

}  // namespace

TEST_F(DebugDrawTest, ABoxShowsItsOutlineAndACircleItsAxisWhereTheyAre)
{
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    body(b2_staticBody, 2, 2, box);  // 32..96 points
    b2CircleShape circle;
    circle.m_radius = 1;
    body(b2_dynamicBody, 5, 5, circle);  // centre (160, 160), radius 32
    GB2DebugDrawLayer* layer = GB2DebugDrawLayer::create(world, kRatio);
    // Shapes alone, so that no AABB or centre-of-mass axis covers the sampled pixels.
    layer->getDebugDraw()->SetFlags(b2Draw::e_shapeBit);
    layer->draw();

    // Box2D's colours: static bodies (0.5, 0.9, 0.5), awake dynamic ones (0.9, 0.7, 0.7); fills at half, alpha 0.5.
    EXPECT_TRUE(colorNear(brightestNear(32, 64, true), ccc4(128, 230, 128, 255), 2)) << "left edge of the box";
    EXPECT_TRUE(colorNear(brightestNear(64, 96, false), ccc4(128, 230, 128, 255), 2)) << "top edge";
    EXPECT_TRUE(colorNear(pixelAt(64, 64), ccc4(64, 115, 64, 128), 2)) << "inside: the half-colour fill";
    // At angle 0 the axis runs right from (160, 160) to the rim at x = 192, so x = 180 lies on it.
    EXPECT_TRUE(colorNear(brightestNear(180, 160, false), ccc4(230, 179, 179, 255), 2)) << "the circle's axis";
    EXPECT_TRUE(colorNear(pixelAt(180, 150), ccc4(115, 89, 89, 128), 2)) << "inside the circle, off the axis";
    EXPECT_TRUE(colorNear(pixelAt(160, 140), ccc4(115, 89, 89, 128), 2)) << "below the centre: no axis there";
    EXPECT_TRUE(colorNear(pixelAt(10, 10), ccc4(0, 0, 0, 0))) << "nothing outside the shapes";
}

TEST_F(DebugDrawTest, EachFlagAddsItsDrawCalls)
{
    GB2DebugDrawLayer* layer = GB2DebugDrawLayer::create(world, kRatio);
    EXPECT_EQ(0u, drawsOf(layer)) << "an empty world draws nothing";
    // 31 is 1 + 2 + 4 + 8 + 16, all five Box2D draw flags.
    EXPECT_EQ(31u, layer->getDebugDraw()->GetFlags());

    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    body(b2_dynamicBody, 3, 3, box);
    const struct {
        uint32 flags;
        unsigned int draws;
    } cases[] = {
        {b2Draw::e_shapeBit, 2},           // fill and outline
        {b2Draw::e_aabbBit, 1},            // the box
        {b2Draw::e_centerOfMassBit, 2},    // red and green axes
        {b2Draw::e_jointBit, 0},
        {31, 5},
    };
    for (const auto& c : cases) {
        layer->getDebugDraw()->SetFlags(c.flags);
        EXPECT_EQ(c.draws, drawsOf(layer)) << "flags " << c.flags;
    }
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    // The box is the one body in the world; with it gone, the next count is the circle's alone.
    world->DestroyBody(world->GetBodyList());
    body(b2_dynamicBody, 3, 3, circle);
    layer->getDebugDraw()->SetFlags(b2Draw::e_shapeBit);
    EXPECT_EQ(3u, drawsOf(layer)) << "a solid circle: fill, outline and axis";
}

TEST_F(DebugDrawTest, CirclesHaveSixteenSidesAndBoxesFourCorners)
{
    CountingDraw draw(kRatio);
    draw.DrawCircle(b2Vec2(1, 1), 0.5f, b2Color(1, 1, 1));
    EXPECT_EQ(GLESDebugDraw::kCircleSegments, draw.lastCount);
    // Centre x 1 plus radius 0.5.
    EXPECT_FLOAT_EQ(1.5f, draw.first.x) << "the first point lies at angle 0";
    b2AABB box;
    box.lowerBound.Set(0, 0);
    box.upperBound.Set(2, 1);
    draw.DrawAABB(&box, b2Color(1, 1, 1));
    EXPECT_EQ(4, draw.lastCount);
    g_uNumberOfDraws = 0;
    draw.DrawTransform(b2Transform(b2Vec2(1, 1), b2Rot(0)));
    EXPECT_EQ(2u, g_uNumberOfDraws);
    EXPECT_TRUE(colorNear(brightestNear(40, 32, false), ccc4(255, 0, 0, 255))) << "the x axis is red";
    EXPECT_TRUE(colorNear(brightestNear(32, 40, true), ccc4(0, 255, 0, 255))) << "the y axis is green";
}

TEST_F(DebugDrawTest, ALayerNeverTouchesAWorldTheEngineDeleted)
{
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    body(b2_staticBody, 3, 3, box);
    // Created without a world, this layer asks the engine for its current one; the other is tied
    // to the world it was given.
    GB2DebugDrawLayer* following = GB2DebugDrawLayer::create();
    GB2DebugDrawLayer* given = GB2DebugDrawLayer::create(world, kRatio);
    following->retain();
    given->retain();
    EXPECT_EQ(world, following->getWorld());
    EXPECT_GT(drawsOf(following), 0u);

    engine->deleteWorld();
    EXPECT_EQ(nullptr, following->getWorld());
    EXPECT_EQ(nullptr, given->getWorld()) << "the engine's world, once deleted, is let go";
    EXPECT_EQ(0u, drawsOf(following));
    EXPECT_EQ(0u, drawsOf(given));

    // The cached pointer is replaced as well, since body() would otherwise use the deleted world.
    world = new b2World(b2Vec2(0, -10));
    engine->setWorld(world);
    body(b2_staticBody, 3, 3, box);
    EXPECT_EQ(world, following->getWorld()) << "the layer made without a world follows the engine's";
    EXPECT_GT(drawsOf(following), 0u);
    EXPECT_EQ(0u, drawsOf(given));
    given->release();
    following->release();
}
