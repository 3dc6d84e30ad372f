/*
 * Exercises the shared GB2Engine from C++ and from Lua: its defaults, frame stepping, script
 * handlers, contact dispatch by node name, deletion during a step, and unit conversion. A typical
 * case builds nodes natively or with a script snippet, steps frames of 1/60 s, and reads back the
 * Lua globals that the handlers filled. Node contact handlers depend on the listener that Default
 * handle mode installs, so cases that use them switch the mode before stepping. Refused operations
 * are recognised by their log lines as well as by the unchanged state of the world.
 */
#include <cmath>
#include <limits>

#include "CCDirector.h"
#include "CCNode.h"
#include "CCScheduler.h"
#include "CCTouch.h"
#include "PhysicsTestFixture.h"
#include "sources/physics/GBox2D/GB2Collision.h"
#include "sources/physics/GBox2D/GB2ContactCallbackBase.h"
#include "sources/physics/GBox2D/GB2WorldContactListener.h"
#include "sources/physics/GBox2D/LuaGBox2D.h"

using namespace gbox2d;

namespace {

// A static ground box (20 m x 1 m, top at y = 0.5) named Ground, and the 2 m crate of the shape file named Box,
// at rest 5 cm above the ground (low enough that its landing does not bounce it off again).
const char* const kGroundAndBox = R"(
    engine = GB2Engine:sharedInstance()
    GB2ShapeCache:sharedGB2ShapeCache():addShapesWithFile(shapeFile)
    ground = GB2Node:createWithStaticBody(nil, nil)
    ground:setName("Ground")
    ground:addBoxFrom(b2Vec2(0, 0), b2Vec2(10, 0.5))
    box = GB2Node:createWithDynamicBody("crate", nil)
    box:setName("Box")
    box:setPhysicsPosition(b2Vec2(0, 1.55))
)";

}  // namespace

TEST_F(PhysicsTest, FreshEngineHasTheDocumentedDefaults)
{
    EXPECT_FLOAT_EQ(0.0f, engine->getGravity().x);
    EXPECT_FLOAT_EQ(-10.0f, engine->getGravity().y);
    EXPECT_FLOAT_EQ(32.0f, engine->getPtmRatio());
    EXPECT_EQ(8, engine->getVelocityIterations());
    EXPECT_EQ(3, engine->getPositionIterations());
    EXPECT_EQ(GB2HandleMode_Custom, engine->getHandleMode());
    // Custom mode starts without a contact listener, so a new engine reports no contacts to nodes
    // until the mode changes.
    EXPECT_EQ(nullptr, engine->getWorldContactListener());
    ASSERT_NE(nullptr, engine->getWorld());
    EXPECT_TRUE(engine->getWorld()->GetAllowSleeping());
    // The same values read through the Lua binding; whole floats such as 32 print without a
    // fraction.
    EXPECT_EQ("8 3 32", eval("GB2Engine:sharedInstance():getVelocityIterations() .. ' ' .. "
                             "GB2Engine:sharedInstance():getPositionIterations() .. ' ' .. "
                             "GB2Engine:sharedInstance():getPtmRatio()"));
    // Scripts see these enums as plain numbers, so this pins the values: a changed enum order
    // would break scripts that store or compare them.
    EXPECT_EQ("0 1 2 11 1 3", eval("b2_staticBody .. ' ' .. b2_kinematicBody .. ' ' .. b2_dynamicBody .. ' ' .. "
                                   "GB2Event_RayCast .. ' ' .. GB2HandleMode_Default .. ' ' .. "
                                   "GB2_CONTACTTYPE_POST_SOLVE"));
}

