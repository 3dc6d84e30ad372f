/*
 * Checks GB2Node and GB2Sprite: building a body from a cached shape, converting between metres and
 * pixels, fixture filters, contact keys, reference counts, and calls on nodes that lack a body or
 * a display node. The fixture loads the shape file first, because the cases refer to its shapes by
 * name. A node with a body is kept alive by a reference held for that body, so the deletion cases
 * retain the node, pop the autorelease pool and then expect a count of one. Most positions are set
 * in metres and read back at the default ratio of 32.
 */
#include <cmath>
#include <string>
#include <vector>

#include "CCActionMove.h"
#include "CCNode.h"
#include "PhysicsTestFixture.h"
#include "sources/physics/GBox2D/GB2Sprite.h"

using namespace gbox2d;

namespace {

class PhysicsNodeTest : public PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the case, so no case runs without
        // its shapes.
        ASSERT_TRUE(loadShapes()) << log.joined();
    }
};

b2Fixture* fixtureWithId(b2Body* body, const char* id)
{
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        const char* own = GB2ShapeCache::fixtureId(f);
        // Both pointers are checked before the comparison, since a string cannot be built from
        // null. A null id asks for the first fixture that has no id; if nothing matches, the
        // result is null.
        if ((!own && !id) || (own && id && std::string(own) == id)) return f;
    }
    return nullptr;
}

}  // namespace

TEST_F(PhysicsNodeTest, NodeFromACachedShapeHasItsBodyFixturesAndAnchor)
{
    CCNode* display = CCNode::create();
    GB2Node* node = GB2Node::createWithDynamicBody("crate", display);
    ASSERT_NE(nullptr, node);
    b2Body* body = node->getBody();
    ASSERT_NE(nullptr, body);
    EXPECT_EQ(b2_dynamicBody, body->GetType());
    EXPECT_FLOAT_EQ(0.0f, body->GetPosition().x);
    // Box2D is asked for the fixtures by walking its linked list, so the count covers everything
    // attached to the body.
    EXPECT_EQ(1, [&] { int n = 0; for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++n; return n; }());
    // The link works both ways: contact and step code starts from a body and needs to find its
    // node.
    EXPECT_EQ(node, GB2Node::nodeForBody(body));
    EXPECT_FLOAT_EQ(0.5f, display->getAnchorPoint().x);
    // The name and tag of a node that was given neither. Unnamed nodes thus share one name, and
    // contact handlers, which are matched by name, cannot tell them apart.
    EXPECT_STREQ("Common", node->nameForObject());
    EXPECT_EQ(-1, node->getObjTag());

    GB2Node* legs = GB2Node::createWithStaticBody("legs", CCNode::create());
    // The anchor comes from the shape's entry and is set on the display node, so that the picture
    // lines up with the fixtures.
    EXPECT_FLOAT_EQ(0.75f, legs->getCCNode()->getAnchorPoint().y);
    EXPECT_EQ(b2_staticBody, legs->getBody()->GetType());
}

TEST_F(PhysicsNodeTest, PositionsConvertThroughTheRatio)
{
    CCNode* display = CCNode::create();
    GB2Node* node = GB2Node::createWithDynamicBody("crate", display);
    node->setPhysicsPosition(b2Vec2(2, 3));
    // 2 m x 32 = 64 and 3 m x 32 = 96. The display node moves at once, with no step needed, even
    // in Custom mode.
    EXPECT_FLOAT_EQ(64.0f, display->getPosition().x);
    EXPECT_FLOAT_EQ(96.0f, display->getPosition().y);
    // The other direction: 32 / 32 = 1 m and 160 / 32 = 5 m, written to the body.
    node->setCCPosition(CCPoint(32, 160));
    EXPECT_FLOAT_EQ(1.0f, node->physicsPosition().x);
    EXPECT_FLOAT_EQ(5.0f, node->physicsPosition().y);
    // Adding 1 to both sides gives the comparison a usable tolerance, which scales with the values
    // and nearly vanishes at 0.
    EXPECT_FLOAT_EQ(1.0f, node->widthInM() + 1.0f) << "a plain node has no content width";

    engine->setHandleMode(GB2HandleMode_Default);
    // Without gravity the body stays at (1, 1) during the step, so x must be exactly 32.
    engine->setGravity(b2Vec2(0, 0));
    node->setTransform(b2Vec2(1, 1), b2_pi / 2);
    step(1);
    // Box2D turns counter-clockwise in radians and the display node clockwise in degrees, so pi /
    // 2 becomes -90.
    EXPECT_NEAR(-90.0f, display->getRotation(), 1e-3f);
    EXPECT_FLOAT_EQ(32.0f, display->getPosition().x);
}

