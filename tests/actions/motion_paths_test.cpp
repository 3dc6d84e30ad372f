/*
 * Checks where the motion actions put a node, using tables of cases with their expected points.
 * One parameterised suite drives an action and its copy through five fixed times; another runs an
 * action to its end, reverses it and follows the reverse to its own end. Single tests cover what
 * those points do not show, such as the z order, the key times across repeats and the circle's
 * turn per call. The tables hold factories instead of actions, because they are set up before the
 * tests run and each test needs a fresh object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <typeinfo>

#include "CCActionComposite.h"
#include "CCPointArray.h"
#include "actions/CCCircleMove.h"
#include "actions/CCOvalBy.h"
#include "actions/CCOvalBy3D.h"
#include "actions/CCPathTo.h"
#include "actions/CCSinMove.h"
#include "actions/CCSpiralMove.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace {

using MakeAction = std::function<CCActionInterval*()>;

// The order matches PathCase::at, so at[i] is the place expected at kTimes[i].
const float kTimes[] = {0, 0.25f, 0.5f, 0.75f, 1};

// Where the target is at t = 0, 1/4, 1/2, 3/4 and 1 when it starts at `start`.
struct PathCase {
    const char* name;
    MakeAction make;
    CCPoint start;
    CCPoint at[5];
};

std::ostream& operator<<(std::ostream& out, const PathCase& c) { return out << c.name; }

// The capacity of 0 is no limit, as the array grows with each point added. The node's start is not
// among the points: a polyline begins where the node stands.
CCPointArray* points(std::initializer_list<CCPoint> list)
{
    CCPointArray* array = CCPointArray::create(0);
    for (const CCPoint& p : list) array->addControlPoint(p);
    return array;
}

// The half-axes are 100 along x and 50 along y, so a quarter turn anticlockwise from (300, 200)
// leads to (200, 250). The two z orders differ so that a test can tell front from back.
OvalConfig oval(bool anticlockwise)
{
    OvalConfig config;
    config.centerPosition = CCPoint(200, 200);
    config.a = 100;
    config.b = 50;
    config.moveInAnticlockwise = anticlockwise;
    config.zorderFront = 5;
    config.zorderBack = -5;
    return config;
}

const PathCase kPathCases[] = {
    {"oval counter-clockwise from (a, 0)", [] { return CCOvalBy::actionWithDuration(1, ccp(100, 100), 50, 20, 0, 0); },
     ccp(0, 0), {ccp(150, 100), ccp(100, 120), ccp(50, 100), ccp(100, 80), ccp(150, 100)}},
    {"oval with direction 1 clockwise from (-a, 0)",
     [] { return CCOvalBy::actionWithDuration(1, ccp(100, 100), 50, 20, 1, 0); },
     ccp(0, 0), {ccp(50, 100), ccp(100, 120), ccp(150, 100), ccp(100, 80), ccp(50, 100)}},
    {"oval starting at 90 degrees", [] { return CCOvalBy::actionWithDuration(1, ccp(100, 100), 50, 20, 0, 90); },
     ccp(7, 7), {ccp(100, 120), ccp(50, 100), ccp(100, 80), ccp(150, 100), ccp(100, 120)}},
    {"slanted oval anticlockwise", [] { return CCOvalBy3D::create(1, oval(true)); },
     ccp(0, 0), {ccp(300, 200), ccp(200, 250), ccp(100, 200), ccp(200, 150), ccp(300, 200)}},
    {"slanted oval clockwise", [] { return CCOvalBy3D::create(1, oval(false)); },
     ccp(0, 0), {ccp(300, 200), ccp(200, 150), ccp(100, 200), ccp(200, 250), ccp(300, 200)}},
    {"sine to a point, three waves", [] { return CCSinTo::create(2, ccp(100, 0), 20, 3); },
     ccp(0, 0), {ccp(0, 0), ccp(25, -20), ccp(50, 0), ccp(75, 20), ccp(100, 0)}},
    {"sine turned along its direction", [] { return CCSinTo::create(1, ccp(0, 100), 10, 1); },
     ccp(0, 0), {ccp(0, 0), ccp(-10, 25), ccp(0, 50), ccp(10, 75), ccp(0, 100)}},
    {"sine by an offset", [] { return CCSinBy::create(1, ccp(100, 0), 20, 1); },
     ccp(50, 50), {ccp(50, 50), ccp(75, 70), ccp(100, 50), ccp(125, 30), ccp(150, 50)}},
    {"spiral counter-clockwise, two turns", [] { return CCSpiralTo::create(1, ccp(100, 0), false, 2); },
     ccp(0, 0), {ccp(0, 0), ccp(-25, 0), ccp(50, 0), ccp(-75, 0), ccp(100, 0)}},
    {"spiral clockwise, one turn", [] { return CCSpiralTo::create(1, ccp(100, 0), true, 1); },
     ccp(0, 0), {ccp(0, 0), ccp(0, -25), ccp(-50, 0), ccp(0, 75), ccp(100, 0)}},
    {"spiral by an offset", [] { return CCSpiralBy::create(1, ccp(0, 100), false, 1); },
     ccp(10, 10), {ccp(10, 10), ccp(-15, 10), ccp(10, -40), ccp(85, 10), ccp(10, 110)}},
    {"polyline at constant speed", [] { return CCPathTo::create(1, points({ccp(100, 0), ccp(100, 100)})); },
     ccp(0, 0), {ccp(0, 0), ccp(50, 0), ccp(100, 0), ccp(100, 50), ccp(100, 100)}},
    {"polyline whose first segment has no length",
     [] { return CCPathTo::create(1, points({ccp(0, 0), ccp(100, 0)})); },
     ccp(0, 0), {ccp(0, 0), ccp(25, 0), ccp(50, 0), ccp(75, 0), ccp(100, 0)}},
    {"polyline of no length at all", [] { return CCPathTo::create(1, points({ccp(5, 5), ccp(5, 5)})); },
     ccp(5, 5), {ccp(5, 5), ccp(5, 5), ccp(5, 5), ccp(5, 5), ccp(5, 5)}},
};

class MotionPathTest : public ActionTest, public ::testing::WithParamInterface<PathCase> {
protected:
    // Starts the action on the node at `start` and gives the position at each t, in turn.
    std::vector<CCPoint> positions(CCActionInterval* action, const CCPoint& start)
    {
        // The position is set before startWithTarget, because the By actions measure their path
        // from where the node stands when they start.
        node->setPosition(start);
        action->startWithTarget(node);
        std::vector<CCPoint> out;
        for (float t : kTimes) {
            action->update(t);
            out.push_back(node->getPosition());
        }
        action->stop();
        return out;
    }
};

TEST_P(MotionPathTest, PositionsOverTime)
{
    const PathCase& c = GetParam();
    std::vector<CCPoint> got = positions(c.make(), c.start);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, c.at[i].x, 1e-3) << "t = " << kTimes[i];
        EXPECT_NEAR(got[i].y, c.at[i].y, 1e-3) << "t = " << kTimes[i];
    }
}

TEST_P(MotionPathTest, CopyFollowsTheSamePathAndIsItsOwnObject)
{
    const PathCase& c = GetParam();
    CCActionInterval* original = c.make();
    CCActionInterval* copy = original->copy();
    EXPECT_NE(copy, original);
    // Comparing the dynamic types catches a copy() inherited from a base class, which would give
    // an action of another kind.
    EXPECT_EQ(typeid(*copy), typeid(*original));
    std::vector<CCPoint> expected = positions(original, c.start);
    // Both runs use the same node one after the other. That works because positions sets the start
    // again each time.
    std::vector<CCPoint> got = positions(copy, c.start);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i].fuzzyEquals(expected[i], 1e-4f)) << "t = " << kTimes[i];
    // copy() hands over a reference that the caller owns, so it has to be given back here.
    copy->release();
}

INSTANTIATE_TEST_SUITE_P(Motion, MotionPathTest, ::testing::ValuesIn(kPathCases),
                         [](const ::testing::TestParamInfo<PathCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must differ within the suite. For example, "sine by
                             // an offset" becomes sine_by_an_offset.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) name += std::isalnum(*p) ? *p : '_';
                             return name;
                         });

// A reverse, started where its action ended, and where it ends.
struct ReverseCase {
    const char* name;
    MakeAction make;
    CCPoint start;
    CCPoint reverseEnd;
};

std::ostream& operator<<(std::ostream& out, const ReverseCase& c) { return out << c.name; }

// The sines and spirals lead back to their start at (10, 10). The polyline's reverse does not: it
// ends at the last listed point, (100, 100), once more. The oval's reverse makes a full turn and
// closes at (300, 200).
const ReverseCase kReverseCases[] = {
    {"sine to goes back to its start", [] { return CCSinTo::create(1, ccp(100, 40), 15, 2); }, ccp(10, 10),
     ccp(10, 10)},
    {"sine by goes back to its start", [] { return CCSinBy::create(1, ccp(-60, 30), 15, 2); }, ccp(10, 10),
     ccp(10, 10)},
    {"spiral to goes back to its start", [] { return CCSpiralTo::create(1, ccp(100, 40), false, 2); },
     ccp(10, 10), ccp(10, 10)},
    {"spiral by goes back to its start", [] { return CCSpiralBy::create(1, ccp(-60, 30), true, 1); }, ccp(10, 10),
     ccp(10, 10)},
    {"polyline walks the same points again",
     [] { return CCPathTo::create(1, points({ccp(100, 0), ccp(100, 100)})); }, ccp(0, 0), ccp(100, 100)},
    {"slanted oval comes back round", [] { return CCOvalBy3D::create(1, oval(true)); }, ccp(0, 0), ccp(300, 200)},
};

class MotionReverseTest : public ActionTest, public ::testing::WithParamInterface<ReverseCase> {};

TEST_P(MotionReverseTest, ReverseEndsWhereExpected)
{
    const ReverseCase& c = GetParam();
    CCActionInterval* action = c.make();
    node->setPosition(c.start);
    action->startWithTarget(node);
    // The action has to run before reverse() is called. The To actions are created without a start
    // and can learn it only when they are started, and their reverse has to aim at it.
    action->update(1);
    action->stop();
    CCFiniteTimeAction* back = action->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDuration(), action->getDuration());
    back->startWithTarget(node);
    // A stop half way shows that the end is also right when the reverse does not jump straight to
    // it.
    back->update(0.5f);
    back->update(1);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(c.reverseEnd, 1e-3f))
        << node->getPosition().x << "," << node->getPosition().y;
}

INSTANTIATE_TEST_SUITE_P(Motion, MotionReverseTest, ::testing::ValuesIn(kReverseCases));

TEST_F(ActionTest, SlantedOvalIsInFrontForTheFirstHalfAndBehindForTheSecond)
{
    CCNode* parent = newNode();
    parent->addChild(node);
    CCOvalBy3D* action = CCOvalBy3D::create(1, oval(true));
    action->startWithTarget(node);
    // The change comes just after the middle: 0.5 still counts as front and 0.51 is behind. At t =
    // 1 the node stays behind, although it is back at the point where it began.
    const std::pair<float, int> table[] = {{0, 5}, {0.25f, 5}, {0.5f, 5}, {0.51f, -5}, {0.75f, -5}, {1, -5}};
    for (const auto& [t, z] : table) {
        action->update(t);
        EXPECT_EQ(node->getZOrder(), z) << "t = " << t;
    }
    // reverse() must turn the direction flag round, while clone() must keep it.
    CCOvalBy3D* reversed = action->reverse();
    EXPECT_FALSE(reversed->getConfig().moveInAnticlockwise);
    CCOvalBy3D* clone = action->clone();
    EXPECT_TRUE(clone->getConfig().moveInAnticlockwise);
    EXPECT_EQ(clone->getDuration(), 1);
    parent->removeChild(node, true);
}

TEST_F(ActionTest, PolylineKeepsItsKeyTimesWhenRepeated)
{
    CCPathTo* path = CCPathTo::create(1, points({ccp(100, 0), ccp(100, 100)}));
    node->setPosition(0, 0);
    run(CCRepeat::create(path, 2));
    std::vector<std::vector<float>> keys;
    // Two runs of 1 s take about 20 frames of 0.1 s, and the rest show that nothing changes
    // afterwards. An entry is added only when the key times differ from the last ones seen, so a
    // single entry means they stayed the same.
    for (int frame = 0; frame < 40; ++frame) {
        manager->update(0.1f);
        if (keys.empty() || keys.back() != path->getKeyTimes()) keys.push_back(path->getKeyTimes());
    }
    ASSERT_EQ(keys.size(), 1u);
    // Two segments of 100 put the corner at 100 / 200 = 0.5. A repeat that begins at (100, 100)
    // has segments of the same lengths, so these times fit it too.
    EXPECT_EQ(keys[0], (std::vector<float>{0, 0.5f, 1}));
    EXPECT_TRUE(node->getPosition().fuzzyEquals(ccp(100, 100), 1e-3f));
}

// One frame of 1/60 s at the default frame rate of the director.
TEST_F(ActionTest, CircleMoveTurnsByItsAnglePerFrameAndStartsEachRunAfresh)
{
    const CCPoint center(100, 100);
    node->setPosition(200, 100);
    CCCircleMove* circle = CCCircleMove::create(1, center, 0, 360);
    ASSERT_NE(circle, nullptr);
    circle->startWithTarget(node);
    for (int frame = 1; frame <= 60; ++frame) {
        // Each call turns the node by 360 / 60 = 6 degrees although t stays at 0. So 15 calls make
        // the quarter turn from (200, 100) to (100, 200), and 60 make the full circle.
        circle->update(0);
        EXPECT_NEAR(node->getPosition().getDistance(center), 100, 1e-3) << "frame " << frame;
        if (frame == 15) {
            EXPECT_TRUE(node->getPosition().fuzzyEquals(ccp(100, 200), 1e-3f));
        }
    }
    EXPECT_TRUE(node->getPosition().fuzzyEquals(ccp(200, 100), 1e-2f));

    // A second run from a new place begins with one step, not with the steps of the first run.
    node->setPosition(100, 0);
    circle->startWithTarget(node);
    circle->update(0);
    // One step of 6 degrees at radius 100 spans a chord of 2 * 100 * sin(3 degrees), about 10.47.
    EXPECT_NEAR(node->getPosition().getDistance(ccp(100, 0)), 200 * std::sin(M_PI / 60), 1e-3);

    CCCircleMove* growing = CCCircleMove::create(1, center, 0.5f, 0);
    node->setPosition(110, 100);
    growing->startWithTarget(node);
    growing->update(0);
    growing->update(0);
    // Two calls take the radius from 10 to 20, which is half the starting radius added each time.
    // Compounding would give 10 * 1.5 * 1.5 = 22.5.
    EXPECT_TRUE(node->getPosition().fuzzyEquals(ccp(120, 100), 1e-4f));

    EXPECT_EQ(CCCircleMove::create(0, center, 0, 90), nullptr);
}

}  // namespace