TEST_F(PhysicsTest, NodesFollowTheirBodiesOnlyInDefaultMode)
{
    CCNode* display = CCNode::create();
    ASSERT_TRUE(loadShapes());
    GB2Node* node = GB2Node::createWithDynamicBody("crate", display);
    ASSERT_NE(nullptr, node);
    step(10);
    // The body has fallen while its display node stayed at 0, so in this mode the caller must copy
    // positions itself.
    EXPECT_FLOAT_EQ(0.0f, display->getPosition().y) << "Custom mode moves no display node";
    EXPECT_LT(node->physicsPosition().y, 0.0f);

    engine->setHandleMode(GB2HandleMode_Default);
    ASSERT_NE(nullptr, engine->getWorldContactListener());
    // One step is enough to catch up: the position is copied from the body as a whole, times the
    // ratio of 32, not added up frame by frame.
    step(1);
    EXPECT_FLOAT_EQ(node->physicsPosition().y * 32.0f, display->getPosition().y);
}

TEST_F(PhysicsTest, TheSchedulerStepsTheSharedWorldEveryFrame)
{
    ASSERT_TRUE(loadShapes());
    GB2Node* node = GB2Node::createWithDynamicBody("crate", nullptr);
    // The tick goes through the director's scheduler, not through engine->update, so it passes
    // only if the engine has been scheduled without the case asking for it.
    CCDirector::sharedDirector()->getScheduler()->update(kFrame);
    EXPECT_LT(node->linearVelocity().y, 0.0f);
}