TEST_F(PhysicsNodeTest, BoxesAreCentredWithAbsoluteHalfExtents)
{
    GB2Node* node = GB2Node::createWithNode(nullptr);
    struct Case {
        b2Vec2 centre, corner;
        // The half extents are the distances from centre to corner. (3, 2) - (1, 1) gives 2 and 1,
        // and the corner (-1, 0) gives -2 and -1, which is the same box once the signs are
        // dropped. A corner level with the centre on either axis leaves no area and is refused.
        bool added;
    } cases[] = {{{1, 1}, {3, 2}, true}, {{1, 1}, {-1, 0}, true}, {{1, 1}, {1, 3}, false}, {{1, 1}, {1, 1}, false}};
    for (const Case& c : cases) {
        b2Fixture* fixture = node->addBoxFrom(c.centre, c.corner);
        EXPECT_EQ(c.added, fixture != nullptr);
        if (!fixture) continue;
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
        // Box2D widens a polygon's AABB by this radius on every side, so twice the radius is taken
        // off before comparing with 4 and 2.
        const float skin = b2_polygonRadius;
        EXPECT_NEAR(4.0f, box.upperBound.x - box.lowerBound.x - 2 * skin, 1e-5f);
        EXPECT_NEAR(2.0f, box.upperBound.y - box.lowerBound.y - 2 * skin, 1e-5f);
        EXPECT_NEAR(1.0f, box.GetCenter().x, 1e-5f);
        // Without a density argument the fixture weighs nothing.
        EXPECT_FLOAT_EQ(0.0f, fixture->GetDensity());
    }
    b2Fixture* edge = node->addEdgeFrom(b2Vec2(0, 0), b2Vec2(2, 0));
    ASSERT_NE(nullptr, edge);
    EXPECT_EQ(b2Shape::e_edge, edge->GetType());
}

TEST_F(PhysicsNodeTest, CollisionBitsChangeNamedOrAllFixtures)
{
    GB2Node* node = GB2Node::createWithDynamicBody("legs", nullptr);
    b2Body* body = node->getBody();
    // Given an id, the call changes just the fixtures that carry it; those without an id keep the
    // default mask, 0xFFFF.
    node->setCollisionMaskBits(0x0002, "foot");
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        const char* id = GB2ShapeCache::fixtureId(f);
        EXPECT_EQ(id ? 0x0002 : 0xFFFF, f->GetFilterData().maskBits) << (id ? id : "no id");
    }
    node->addCollisionCategoryBits(0x0010, "foot");
    // The shape file gives foot the category 0x0004, and adding 0x0010 makes 0x0014. Clearing
    // 0x0004 then leaves 0x0010, so both calls keep the bits they are not given.
    EXPECT_EQ(0x0014, fixtureWithId(body, "foot")->GetFilterData().categoryBits);
    node->clrCollisionCategoryBits(0x0004, "foot");
    EXPECT_EQ(0x0010, fixtureWithId(body, "foot")->GetFilterData().categoryBits);
    // An id that no fixture carries changes nothing; it does not fall back to all fixtures.
    node->setCollisionMaskBits(0x0008, "nobody");
    EXPECT_EQ(0xFFFF, fixtureWithId(body, nullptr)->GetFilterData().maskBits);
    // Without an id every fixture is changed: the mask becomes 0x0008, then 0x0009, then 0x0001.
    node->setCollisionMaskBits(0x0008);
    node->addCollisionMaskBits(0x0001);
    node->clrCollisionMaskBits(0x0008);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        EXPECT_EQ(0x0001, f->GetFilterData().maskBits);
        EXPECT_EQ(f == fixtureWithId(body, "foot") ? -0 : 0, f->GetFilterData().groupIndex);
    }
}

TEST_F(PhysicsNodeTest, ContactHandlersAreStoredUnderTheirPairKey)
{
    GB2CollisionRegistry* registry = GB2CollisionRegistry::sharedInstance();
    GB2Node* ball = GB2Node::create();
    ball->setName("Ball");
    const struct {
        int type;
        const char* key;
    } cases[] = {{GB2Event_ContactBegin, "Ball::beginContactWithWall"},
                 {GB2Event_ContactEnd, "Ball::endContactWithWall"},
                 {GB2Event_ContactPreSolve, "Ball::preContactWithWall"},
                 {GB2Event_ContactPostSolve, "Ball::postContactWithWall"}};
    int handler = 40;
    for (const auto& c : cases) {
        // Each kind gets its own number, 41 to 44, so a handler stored under the wrong key shows
        // up.
        ball->registerScriptHandlerContact(c.type, "Wall", ++handler);
        EXPECT_EQ(handler, registry->scriptHandlerForKey(c.key)) << c.key;
    }
    // 5 is no contact kind. Nothing may be stored, not even under the key that an empty kind would
    // produce.
    ball->registerScriptHandlerContact(5, "Door", 99);
    EXPECT_EQ(0, registry->scriptHandlerForKey("Ball::ContactWithDoor"));
    EXPECT_EQ(0, ball->getScriptHandlerContact());

    std::string name = "Wall";
    ball->setName(name.c_str());
    // The node must keep its own copy of the name, because callers may change or free the string
    // they passed.
    name = "changed";
    EXPECT_STREQ("Wall", ball->getName());
}

