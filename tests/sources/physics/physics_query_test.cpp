/*
 * Drives world queries, ray casts, explosions and text helpers, mostly from Lua: run executes a
 * chunk, and eval hands the value of an expression back as text to compare. SetUp builds a row of
 * boxes, and the scripts leave their findings in Lua globals such as hits, calls or outcome, so a
 * run has to come before the eval that reads them. Callbacks made with new are deleted by the
 * script, while those made with new_local are left to the collector. Where Lua cannot show the
 * point, as with address order, the C++ classes are called directly.
 */
#include <string>

#include "PhysicsTestFixture.h"
#include "sources/physics/GBox2D/GB2QueryCallbackExplosion.h"
#include "sources/physics/GBox2D/GB2Util.h"
#include "sources/plugin/VoidArray/VoidArray.h"

int tolua_PluginVoidArrayExtension_open(lua_State*);

using namespace gbox2d;

namespace {

// The known world, in the engine's world without gravity: 1 m dynamic boxes centred on the x axis at x = 2, 5 and 8,
// and a static one at x = 11. In Lua, at(f) gives the x of a fixture's body.
const char* const kRow = R"(
    world = GB2Engine:sharedInstance():getWorld()
    world:SetGravity(b2Vec2(0, 0))
    function box(x, kind)
        local def = b2BodyDef:new_local()
        def.type = kind
        def.position = b2Vec2(x, 0)
        local body = world:CreateBody(def)
        local shape = b2PolygonShape:new_local()
        shape:SetAsBox(0.5, 0.5)
        body:CreateFixture(shape, 1)
        return body
    end
    for _, x in ipairs({2, 5, 8}) do box(x, b2_dynamicBody) end
    box(11, b2_staticBody)
    function at(fixture) return fixture:GetBody():GetPosition().x end
)";

// Gives each test its own row of boxes. Nothing here steps the world, so the boxes stay at x = 2,
// 5, 8 and 11 unless a test moves or destroys them.
class PhysicsQueryTest : public PhysicsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the next two lines use the Lua state L and the
        // engine that kRow asks for its world.
        PhysicsTest::SetUp();
        tolua_PluginVoidArrayExtension_open(L);
        run(kRow);
    }
};

}  // namespace

// Shows how a handler's Lua result becomes the number that Box2D expects from a ray callback: 1
// goes on at full length, 0 stops, and the hit's own fraction clips the ray there. The cases also
// fix that nil counts as 0 and true as 1.
TEST_F(PhysicsQueryTest, RayCastHandlersSteerTheRayByWhatTheyReturn)
{
    // A ray along the axis from x = 0 to 12 meets the left faces at 1.5, 4.5, 7.5 and 10.5 m.
    struct Case {
        const char* answer;  // the handler's return expression
        const char* hits;    // the x of each reported body, in report order, and the fraction of each
    };
    // A fraction is the distance to the face over the ray's 12 m: 1.5 / 12 = 0.125, 4.5 / 12 =
    // 0.375, 7.5 / 12 = 0.625 and 10.5 / 12 = 0.875. The words "first" and "nearest last" are no
    // hit lists but choose a different check below.
    const Case cases[] = {
        {"1", "2:0.125 5:0.375 8:0.625 11:0.875"},
        {"0", "first"},
        {"fraction", "nearest last"},
        {"nil", "first"},
        {"true", "2:0.125 5:0.375 8:0.625 11:0.875"},
    };
    for (const Case& c : cases) {
        // The answer is pasted in as the handler's return expression, so "fraction" there names
        // the handler's own argument. Resetting hits in the same chunk keeps one case's hits out
        // of the next.
        run(std::string("hits = {} cb = GB2RayCastCallback:new() "
                        "cb:registerScriptHandler(function(f, p, n, fraction) "
                        "  hits[#hits + 1] = {x = at(f), fraction = fraction, px = p.x, nx = n.x} return ") +
            c.answer + " end) world:RayCast(cb, b2Vec2(0, 0), b2Vec2(12, 0)) cb:delete()");
        const std::string expected = c.hits;
        if (expected == "first") {
            // Only the number of hits is checked, since Box2D does not promise that the nearest
            // fixture is reported first.
            EXPECT_EQ("1", eval("#hits")) << c.answer;
        } else if (expected == "nearest last") {
            // The nearest hit is the left face of the box at 2: fraction 0.125, point x = 0.125 x
            // 12 = 1.5, and a normal of -1 pointing back towards the ray's start.
            EXPECT_EQ("2 0.125 1.5 -1", eval("hits[#hits].x .. ' ' .. hits[#hits].fraction .. ' ' .. "
                                             "hits[#hits].px .. ' ' .. hits[#hits].nx"))
                << "every later hit lies nearer than the clip, so the last one is the closest";
            // Once the ray is clipped at a hit, a farther face can't be reported, so the fractions
            // have to fall strictly from one hit to the next.
            EXPECT_EQ("true", eval("(function() for i = 2, #hits do if hits[i].fraction >= hits[i - 1].fraction "
                                   "then return false end end return true end)()"));
        } else {
            // The hits are sorted by fraction before comparing, because the order of reports
            // follows Box2D's tree and not the distance.
            EXPECT_EQ(expected, eval("(function() table.sort(hits, function(a, b) return a.fraction < b.fraction "
                                     "end) local out = {} for _, h in ipairs(hits) do "
                                     "out[#out + 1] = h.x .. ':' .. h.fraction end "
                                     "return table.concat(out, ' ') end)()"))
                << c.answer;
        }
    }
}