TEST_F(PhysicsTest, RatiosThatWouldDivideByZeroAreRefused)
{
    // NaN needs its own check, because it compares false with everything and would slip past a
    // plain "ratio <= 0" test. Infinity would turn every pixel position into 0 m. After each
    // refusal the former ratio, 32, stays in force.
    for (float bad : {0.0f, -4.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        engine->setPtmRatio(bad);
        EXPECT_FLOAT_EQ(32.0f, engine->getPtmRatio()) << bad;
    }
    EXPECT_TRUE(log.contains("GB2Engine::setPtmRatio: the pixel-to-metre ratio must be a positive number, 0 refused"));
    engine->setPtmRatio(64.0f);
    EXPECT_FLOAT_EQ(64.0f, engine->getPtmRatio());
}

TEST_F(PhysicsTest, DispatchersWithoutHandlersOrWithUnknownTypesCallNothing)
{
    CCTouch* touch = CCTouch::create();
    touch->setTouchInfo(1, 10, 20, 10, 300);
    EXPECT_EQ(0, engine->callScriptHandlerTouch(0, touch, nullptr));
    // With no handler the ray cast answers -1, which tells Box2D to ignore the fixture and carry
    // on; 0 would end the ray cast.
    EXPECT_FLOAT_EQ(-1.0f, engine->callScriptHandlerRayCast(nullptr, b2Vec2(0, 0), b2Vec2(1, 0), 0.5f));

    // Both handlers raise the same counter, so a count of 0 further down proves that neither of
    // them ran.
    run("calls = 0 "
        "GB2Engine:sharedInstance():registerScriptHandlerTouch(function(name, x, y, px, py) "
        "  calls = calls + 1; touched = name .. ' ' .. x .. ' ' .. y .. ' ' .. px .. ' ' .. py; return 7 end) "
        "GB2Engine:sharedInstance():registerScriptHandlerContact(function(t) calls = calls + 1 end)");
    EXPECT_EQ(0, engine->callScriptHandlerTouch(7, touch, nullptr));
    EXPECT_EQ(0, engine->callScriptHandlerTouch(-1, touch, nullptr));
    // 5 and 10 are not contact events; begin is 6 and pre-solve is 8. An unknown type must be
    // dropped before any handler is called.
    engine->callScriptHandlerContact(5, nullptr, nullptr, nullptr);
    engine->callScriptHandlerContact(10, nullptr, nullptr, nullptr);
    EXPECT_EQ("0", eval("calls"));

    // Type 3 reaches the script as the name "cancelled", and the handler's return value, 7, comes
    // back to the caller.
    EXPECT_EQ(7, engine->callScriptHandlerTouch(3, touch, nullptr));
    EXPECT_EQ("cancelled 10 300 10 300", eval("touched"));
}

TEST_F(PhysicsTest, HandlersReceiveTheirDocumentedArguments)
{
    run("e = GB2Engine:sharedInstance() "
        "e:registerScriptHandlerStep(function(dt) stepped = dt end) "
        "e:registerScriptHandlerRayCast(function(f, p, n, fraction) "
        "  ray = string.format('%s %g %g %g %g %g', tostring(f), p.x, p.y, n.x, n.y, fraction) return 0 end) "
        "e:registerScriptHandlerContact(function(t, c, extra) contact = t .. ' ' .. tostring(extra ~= nil) end)");
    // 0.25 has an exact binary form, so the step time prints back as the same digits.
    engine->update(0.25f);
    EXPECT_EQ("0.25", eval("stepped"));
    // The handler's 0 must come through as the result and not be taken for a missing handler,
    // which gives -1. The null fixture reaches the script as nil.
    EXPECT_FLOAT_EQ(0.0f, engine->callScriptHandlerRayCast(nullptr, b2Vec2(1, 2), b2Vec2(0, 1), 0.5f));
    EXPECT_EQ("nil 1 2 0 1 0.5", eval("ray"));
    b2Manifold manifold{};
    engine->callScriptHandlerContact(GB2Event_ContactPreSolve, nullptr, &manifold, nullptr);
    EXPECT_EQ("8 true", eval("contact"));
    // A manifold is passed here too, yet the script gets no third argument: begin events carry no
    // extra, while pre-solve events do.
    engine->callScriptHandlerContact(GB2Event_ContactBegin, nullptr, &manifold, nullptr);
    EXPECT_EQ("6 false", eval("contact"));
}

TEST_F(PhysicsTest, FallingBoxReportsBeginAndEndOfItsPairExactlyOnce)
{
    engine->setHandleMode(GB2HandleMode_Default);
    run(kGroundAndBox);
    run("counts = {begin = 0, finish = 0} "
        "box:registerScriptHandlerContact(GB2Event_ContactBegin, 'Ground', function(a, b, c) "
        "  counts.begin = counts.begin + 1 kept = c "
        "  pair = a:getName() .. '/' .. b:getName() .. '/' .. tostring(c:isEnabled()) end) "
        "box:registerScriptHandlerContact(GB2Event_ContactEnd, 'Ground', function(a, b, c) "
        "  counts.finish = counts.finish + 1 end)");
    // The crate's underside is at 1.55 - 1 = 0.55 and the ground's top at 0.5. Falling 5 cm takes
    // about 0.1 s, so 120 frames are a generous limit that keeps a missed contact from looping
    // forever.
    for (int frame = 0; frame < 120 && eval("counts.begin") == "0"; ++frame) step(1);
    EXPECT_EQ("1", eval("counts.begin"));
    // The node that registered the handler comes first, the node it touched second.
    EXPECT_EQ("Box/Ground/true", eval("pair"));
    // Inside the handler the same object reported true. The contact belongs to Box2D, which may
    // free it, so the collision must let go of the pointer once the handler returns.
    EXPECT_EQ("nil false", eval("tostring(kept:getContact()) .. ' ' .. tostring(kept:isEnabled())"))
        << "a collision kept past its handler has no contact";
    step(60);
    EXPECT_EQ("1 0", eval("counts.begin .. ' ' .. counts.finish")) << "a resting box keeps its one contact";

    // 6 m/s upward parts the boxes. Stopping at the first end event leaves no time for the crate
    // to fall back and start a second contact.
    run("box:setLinearVelocity(b2Vec2(0, 6))");
    for (int frame = 0; frame < 30 && eval("counts.finish") == "0"; ++frame) step(1);
    EXPECT_EQ("1 1", eval("counts.begin .. ' ' .. counts.finish"));
}

TEST_F(PhysicsTest, UnregisteredPairHandlerLeavesZeroAndIsNotCalled)
{
    engine->setHandleMode(GB2HandleMode_Default);
    run(kGroundAndBox);
    run("calls = 0 "
        "box:registerScriptHandlerContact(GB2Event_ContactBegin, 'Ground', function() calls = calls + 1 end) "
        "box:unregisterScriptHandlerContact(GB2Event_ContactBegin, 'Ground')");
    // The key joins the registering node's name, the kind of contact and the other node's name; a
    // handler of 0 means none is stored.
    EXPECT_EQ(0, GB2CollisionRegistry::sharedInstance()->scriptHandlerForKey("Box::beginContactWithGround"));
    // 90 frames are 1.5 s, far more than the 0.1 s drop, so the contact does take place and the
    // zero count is meaningful.
    step(90);
    EXPECT_EQ("0", eval("calls"));
}

TEST_F(PhysicsTest, StepNodeSlotCarriesEachNodesHandlerAndIsClearedAfterward)
{
    engine->setHandleMode(GB2HandleMode_Default);
    // The engine has one slot for a step-node handler. While a node's update handler runs, the
    // slot holds that node's handler, which each call to record compares. The node idle has no
    // handler and must leave no entry in the list.
    run("e = GB2Engine:sharedInstance() "
        "e:registerScriptHandlerStepNode(function() end) "
        "registered = e:getScriptHandlerStepNode() "
        "seen = {} "
        "local function record(dt, node) "
        "  seen[#seen + 1] = node:getName() .. '=' .. tostring(e:getScriptHandlerStepNode() == "
        "node:getScriptHandlerUpdate()) end "
        "first = GB2Node:createWithNode(nil) first:setName('first') first:registerScriptHandlerUpdate(record) "
        "second = GB2Node:createWithNode(nil) second:setName('second') second:registerScriptHandlerUpdate(record) "
        "idle = GB2Node:createWithNode(nil)");
    EXPECT_NE("0", eval("registered"));
    step(1);
    // Box2D puts a new body at the head of its list, so nodes are visited in reverse order of
    // creation.
    EXPECT_EQ("second=true first=true", eval("table.concat(seen, ' ')")) << "newest body first";
    // The step leaves the slot empty: even the handler registered on the engine before the step is
    // gone from it.
    EXPECT_EQ(0, engine->getScriptHandlerStepNode());
}

TEST_F(PhysicsTest, NodeFlaggedInsideItsContactHandlerIsDeletedAfterTheStep)
{
    engine->setHandleMode(GB2HandleMode_Default);
    CCNode* layer = CCNode::create();
    // Holds the layer through the pool pop near the end, which would otherwise release it.
    layer->retain();
    run(kGroundAndBox);
    // The comma expression pushes the global first and then yields -1, the index of the value just
    // pushed. The pop after it restores the Lua stack.
    auto* box = static_cast<GB2Node*>(CCLuaStack::toUserType(L, (lua_getglobal(L, "box"), -1), "GB2Node"));
    lua_pop(L, 1);
    ASSERT_NE(nullptr, box);
    CCNode* display = CCNode::create();
    box->setCCNode(display);
    box->setParent(layer);
    ASSERT_EQ(1u, layer->getChildrenCount());

    // Both sides see the contact in the same step: the box deletes itself first, the ground's handler runs after.
    run("box:registerScriptHandlerContact(GB2Event_ContactBegin, 'Ground', function(a) "
        "  a:deleteNow() bodyKeptDuringStep = a:getBody() ~= nil end) "
        "ground:registerScriptHandlerContact(GB2Event_ContactBegin, 'Box', function(a, b) "
        "  laterSawBody = b:getBody() ~= nil end)");
    // Two bodies, ground and crate, exist at first; the loop ends as soon as the flagged crate's
    // body has been removed.
    b2World* world = engine->getWorld();
    for (int frame = 0; frame < 120 && world->GetBodyCount() == 2; ++frame) step(1);
    EXPECT_EQ(1, world->GetBodyCount());
    // Box2D cannot destroy a body while its world is locked, so deleteNow only marks the node
    // here. The ground's handler, which runs later in the same step, still finds the body.
    EXPECT_EQ("true true", eval("tostring(bodyKeptDuringStep) .. ' ' .. tostring(laterSawBody)"));
    EXPECT_EQ(0u, layer->getChildrenCount());
    EXPECT_EQ(nullptr, display->getParent());

    // Popping the pool drops the last references. The Lua variable box does not keep the node
    // alive, and using it must give a script error rather than reach freed memory. The select call
    // picks the error message out of the results of pcall.
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_NE(std::string::npos, eval("select(2, pcall(function() return box:getName() end))").find("invalid 'self'"))
        << "the script's value goes stale once the node is freed";
    // More frames show that neither the engine nor the world still refers to the freed node.
    step(5);
    layer->release();
}

TEST_F(PhysicsTest, HandlersMayDeleteNodesAndTheWorldDuringTheFrameStep)
{
    engine->setHandleMode(GB2HandleMode_Default);
    // The newest node, c, is visited first and deletes both itself and b, the next in the list.
    // The walk must still reach a, so it cannot rely on a next pointer read before the handler
    // ran.
    run("a = GB2Node:createWithNode(nil) b = GB2Node:createWithNode(nil) c = GB2Node:createWithNode(nil) "
        "c:registerScriptHandlerUpdate(function() c:deleteNow() b:deleteNow() end) "
        "a:registerScriptHandlerUpdate(function() reachedA = true end)");
    step(1);
    EXPECT_EQ(1, engine->getWorld()->GetBodyCount());
    EXPECT_EQ("true", eval("tostring(reachedA)"));

    // The world disappears in the middle of update, so update has to look at it again after the
    // step handler returns. The later frames run with no world at all.
    run("local e = GB2Engine:sharedInstance() e:registerScriptHandlerStep(function() e:deleteWorld() end)");
    step(1);
    EXPECT_EQ(nullptr, engine->getWorld());
    step(2);
}

TEST_F(PhysicsTest, WorldChangesInsideContactHandlersAreRefusedNotAsserted)
{
    engine->setHandleMode(GB2HandleMode_Default);
    run(kGroundAndBox);
    // The first three attempts are refused with a log line and let the handler go on. CreateBody
    // raises a script error that ends the handler, so it comes last and attempted is set before
    // it.
    run("box:registerScriptHandlerContact(GB2Event_ContactBegin, 'Ground', function(a) "
        "  made = GB2Node:createWithDynamicBody(nil, nil) "
        "  GB2Engine:sharedInstance():deleteWorld() "
        "  a:destroyBody() "
        "  attempted = true "
        "  GB2Engine:sharedInstance():getWorld():CreateBody(b2BodyDef:new_local()) end)");
    for (int frame = 0; frame < 120 && eval("tostring(attempted)") != "true"; ++frame) step(1);
    EXPECT_EQ("nil", eval("tostring(made)"));
    // Ground and crate are both still there: nothing was added, and neither destroyBody nor
    // deleteWorld took effect.
    EXPECT_EQ(2, engine->getWorld()->GetBodyCount());
    EXPECT_TRUE(log.contains("GB2Node::initWithShapeNameAndSprite: bodies cannot be made inside the world step (a "
                             "contact handler); make them after the step"));
    EXPECT_TRUE(log.contains("GB2Engine::deleteWorld: refused inside the world step (a contact handler); call it "
                             "after the step"));
    EXPECT_TRUE(log.contains("GB2Node::destroyBody: refused inside the world step (a contact handler); do it after "
                             "the step"));
    // The whole log is searched for a part of the line, since the full text of a script error
    // holds more than the words checked here.
    bool scriptError = false;
    for (const std::string& line : log.lines()) {
        scriptError |= line.find("error in function 'CreateBody': the world is locked") != std::string::npos;
    }
    EXPECT_TRUE(scriptError) << log.joined();
}

TEST_F(PhysicsTest, AWorldStepInsideAContactHandlerIsAScriptError)
{
    engine->setHandleMode(GB2HandleMode_Default);
    run(kGroundAndBox);
    // The flag is set before Step, because the error raised by Step ends the handler. Entering
    // Step again while the world is resolving contacts would corrupt its state.
    run("box:registerScriptHandlerContact(GB2Event_ContactBegin, 'Ground', function() "
        "  attempted = true "
        "  GB2Engine:sharedInstance():getWorld():Step(1 / 60, 8, 3) end)");
    for (int frame = 0; frame < 120 && eval("tostring(attempted)") != "true"; ++frame) step(1);
    EXPECT_EQ("true", eval("tostring(attempted)"));
    bool scriptError = false;
    for (const std::string& line : log.lines()) {
        scriptError |= line.find("error in function 'Step': the world is locked") != std::string::npos;
    }
    EXPECT_TRUE(scriptError) << log.joined();
}

TEST_F(PhysicsTest, WorldlessEngineSkipsSteppingAndRefusesBodies)
{
    engine->deleteWorld();
    // The second call finds no world and must do nothing.
    engine->deleteWorld();
    engine->setHandleMode(GB2HandleMode_Default);
    // The listener belongs to the engine, so the mode can be set while there is no world.
    EXPECT_NE(nullptr, engine->getWorldContactListener());
    step(2);
    EXPECT_EQ(nullptr, GB2Node::createWithDynamicBody(nullptr, nullptr));
    EXPECT_TRUE(log.contains("GB2Node::initWithShapeNameAndSprite: the physics engine has no world; no body made"));

    // The case never deletes this world itself; it passes it to the engine. The falling crate then
    // shows that stepping starts again with the new world.
    engine->setWorld(new b2World(b2Vec2(0, -10)));
    ASSERT_TRUE(loadShapes());
    GB2Node* node = GB2Node::createWithDynamicBody("crate", nullptr);
    ASSERT_NE(nullptr, node);
    step(1);
    EXPECT_LT(node->linearVelocity().y, 0.0f);
}

TEST_F(PhysicsTest, DeleteAllObjectsDetachesEveryNodeAndKeepsPlainBodies)
{
    CCNode* layer = CCNode::create();
    GB2Node* held = GB2Node::createWithNode(CCNode::create());
    // The case's own reference lets it look at the node after the engine has dropped the one held
    // for the body.
    held->retain();
    held->setParent(layer);
    b2BodyDef plain;
    // A body made directly through Box2D has no node, so deleteAllObjects has to pass over it.
    engine->getWorld()->CreateBody(&plain);
    engine->deleteAllObjects();
    EXPECT_EQ(1, engine->getWorld()->GetBodyCount());
    EXPECT_EQ(0u, layer->getChildrenCount());
    EXPECT_EQ(nullptr, held->getBody());
    EXPECT_EQ(nullptr, held->getCCNode());
    // Both calls come after the body is gone and must not release its reference again.
    held->deleteNow();
    held->destroyBody();
    // This also releases layer, which the case does not retain, so layer must not be used beyond
    // this point. Of the references to held, only the case's own is left.
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(1u, held->retainCount()) << "the body's reference was dropped once";
    held->release();
}

TEST_F(PhysicsTest, ScriptContactListenerSeesEveryKindWithItsExtraArgument)
{
    run(kGroundAndBox);
    // This listener is set on the world directly, without Default mode. Kinds 0 and 1, begin and
    // end, come without an extra argument; 2 and 3, pre-solve and post-solve, bring one.
    run("kinds = {} "
        "listener = GB2ContactListener:new_local() "
        "listener:registerScriptHandler(function(kind, contact, extra) "
        "  kinds[kind] = (kinds[kind] or 0) + 1 "
        "  if kind >= 2 then assert(extra ~= nil) else assert(extra == nil) end "
        "  assert(tolua.type(contact) == 'b2Contact') end) "
        "engine:getWorld():SetContactListener(listener)");
    step(90);
    // Begin is reported once, while the two solve events recur in each step in which the touching
    // pair is awake; hence exactly 1 against more than 10.
    EXPECT_EQ("1 true true", eval("kinds[0] .. ' ' .. tostring(kinds[2] > 10) .. ' ' .. tostring(kinds[3] > 10)"))
        << log.joined();
    // The world keeps a bare pointer to an object that belongs to Lua, so it is detached before
    // either of them goes away.
    engine->getWorld()->SetContactListener(nullptr);
}

TEST_F(PhysicsTest, NativePairCallbacksAreReachedThroughTheRegistry)
{
    struct Counter : GB2ContactCallbackBase {
        void collide(GB2Node* a, GB2Node* b, GB2Collision* collision) override
        {
            // A null collision would show as "? ", so the exact text checked below also proves
            // that one was passed.
            seen += std::string(a->getName()) + "/" + b->getName() + (collision ? " " : "? ");
        }
        std::string seen;
    } counter;
    GB2CollisionRegistry* registry = GB2CollisionRegistry::sharedInstance();
    GB2Node* ball = GB2Node::create();
    ball->setName("Ball");
    GB2Node* wall = GB2Node::create();
    wall->setName("Wall");
    GB2Collision collision;
    EXPECT_EQ(1, registry->registerCollision("Ball::beginContactWithWall", &counter));
    // Of these three calls only the first matches the key. The second swaps the nodes and would
    // need "Wall::beginContactWithBall"; the third asks for the end kind. A pair is therefore
    // ordered.
    registry->callCollision(ball, wall, &collision, "begin");
    registry->callCollision(wall, ball, &collision, "begin");
    registry->callCollision(ball, wall, &collision, "end");
    EXPECT_EQ("Ball/Wall ", counter.seen);
    // The registry stores the address of a local object, so it must be unregistered before the
    // case returns.
    EXPECT_EQ(1, registry->unregisterCollision("Ball::beginContactWithWall"));
    registry->callCollision(ball, wall, &collision, "begin");
    EXPECT_EQ("Ball/Wall ", counter.seen);
    EXPECT_EQ(nullptr, registry->callbackForKey("Ball::beginContactWithWall"));
}

TEST_F(PhysicsTest, ConversionsAndRandomValuesFollowTheRatio)
{
    engine->setPtmRatio(64);
    // 2 m x 64 = 128 pixels and -0.5 m x 64 = -32; a leftover ratio of 32 would give 64 and -16.
    EXPECT_EQ("128 -32", eval("CCPointFromb2Vec2(b2Vec2(2, -0.5)).x .. ' ' .. CCPointFromb2Vec2(b2Vec2(2, -0.5)).y"));
    const CCPoint point = CCPointFromb2Vec2(b2Vec2FromCCPoint(CCPoint(96, 16)));
    EXPECT_FLOAT_EQ(96.0f, point.x);
    // 16 pixels / 64 = 0.25 m. The round trip alone would not notice a wrong ratio, because it
    // cancels out.
    EXPECT_FLOAT_EQ(0.25f, b2Vec2FromCCPoint(CCPoint(96, 16)).y);
    srand48(7);
    // The lower bound may be returned, the upper one may not, unless both are equal as in the last
    // check.
    for (int i = 0; i < 1000; ++i) {
        const float value = randomValueBetween(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LT(value, 3.0f);
    }
    EXPECT_FLOAT_EQ(5.0f, randomValueBetween(5.0f, 5.0f));
}

TEST_F(PhysicsTest, ScriptDeleteAndCollectionDropOnlyTheScriptsReference)
{
    ASSERT_TRUE(loadShapes());
    run("local kept = GB2Node:new_local() "
        "assert(kept:initWithShapeNameAndSprite('crate', b2_dynamicBody, nil)) "
        "kept:setName('kept') "
        "local dropped = GB2Node:new_local() "
        "local deleted = GB2Node:new() deleted:init() deleted:delete()");
    // The chunk's locals are out of scope, so this collection finalises kept and dropped. Lua owns
    // objects made with new_local; the one made with new was deleted by the script.
    lua_gc(L, LUA_GCCOLLECT, 0);
    ASSERT_EQ(1, engine->getWorld()->GetBodyCount());
    GB2Node* kept = GB2Node::nodeForBody(engine->getWorld()->GetBodyList());
    ASSERT_NE(nullptr, kept) << "the body still holds its node";
    EXPECT_STREQ("kept", kept->getName());
    engine->setHandleMode(GB2HandleMode_Default);
    // The steps reach the node through its body, which would fail if collection had freed it.
    step(2);
    // Drops the body's reference, the one that kept the node alive after Lua let go.
    kept->deleteNow();
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(0, engine->getWorld()->GetBodyCount());
}