// The listener skips a contact kind when no key can match it: the kind must be found exactly as the key is built.
TEST_F(PhysicsNodeTest, OnlyKindsSomeKeyCanMatchAreLookedUp)
{
    GB2CollisionRegistry* registry = GB2CollisionRegistry::sharedInstance();
    const struct {
        const char* key;
        const char* expected;  // the kinds looked up afterwards, of begin, end, pre, post
    } cases[] = {{nullptr, ""},
                 {"Ball::beginContactWithWall", "begin"},
                 {"Ball::postContactWithWall", "post"},
                 {"A::post::beginContactWithB", "begin"},
                 {"A::preContactWithB::endContactWithC", "end pre"},
                 {"Ball::contactWithWall", ""}};
    for (const auto& c : cases) {
        // Each row starts from an empty registry, so the kinds found come from that row's key
        // alone.
        registry->clearScriptHandlers();
        if (c.key) registry->registerCollisionLua(c.key, 7);
        std::string found;
        for (const char* kind : {"begin", "end", "pre", "post"}) {
            if (registry->mayHaveScriptHandlers(kind)) found += (found.empty() ? "" : " ") + std::string(kind);
        }
        EXPECT_EQ(c.expected, found) << (c.key ? c.key : "no key");
    }
    // The registry is shared, so the last row's handler is removed before other cases use it.
    registry->clearScriptHandlers();
}

TEST_F(PhysicsNodeTest, OverlongContactKeysAreRefusedAndNeverOverflow)
{
    GB2CollisionRegistry* registry = GB2CollisionRegistry::sharedInstance();
    // At 300 bytes this name breaks the 255-byte limit on its own, whatever it is paired with.
    const std::string longName(300, 'x');
    GB2Node* node = GB2Node::create();
    node->setName(longName.c_str());
    node->registerScriptHandlerContact(GB2Event_ContactBegin, "Wall", 5);
    EXPECT_TRUE(log.contains("GB2Node::registerScriptHandlerContact: the names \"" + longName +
                             "\" and \"Wall\" make a contact key longer than 255 bytes; nothing registered"));
    EXPECT_EQ(0, registry->registerCollisionLua((longName + "::beginContactWithWall").c_str(), 5));
    EXPECT_EQ(0, registry->scriptHandlerForKey((longName + "::beginContactWithWall").c_str()));

    // The suffix takes 19 bytes and leaves 236 for the name: exactly 255 in all, the longest key
    // that is accepted.
    const std::string fits(255 - std::string("::beginContactWithW").size(), 'y');
    EXPECT_EQ(1, registry->registerCollisionLua((fits + "::beginContactWithW").c_str(), 6));

    engine->setHandleMode(GB2HandleMode_Default);
    GB2Node* a = GB2Node::createWithNode(nullptr);
    a->setName(longName.c_str());
    // Both boxes cover the same square, which puts the long name before the stepping code as well.
    // The case passes if the frames run without a crash.
    a->addBoxFrom(b2Vec2(0, 0), b2Vec2(1, 1));
    GB2Node* b = GB2Node::createWithStaticBody(nullptr, nullptr);
    b->setName("W");
    b->addBoxFrom(b2Vec2(0, 0), b2Vec2(1, 1));
    step(3);
}