// Fixes the defaults: with no handler a ray callback returns 1 and a query callback returns false,
// which tells Box2D to stop.
TEST_F(PhysicsQueryTest, ACallbackWithoutHandlerLetsTheRayGoOnAndEndsAQuery)
{
    EXPECT_EQ("1 false", eval("GB2RayCastCallback:new_local():ReportFixture(nil, b2Vec2(0, 0), b2Vec2(1, 0), 0.5) "
                              ".. ' ' .. tostring(GB2QueryCallback:new_local():ReportFixture(nil))"));
    // The box around (6, 0) with half size 6 covers x = 0 to 12 and so all four bodies. A count of
    // 1 therefore comes from the query ending early and not from a lack of fixtures.
    run("calls = 0 q = GB2QueryCallback:new_local() q:registerScriptHandler(function(f) calls = calls + 1 "
        "  seen = at(f) return true end) "
        "world:QueryAABB(q, GB2Util:newAABB(b2Vec2(6, 0), 6))");
    EXPECT_EQ("1", eval("calls")) << "the query ends after the first fixture, whatever the handler says";
    // The same query runs again without a handler. The count must stay at 1, and a handler id of 0
    // means that none is registered.
    run("q:unregisterScriptHandler() world:QueryAABB(q, GB2Util:newAABB(b2Vec2(6, 0), 6))");
    EXPECT_EQ("1 0", eval("calls .. ' ' .. q:getScriptHandler()"));
    // Registering something other than a function has to raise a Lua error that says what was
    // wanted.
    EXPECT_NE(std::string::npos, eval("errorOf(function() q:registerScriptHandler(3) end)").find("a function"));
}

TEST_F(PhysicsQueryTest, PointPickingFindsOnlyDynamicBodies)
{
    // The box at 5 covers 4.5 to 5.5 by -0.5 to 0.5, so (5.2, 0.3) is inside it. The last point
    // lies 0.01 m inside the corner (2.5, -0.5) of the box at 2.
    const struct {
        const char* point;
        const char* picked;
    } cases[] = {
        {"b2Vec2(5.2, 0.3)", "5"},
        {"b2Vec2(11, 0)", "none"},   // static
        {"b2Vec2(3.5, 0)", "none"},  // between two boxes
        {"b2Vec2(2.49, -0.49)", "2"},
    };
    for (const auto& c : cases) {
        // The fixture is read into picked and same before pick:delete(), as the callback can't be
        // asked afterwards.
        run(std::string("pick = GB2QueryCallbackSimple:new(") + c.point + ") "
            "world:QueryAABB(pick, GB2Util:newAABB(pick.m_point)) "
            "picked = pick:getFixture() and at(pick:getFixture()) or 'none' "
            "same = pick:getFixture() == pick.m_fixture pick:delete()");
        // The method and the field have to agree in the misses too: there both are nil, which
        // compare equal and give "none true".
        EXPECT_EQ(std::string(c.picked) + " true", eval("picked .. ' ' .. tostring(same)")) << c.point;
    }
}