TEST_F(PhysicsNodeTest, DeletionDropsTheBodyReferenceExactlyOnce)
{
    CCNode* layer = CCNode::create();
    layer->retain();
    GB2Node* bodiless = GB2Node::create();
    bodiless->retain();
    bodiless->deleteNow();
    // The second call must be harmless too. Releasing a body reference that was never taken would
    // use up the case's own.
    bodiless->deleteNow();
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(1u, bodiless->retainCount()) << "a node without a body holds no body reference";
    bodiless->release();

    GB2Node* node = GB2Node::createWithDynamicBody("crate", CCNode::create());
    node->retain();
    // The z order is a whole number, and 3.7 is cut to 3, not rounded.
    node->setParent(layer, 3.7f);
    EXPECT_EQ(3, node->getCCNode()->getZOrder());
    node->setParent(layer);
    EXPECT_EQ(1u, layer->getChildrenCount()) << "moving the display node again does not add it twice";
    // Other code may take the display node off its parent first; deleteNow further down has to
    // cope with that.
    node->getCCNode()->removeFromParentAndCleanup(true);
    GB2Node* again = GB2Node::createWithDynamicBody("crate", nullptr);
    again->retain();
    EXPECT_TRUE(again->initWithShapeNameAndSprite("ball", b2_staticBody, nullptr));
    // Two bodies, one for each node. A third would mean that the first body of the second node had
    // been left behind in the world.
    EXPECT_EQ(2, engine->getWorld()->GetBodyCount()) << "initialising again replaced the body";
    again->deleteNow();
    node->deleteNow();
    node->deleteNow();
    node->destroyBody();
    EXPECT_EQ(0, engine->getWorld()->GetBodyCount());
    CCPoolManager::sharedPoolManager()->pop();
    // The pool's and the body's references are gone. A second drop by the repeated calls would
    // have taken the case's own and freed the node.
    EXPECT_EQ(1u, node->retainCount());
    EXPECT_EQ(1u, again->retainCount());
    node->release();
    again->release();
    layer->release();
}

TEST_F(PhysicsNodeTest, BodyOperationsNeedABody)
{
    GB2Node* node = GB2Node::create();
    // The statement runs in a child process and the pattern is matched against its stderr. The log
    // sink is removed there first, so the assert text is not caught by the fixture's log; the
    // parent process keeps its sink.
    EXPECT_DEATH((CCLogSetSink(nullptr), node->physicsPosition()),
                 "Assert failed: _body \\(sources/physics/GBox2D/GB2Node.cpp:[0-9]+, physicsPosition\\)");
    EXPECT_DEATH((CCLogSetSink(nullptr), node->setCCPosition(CCPoint(1, 1))), "_body .*GB2Node.cpp.*setCCPosition");
    // Unlike the two calls above, these accept a node without a body: queries answer false, null
    // or 0, and setters do nothing.
    EXPECT_FALSE(node->isAwake());
    EXPECT_FALSE(node->active());
    EXPECT_EQ(nullptr, node->addBoxFrom(b2Vec2(0, 0), b2Vec2(1, 1)));
    node->setBodyShape("crate");
    node->setAngle(1);
    node->setCollisionMaskBits(1);
    EXPECT_FLOAT_EQ(0.0f, node->angularVelocity());
}

TEST_F(PhysicsNodeTest, SpriteThatCannotBeMadeLeavesABodyWithoutDisplay)
{
    CCNode* layer = CCNode::create();
    layer->retain();
    for (const char* name : {"missing.png", "#missing-frame", ""}) {
        SCOPED_TRACE(name);
        GB2Sprite* sprite = GB2Sprite::createWithSpriteDynamicBody("crate", name);
        // A missing picture does not make creation fail, so callers must check getCCNode and not
        // just the sprite.
        ASSERT_NE(nullptr, sprite);
        EXPECT_EQ(nullptr, sprite->getCCNode());
        ASSERT_NE(nullptr, sprite->getBody());
        // From here to deleteNow each call meets a null display node. Those that only concern the
        // display do nothing, while setCCPosition still moves the body: 64 / 32 = 2 m.
        sprite->setParent(layer);
        sprite->setScale(2);
        sprite->setVisible(false);
        sprite->setDisplayFrameNamed("missing-frame");
        sprite->setCCPosition(CCPoint(64, 64));
        EXPECT_FLOAT_EQ(2.0f, sprite->physicsPosition().x);
        sprite->updateCCFromPhysics(0);
        EXPECT_FLOAT_EQ(0.0f, sprite->widthInM());
        sprite->deleteNow();
    }
    // With no display node, setParent had nothing to add to the layer.
    EXPECT_EQ(0u, layer->getChildrenCount());
    EXPECT_EQ(0, engine->getWorld()->GetBodyCount());
    layer->release();
}