TEST_F(PhysicsQueryTest, AnExplosionPushesByDistanceFromItsCentre)
{
    // Radius 5, power 2 at the origin: the impulse is (5 - distance) x 2 along the unit offset.
    run(R"(
        world = b2World:new(b2Vec2(0, 0))
        GB2Engine:sharedInstance():deleteWorld()
        GB2Engine:sharedInstance():setWorld(world)
        bodies = {}
        function ball(name, x, y, kind, sensor)
            local def = b2BodyDef:new_local()
            def.type = kind or b2_dynamicBody
            def.position = b2Vec2(x, y)
            local body = world:CreateBody(def)
            local shape = b2CircleShape:new_local()
            shape.m_radius = 0.25
            local fixture = b2FixtureDef:new_local()
            fixture.shape = shape
            fixture.density = 1
            fixture.isSensor = sensor or false
            body:CreateFixture(fixture)
            bodies[name] = body
        end
        ball("on the rim", 3, 4)
        ball("near", 0, 1)
        ball("centre", 0, 0)
        ball("sensor", 1, 0, nil, true)
        ball("static", -1, 0, b2_staticBody)
        ball("beyond, overlapping", 5.2, 0)
        ball("far", 7, 0)
        GB2Util:explose(world, b2Vec2(0, 0), 5, 2)
        function impulse(name)
            local b = bodies[name]
            local v = b:GetLinearVelocity()
            return string.format("%.3f %.3f", v.x * b:GetMass(), v.y * b:GetMass())
        end
    )");
    // Near: (5 - 1) x 2 = 8 upwards. On the rim: the distance is 5, so nothing is left. The ball
    // at 5.2 reaches in to 4.95 and is hit, but its centre lies outside the radius, so (5 - 5.2) x
    // 2 = -0.4 pulls it inwards. The ball in the centre has no direction to be pushed in.
    const struct {
        const char* body;
        const char* impulse;
    } cases[] = {
        {"on the rim", "0.000 0.000"},
        {"near", "0.000 8.000"},
        {"centre", "0.000 0.000"},
        {"sensor", "0.000 0.000"},
        {"static", "0.000 0.000"},
        {"beyond, overlapping", "-0.400 0.000"},
        {"far", "0.000 0.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.impulse, eval(std::string("impulse('") + c.body + "')")) << c.body;
}

// Covers the collector alone, without applying an impulse: which bodies it gathers, that none is
// listed twice, and that clearing the list or deleting the collector leaves the bodies in the
// world.
TEST_F(PhysicsQueryTest, TheExplosionCollectorListsEachReachedBodyOnceInAddressOrder)
{
    // The circle covers x = 2 to 6. The boxes at 2 and 5 span 1.5 to 2.5 and 4.5 to 5.5 and reach
    // into it, while the box at 8 begins at 7.5.
    run("boom = GB2QueryCallbackExplosion:new(b2Vec2(4, 0), 2) "
        "world:QueryAABB(boom, GB2Util:newAABB(b2Vec2(4, 0), 2)) "
        "results = boom:getQueryResults()");
    EXPECT_EQ("2", eval("results:count()")) << "the boxes at 2 and 5 overlap the circle; 8 does not";
    // The list is ordered by address, which says nothing about position, so the x values are
    // sorted first. The cast gives the plain pointer from get its type back.
    EXPECT_EQ("2 5", eval("(function() local xs = {} for i = 0, results:count() - 1 do "
                          "xs[#xs + 1] = tolua.cast(results:get(i), 'b2Body'):GetPosition().x end "
                          "table.sort(xs) return table.concat(xs, ' ') end)()"));
    // Box2D puts new bodies at the head of its list, so GetBodyList() is the static box at 11,
    // made last and outside the circle.
    EXPECT_EQ("true false", eval("tostring(boom:IsContain(tolua.cast(results:get(0), 'b2Body'))) .. ' ' .. "
                                 "tostring(boom:IsContain(world:GetBodyList()))"));
    run("results:remove(0) results:setObjects({}) boom:delete()");
    EXPECT_EQ("4", eval("world:GetBodyCount()")) << "the bodies stay the world's";

    // A second collector is filled from C++, where the pointers themselves can be compared.
    GB2QueryCallbackExplosion collector(b2Vec2(4, 0), 2);
    engine->getWorld()->QueryAABB(&collector, GB2Util::newAABB(b2Vec2(4, 0), 2));
    VoidArray* results = collector.getQueryResults();
    // Stops the test here on a wrong count, so that get(1) below isn't asked for an entry that
    // isn't there.
    ASSERT_EQ(2u, results->count());
    // Strictly less proves the order and also that the two entries are different bodies.
    EXPECT_LT(reinterpret_cast<uintptr_t>(results->get(0)), reinterpret_cast<uintptr_t>(results->get(1)));
}

// A query or ray walks Box2D's structures while it calls the handler, so changes to bodies must
// fail with an error there and work again afterwards.
TEST_F(PhysicsQueryTest, HandlersCannotChangeTheWorldTheyAreWalking)
{
    // Each attempt is wrapped in errorOf, so one refusal doesn't end the handler before the next
    // attempt. The query box spans only 4.8 to 5.2 in x and finds just the box at 5.
    run(R"(
        outcome = {}
        q = GB2QueryCallback:new_local()
        q:registerScriptHandler(function(f)
            outcome.destroy = errorOf(function() world:DestroyBody(f:GetBody()) end)
            outcome.create = errorOf(function() world:CreateBody(b2BodyDef:new_local()) end)
            outcome.move = errorOf(function() f:GetBody():SetTransform(b2Vec2(50, 50), 0) end)
            outcome.push = errorOf(function() f:GetBody():ApplyLinearImpulse(b2Vec2(1, 0), b2Vec2(0, 0)) end)
        end)
        world:QueryAABB(q, GB2Util:newAABB(b2Vec2(5, 0), 0.2))
        r = GB2RayCastCallback:new_local()
        r:registerScriptHandler(function(f)
            outcome.rayDestroy = errorOf(function() world:DestroyBody(f:GetBody()) end)
            return 1
        end)
        world:RayCast(r, b2Vec2(0, 0), b2Vec2(12, 0))
    )");
    for (const char* change : {"destroy", "create", "move", "rayDestroy"}) {
        EXPECT_NE(std::string::npos, eval(std::string("outcome.") + change).find("the world is locked")) << change;
    }
    EXPECT_EQ("no error", eval("outcome.push")) << "velocities may change";
    // Still four bodies: neither the refused destroy nor the refused create left a trace.
    EXPECT_EQ("4", eval("world:GetBodyCount()"));
    run("world:DestroyBody(world:GetBodyList())");
    EXPECT_EQ("3", eval("world:GetBodyCount()")) << "after the query the world may change again";

    // A world of the script's collected while a query runs cannot be destroyed then: it is kept, and said so.
    LogCapture log;
    // The world in the inner block is out of reach once the block ends, so the forced collection
    // finalizes it while the outer query still holds the lock.
    run(R"(
        q = GB2QueryCallback:new_local()
        q:registerScriptHandler(function()
            do local dropped = b2World:new_local(b2Vec2(0, 0)) end
            collectgarbage()
            collectgarbage()
            return false
        end)
        world:QueryAABB(q, GB2Util:newAABB(b2Vec2(5, 0), 0.2))
    )");
    EXPECT_TRUE(log.contains("a value the scripts dropped is kept, not destroyed: the world is locked"));
}

// Covers the text format "x,y|x,y": how it is split, how broken pieces are read, and when a
// polygon takes the result.
TEST_F(PhysicsQueryTest, TextsBecomePiecesVerticesAndPolygons)
{
    EXPECT_EQ("2 1,2 3,4", eval("(function() local p = GB2Util:split('1,2|3,4', '|') "
                                "return #p .. ' ' .. p[1] .. ' ' .. p[2] end)()"));
    // An empty piece between two separators is kept, so later pieces don't shift to a lower index.
    EXPECT_EQ("3 [a] [] [b]", eval("(function() local p = GB2Util:split('a||b', '|') "
                                   "return #p .. ' [' .. table.concat(p, '] [') .. ']' end)()"));
    // An empty separator gives the whole text back as one piece.
    EXPECT_EQ("1 abc", eval("(function() local p = GB2Util:split('abc', '') return #p .. ' ' .. p[1] end)()"));
    // Lua sees the first vertex of the array, and nil when the text holds none.
    EXPECT_EQ("1 2 nil", eval("(function() local v = GB2Util:getVertices('1,2|3,4', 2) "
                              "return v.x .. ' ' .. v.y .. ' ' .. tostring(GB2Util:getVertices('', 0)) end)()"));

    const std::vector<b2Vec2> vertices = GB2Util::vertices("1,2|3|5,6");
    ASSERT_EQ(3u, vertices.size());
    EXPECT_FLOAT_EQ(0.0f, vertices[1].x) << "a piece without both numbers gives (0, 0)";
    EXPECT_FLOAT_EQ(0.0f, vertices[1].y);
    EXPECT_FLOAT_EQ(6.0f, vertices[2].y);

    // The count is an upper limit: 9 with three points uses three, and 3 with four points uses the
    // first three. A vertexCount of 4 means that the call was refused and the starting box is
    // untouched.
    const struct {
        const char* text;
        int count;
        int vertexCount;  // after the call; the shape starts as a 4-point box
    } cases[] = {
        {"0,0|1,0|0,1", 9, 3},   // a larger count than the text holds uses the text
        {"0,0|2,0|2,2|0,2", 3, 3},
        {"0,0|1,0", 2, 4},       // too few points: unchanged
        {"0,0|1,0|0,1", 2, 4},
        {"0,0|1,0|2,0", 3, 4},   // no area
        {"", 3, 4},
        {"0,0|1,0|2,0.1|3,0.3|4,0.6|5,1|5.5,1.5|5.8,2|6,3|6,4", 10, 4},  // more points than a polygon holds
    };
    for (const auto& c : cases) {
        b2PolygonShape shape;
        shape.SetAsBox(1, 1);
        GB2Util::setVerticesForPolygonShape(&shape, c.text, c.count);
        EXPECT_EQ(c.vertexCount, shape.m_count) << c.text << " / " << c.count;
    }
    // GetVertexCount is read before the second call, so the 3 shows the first call's success and
    // the false shows the second call's refusal.
    EXPECT_EQ("3 false", eval("(function() local s = b2PolygonShape:new_local() "
                              "local ok = GB2Util:setVerticesForPolygonShape(s, '0,0|1,0|0,1', 9) "
                              "return s:GetVertexCount() .. ' ' .. "
                              "tostring(GB2Util:setVerticesForPolygonShape(s, '0,0|1,0', 9)) end)()"));
}

TEST_F(PhysicsQueryTest, BoxesAndManifoldsComeAsScriptOwnedValues)
{
    // The second argument is half the side: 0.5 around (2, 0) gives 1.5 to 2.5 in x.
    EXPECT_EQ("1.5 -0.5 2.5 0.5", eval("(function() local b = GB2Util:newAABB(b2Vec2(2, 0), 0.5) "
                                       "return b.lowerBound.x .. ' ' .. b.lowerBound.y .. ' ' .. b.upperBound.x .. "
                                       "' ' .. b.upperBound.y end)()"));
    // Without a size the box still has a small extent, 0.001 to each side of the point.
    EXPECT_EQ("0.002", eval("(function() local b = GB2Util:newAABB(b2Vec2(2, 0)) "
                            "return string.format('%.3f', b.upperBound.x - b.lowerBound.x) end)()"));
    EXPECT_EQ("0 0", eval("(function() local m = GB2Util:newWorldManifold() "
                          "return m.normal.x .. ' ' .. m.normal.y end)()"));
    EXPECT_EQ("text nil", eval("GB2Util:CCStringToChar(CCString:create('text')) .. ' ' .. "
                               "tostring(GB2Util:CCStringToChar(nil))"));
}