TEST_F(PhysicsNodeTest, SceneOperationsActOnTheDisplayNode)
{
    CCNode* display = CCNode::create();
    GB2Node* node = GB2Node::createWithDynamicBody("crate", display);
    node->setScale(2);
    node->setVisible(false);
    EXPECT_FLOAT_EQ(2.0f, display->getScale());
    EXPECT_FALSE(display->isVisible());
    // The setters are passed on to the display node but this getter is not, so it does not report
    // what setVisible was given.
    EXPECT_TRUE(node->isVisible()) << "the physics node itself is never shown";
    CCAction* move = node->runAction(CCMoveBy::create(1, CCPoint(10, 0)));
    ASSERT_NE(nullptr, move);
    node->runAction(CCMoveBy::create(1, CCPoint(0, 10)));
    EXPECT_EQ(2u, display->numberOfRunningActions());
    // The returned action is the handle for stopping that one alone; the second action goes on
    // running.
    node->stopAction(move);
    EXPECT_EQ(1u, display->numberOfRunningActions());
    node->stopAllActions();
    EXPECT_EQ(0u, display->numberOfRunningActions());
    // Actions run on the display node, so without one there is nothing to run and the result is
    // null.
    EXPECT_EQ(nullptr, GB2Node::create()->runAction(CCMoveBy::create(1, CCPoint(1, 1))));
}

TEST_F(PhysicsNodeTest, TheDisplayNodeIsNeverAddedBelowItself)
{
    CCNode* display = CCNode::create();
    CCNode* inner = CCNode::create();
    display->addChild(inner);
    CCNode* layer = CCNode::create();
    GB2Node* node = GB2Node::createWithDynamicBody("crate", display);
    node->setParent(layer);
    // Either parent would close a loop in the scene tree. The check therefore has to climb from
    // the new parent through its ancestors, and it must do so before the display node leaves its
    // old parent, since the layer is still expected afterwards.
    for (CCNode* bad : {display, inner}) {
        node->setParent(bad);
        EXPECT_EQ(layer, display->getParent());
    }
    EXPECT_TRUE(log.contains("the parent is the display node or lies below it"));
}

// Box2D leaves a dynamic body without mass asleep where it is; the first step names such a body once, and the box and
// circle helpers give their fixture the density they are handed.
TEST_F(PhysicsNodeTest, MasslessDynamicBodiesAreNamedOnceAndDensityMakesThemFall)
{
    struct Case {
        const char* name;
        b2BodyType type;
        bool circle;
        float density;
        bool warned, falls;
    } cases[] = {
        {"BoxNoDensity", b2_dynamicBody, false, 0, true, false},
        {"CircleNoDensity", b2_dynamicBody, true, 0, true, false},
        {"BoxWithDensity", b2_dynamicBody, false, 1, false, true},
        {"CircleWithDensity", b2_dynamicBody, true, 2, false, true},
        {"StaticNoDensity", b2_staticBody, false, 0, false, false},
    };
    std::vector<GB2Node*> nodes;
    for (const Case& c : cases) {
        GB2Node* node = GB2Node::createFromShapeNameandSprite(nullptr, c.type, nullptr);
        // Set before the first step, because the warning quotes the node's name and the count
        // below searches for it.
        node->setName(c.name);
        b2Fixture* fixture = c.circle ? node->addCircleAt(b2Vec2(0, 0), 0.5f, c.density)
                                      : node->addBoxFrom(b2Vec2(0, 0), b2Vec2(0.5f, 0.5f), c.density);
        ASSERT_NE(nullptr, fixture) << c.name;
        EXPECT_FLOAT_EQ(c.density, fixture->GetDensity()) << c.name;
        // The bodies stand 3 m apart and are at most 1 m wide, so none touches another and each
        // falls or stays on its own.
        node->setPhysicsPosition(b2Vec2(static_cast<float>(nodes.size()) * 3, 10));
        nodes.push_back(node);
    }
    // Half a second of free fall at 10 m/s² covers about 1.3 m, from 10 down to roughly 8.7, which
    // is clearly below the limit of 9 used further down.
    step(30);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Case& c = cases[i];
        size_t warnings = 0;
        // Thirty steps have passed, so a warning repeated in each step would count 30 instead of
        // 1. The quotes around the name keep one name from matching inside another.
        for (const std::string& line : log.lines()) {
            if (line.find(std::string("'") + c.name + "'") != std::string::npos &&
                line.find("no mass") != std::string::npos) {
                ++warnings;
            }
        }
        EXPECT_EQ(c.warned ? 1u : 0u, warnings) << c.name << "\n" << log.joined();
        // Twice the density does not change the fall: any mass above zero is enough to make the
        // body move.
        EXPECT_EQ(c.falls, nodes[i]->physicsPosition().y < 9) << c.name;
    }
    EXPECT_EQ(nullptr, GB2Node::createWithNode(nullptr)->addCircleAt(b2Vec2(0, 0), 0)) << "a circle needs a radius";
}
