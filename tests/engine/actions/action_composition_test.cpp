/*
 * Runs composite, interval, instant and eased actions on real nodes and checks where they end, how
 * often they call back and what their reverses and copies do. Tables of named cases feed the
 * parameterised tests; each case holds a factory, so the action is made inside the test that uses
 * it. Time moves only when a test updates the manager, and the first update of a new action starts
 * it without counting any time. Several frame counts and leading update(0) calls below depend on
 * that rule.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ActionTestSupport.h"
#include "CCActionColor.h"
#include "CCActionComposite.h"
#include "CCActionEase.h"
#include "CCActionMove.h"
#include "CCActionPath.h"
#include "CCActionTransform.h"
#include "CCCallFunc.h"
#include "CCInstantActions.h"
#include "CCArray.h"
#include "CCNodeRGBA.h"

namespace {

using Make = std::function<CCFiniteTimeAction*()>;
using Check = std::function<void(CCNodeRGBA*)>;

// A colour node at (10, 10), scale 1, no rotation: every case starts from there.
class CompositionTest : public ActionTest {
protected:
    void SetUp() override
    {
        // The manager is created by the base SetUp, so this has to come before setActionManager.
        ActionTest::SetUp();
        rgba = new CCNodeRGBA();
        rgba->setActionManager(manager);
        rgba->setPosition(10, 10);
    }
    void TearDown() override
    {
        // This node is not in the list that the base fixture cleans up, so it is stopped and
        // released here while the manager still exists.
        rgba->stopAllActions();
        rgba->release();
        ActionTest::TearDown();
    }
    // Runs to the end at 20 frames a second; returns the frames it took.
    int runToEnd(CCAction* action, CCNode* target)
    {
        run(action, target);
        int frames = 0;
        // The cap keeps an action that does not finish from hanging the test run.
        while (manager->numberOfRunningActionsInTarget(target) > 0 && frames < 10000) {
            manager->update(0.05f);
            ++frames;
        }
        return frames;
    }
    CCNodeRGBA* rgba = nullptr;
};

// One action with its expected duration and end state. The parameter list is built before any
// fixture exists, so make only describes how to create the action.
struct EndCase {
    const char* name;
    Make make;
    float duration;
    Check check;
};

// CompositionTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EndStateTest : public CompositionTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndStateTest, EndsExactlyWhereItShould)
{
    CCFiniteTimeAction* action = GetParam().make();
    ASSERT_NE(action, nullptr);
    // Checked before the run: a sequence adds up its steps, 0.3 + 0.2 = 0.5, while a spawn lasts
    // as long as its longest part, 1 for parts of 1 and 0.5.
    EXPECT_FLOAT_EQ(action->getDuration(), GetParam().duration);
    runToEnd(action, rgba);
    GetParam().check(rgba);
}

// Compares within a few float steps, since an end such as 30.3 may be reached by adding a
// difference to the start of 10.
void expectAt(CCNode* n, float x, float y)
{
    EXPECT_FLOAT_EQ(n->getPositionX(), x);
    EXPECT_FLOAT_EQ(n->getPositionY(), y);
}

// Relative actions add to the start at (10, 10), so jump_by ends at 110 and four repeats of 1 end
// at 14. Rotating to 270 from 0 takes the short way and ends at -90, while rotating by 450 keeps
// the full turn. The tint by (-300, 0, -55) starts from 255 in each channel: -45 is clamped to 0,
// and the others give 255 and 200.
INSTANTIATE_TEST_SUITE_P(
    Actions, EndStateTest,
    ::testing::Values(
        EndCase{"move_to", [] { return CCMoveTo::create(1, CCPoint(30.3f, 40.1f)); }, 1,
                [](CCNodeRGBA* n) { expectAt(n, 30.3f, 40.1f); }},
        EndCase{"move_by", [] { return CCMoveBy::create(0.5f, CCPoint(5, -5)); }, 0.5f,
                [](CCNodeRGBA* n) { expectAt(n, 15, 5); }},
        EndCase{"scale_to", [] { return CCScaleTo::create(1, 2, 3); }, 1,
                [](CCNodeRGBA* n) { EXPECT_EQ(n->getScaleX(), 2); EXPECT_EQ(n->getScaleY(), 3); }},
        EndCase{"rotate_to_short_way", [] { return CCRotateTo::create(1, 270); }, 1,
                [](CCNodeRGBA* n) { EXPECT_FLOAT_EQ(n->getRotation(), -90); }},
        EndCase{"rotate_by", [] { return CCRotateBy::create(1, 450); }, 1,
                [](CCNodeRGBA* n) { EXPECT_FLOAT_EQ(n->getRotation(), 450); }},
        EndCase{"skew_by", [] { return CCSkewBy::create(1, 10, 20); }, 1,
                [](CCNodeRGBA* n) { EXPECT_FLOAT_EQ(n->getSkewX(), 10); EXPECT_FLOAT_EQ(n->getSkewY(), 20); }},
        EndCase{"jump_by", [] { return CCJumpBy::create(1, CCPoint(100, 0), 50, 3); }, 1,
                [](CCNodeRGBA* n) { expectAt(n, 110, 10); }},
        EndCase{"bezier_by",
                [] { return CCBezierBy::create(1, ccBezierConfig{CCPoint(40, 0), CCPoint(0, 50), CCPoint(40, 50)}); },
                1, [](CCNodeRGBA* n) { expectAt(n, 50, 10); }},
        EndCase{"sequence", [] { return CCSequence::create(CCMoveBy::create(0.3f, CCPoint(10, 0)),
                                                           CCMoveBy::create(0.2f, CCPoint(0, 10)), nullptr); },
                0.5f, [](CCNodeRGBA* n) { expectAt(n, 20, 20); }},
        EndCase{"spawn", [] { return CCSpawn::create(CCMoveBy::create(1, CCPoint(10, 0)), CCRotateBy::create(0.5f, 90),
                                                     nullptr); },
                1, [](CCNodeRGBA* n) { expectAt(n, 20, 10); EXPECT_FLOAT_EQ(n->getRotation(), 90); }},
        EndCase{"repeat", [] { return CCRepeat::create(CCMoveBy::create(0.25f, CCPoint(1, 0)), 4); }, 1,
                [](CCNodeRGBA* n) { expectAt(n, 14, 10); }},
        EndCase{"eased_move_to", [] { return CCEaseElasticOut::create(CCMoveTo::create(1, CCPoint(3.7f, 99.9f))); },
                1, [](CCNodeRGBA* n) { expectAt(n, 3.7f, 99.9f); }},
        EndCase{"fade_to", [] { return CCFadeTo::create(1, 100); }, 1,
                [](CCNodeRGBA* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        EndCase{"fade_out", [] { return CCFadeOut::create(1); }, 1,
                [](CCNodeRGBA* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        EndCase{"tint_to", [] { return CCTintTo::create(1, 10, 20, 30); }, 1,
                [](CCNodeRGBA* n) { EXPECT_TRUE(ccc3BEqual(n->getColor(), ccc3(10, 20, 30))); }},
        EndCase{"tint_by_clamped", [] { return CCTintBy::create(1, -300, 0, -55); }, 1,
                [](CCNodeRGBA* n) { EXPECT_TRUE(ccc3BEqual(n->getColor(), ccc3(0, 255, 200))); }},
        EndCase{"blink_restores_visibility", [] { return CCBlink::create(1, 3); }, 1,
                [](CCNodeRGBA* n) { EXPECT_TRUE(n->isVisible()); }},
        EndCase{"place_and_hide", [] { return CCSequence::create(CCPlace::create(CCPoint(1, 2)), CCHide::create(),
                                                                 nullptr); },
                0, [](CCNodeRGBA* n) { expectAt(n, 1, 2); EXPECT_FALSE(n->isVisible()); }},
        EndCase{"toggle_twice", [] { return CCSequence::create(CCToggleVisibility::create(),
                                                               CCToggleVisibility::create(), nullptr); },
                0, [](CCNodeRGBA* n) { EXPECT_TRUE(n->isVisible()); }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// One easing curve with its expected value at half time; make takes the inner action so that the
// test can also pass null.
struct EaseCase {
    const char* name;
    std::function<CCActionEase*(CCActionInterval*)> make;
    float atHalf;
};

// Curves are evaluated directly, with no node or manager, so draining the autorelease pool is the
// only clean-up.
class EaseCurveTest : public ::testing::TestWithParam<EaseCase> {
protected:
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }
};

TEST_P(EaseCurveTest, StartsAtZeroEndsAtOneAndPassesTheMidpoint)
{
    // The delay only lends its duration; nothing is run.
    CCActionEase* ease = GetParam().make(CCDelayTime::create(1));
    ASSERT_NE(ease, nullptr);
    // Both ends are compared exactly, not within a tolerance, because an eased action must start
    // and finish precisely where the plain one does. Only the midpoint allows rounding.
    EXPECT_EQ(ease->ease(0), 0);
    EXPECT_EQ(ease->ease(1), 1);
    EXPECT_NEAR(ease->ease(0.5f), GetParam().atHalf, 1e-4);
    EXPECT_EQ(GetParam().make(nullptr), nullptr);
    CCActionInterval* reversed = ease->reverse();
    ASSERT_NE(reversed, nullptr);
    EXPECT_FLOAT_EQ(reversed->getDuration(), 1);
}

// Power curves use the rate as exponent: 0.5 squared is 0.25 for "in", and 0.5 to the power 1/2 is
// 0.70711 for "out". The sine, exponential, elastic, bounce and back pairs mirror each other, so
// their midpoints add up to 1, for example 0.234375 + 0.765625. Elastic and back leave the range
// from 0 to 1 on purpose, which gives the negative midpoints, and the in_out forms pass through
// 0.5.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurveTest,
    ::testing::Values(
        EaseCase{"in", [](CCActionInterval* a) { return CCEaseIn::create(a, 2); }, 0.25f},
        EaseCase{"out", [](CCActionInterval* a) { return CCEaseOut::create(a, 2); }, 0.70711f},
        EaseCase{"in_out", [](CCActionInterval* a) { return CCEaseInOut::create(a, 3); }, 0.5f},
        EaseCase{"exponential_in", [](CCActionInterval* a) { return CCEaseExponentialIn::create(a); }, 0.030303f},
        EaseCase{"exponential_out", [](CCActionInterval* a) { return CCEaseExponentialOut::create(a); }, 0.969697f},
        EaseCase{"exponential_in_out", [](CCActionInterval* a) { return CCEaseExponentialInOut::create(a); }, 0.5f},
        EaseCase{"sine_in", [](CCActionInterval* a) { return CCEaseSineIn::create(a); }, 0.29289f},
        EaseCase{"sine_out", [](CCActionInterval* a) { return CCEaseSineOut::create(a); }, 0.70711f},
        EaseCase{"sine_in_out", [](CCActionInterval* a) { return CCEaseSineInOut::create(a); }, 0.5f},
        EaseCase{"elastic_in", [](CCActionInterval* a) { return CCEaseElasticIn::create(a); }, -0.015625f},
        EaseCase{"elastic_out", [](CCActionInterval* a) { return CCEaseElasticOut::create(a); }, 1.015625f},
        EaseCase{"elastic_in_out", [](CCActionInterval* a) { return CCEaseElasticInOut::create(a); }, 0.5f},
        EaseCase{"bounce_in", [](CCActionInterval* a) { return CCEaseBounceIn::create(a); }, 0.234375f},
        EaseCase{"bounce_out", [](CCActionInterval* a) { return CCEaseBounceOut::create(a); }, 0.765625f},
        EaseCase{"bounce_in_out", [](CCActionInterval* a) { return CCEaseBounceInOut::create(a); }, 0.5f},
        EaseCase{"back_in", [](CCActionInterval* a) { return CCEaseBackIn::create(a); }, -0.087698f},
        EaseCase{"back_out", [](CCActionInterval* a) { return CCEaseBackOut::create(a); }, 1.087698f},
        EaseCase{"back_in_out", [](CCActionInterval* a) { return CCEaseBackInOut::create(a); }, 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

struct ReverseCase {
    const char* name;
    Make make;
};

class ReverseTest : public CompositionTest, public ::testing::WithParamInterface<ReverseCase> {};

TEST_P(ReverseTest, ReverseUndoesTheAction)
{
    CCFiniteTimeAction* action = GetParam().make();
    // The reverse is taken before the action has run, so it can rely only on the stored parameters
    // and not on a start position.
    CCFiniteTimeAction* back = action->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getDuration(), action->getDuration());
    // Forward and back run as one sequence on the same node, so the reverse begins from the state
    // the action really left behind.
    runToEnd(CCSequence::create(action, back, nullptr), rgba);
    // Going there and back adds rounding errors, so the start values are met only within a small
    // tolerance.
    EXPECT_NEAR(rgba->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(rgba->getPositionY(), 10, 1e-4);
    EXPECT_NEAR(rgba->getScaleX(), 1, 1e-5);
    EXPECT_NEAR(rgba->getRotationX(), 0, 1e-4);
    EXPECT_NEAR(rgba->getSkewX(), 0, 1e-4);
}

// Scaling by 4 takes 1 to 4, so its reverse has to scale by a quarter, not by -4. The composite
// cases also need their parts reversed, and the sequence has to play them in the opposite order.
INSTANTIATE_TEST_SUITE_P(
    Actions, ReverseTest,
    ::testing::Values(
        ReverseCase{"move_by", [] { return CCMoveBy::create(1, CCPoint(7, -3)); }},
        ReverseCase{"scale_by", [] { return CCScaleBy::create(1, 4); }},
        ReverseCase{"rotate_by", [] { return CCRotateBy::create(1, 33); }},
        ReverseCase{"skew_by", [] { return CCSkewBy::create(1, 12, 5); }},
        ReverseCase{"jump_by", [] { return CCJumpBy::create(1, CCPoint(20, 5), 30, 2); }},
        ReverseCase{"bezier_by", [] {
            // The first point is the end offset and the other two bend the curve. The action
            // leaves the node at (40, 20), and the reverse must lead it back to (10, 10).
            return CCBezierBy::create(1, ccBezierConfig{CCPoint(30, 10), CCPoint(5, 40), CCPoint(25, -20)});
        }},
        ReverseCase{"sequence", [] { return CCSequence::create(CCMoveBy::create(0.5f, CCPoint(3, 0)),
                                                               CCScaleBy::create(0.5f, 2), nullptr); }},
        ReverseCase{"spawn", [] { return CCSpawn::create(CCMoveBy::create(0.5f, CCPoint(3, 0)),
                                                         CCRotateBy::create(1, 45), nullptr); }},
        ReverseCase{"repeat", [] { return CCRepeat::create(CCMoveBy::create(0.2f, CCPoint(0, 2)), 3); }},
        ReverseCase{"eased", [] { return CCEaseIn::create(CCMoveBy::create(1, CCPoint(9, 9)), 3); }}),
    [](const ::testing::TestParamInfo<ReverseCase>& info) { return std::string(info.param.name); });

TEST_F(CompositionTest, ActionsWithoutReverseSayNull)
{
    // An action that moves to an absolute place does not know its start beforehand, so it has
    // nothing to reverse to.
    EXPECT_EQ(CCMoveTo::create(1, CCPoint(1, 1))->reverse(), nullptr);
    // One step without a reverse is enough to make the whole sequence irreversible, although the
    // move alone could be reversed.
    EXPECT_EQ(CCSequence::create(CCMoveBy::create(1, CCPoint(1, 1)), CCFadeTo::create(1, 3), nullptr)->reverse(),
              nullptr);
}

struct RepeatCase {
    const char* name;
    // Lengths of the frames fed to the manager, in order; the first one only starts the action.
    std::vector<float> dts;
};

class RepeatCountTest : public CompositionTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatCountTest, RunsExactlyTimesWhateverTheFrames)
{
    CallRecorder* recorder = new CallRecorder();
    // One round lasts 0.1 s and makes its call at the end, so three rounds need 0.3 s of counted
    // time.
    CCFiniteTimeAction* once = CCSequence::create(CCDelayTime::create(0.1f),
                                                  CCCallFunc::create(recorder, callfunc_selector(CallRecorder::call)),
                                                  nullptr);
    run(CCRepeat::create(once, 3));
    for (float dt : GetParam().dts) manager->update(dt);
    EXPECT_EQ(recorder->calls.size(), 3u);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    recorder->release();
}

// Each list counts more than the 0.3 s needed. The small steps give 19 times 0.02 = 0.38 after the
// starting frame. The big step has to fit all three rounds into one frame. The uneven frames reach
// 0.13, 0.131, 0.221 and 0.421, passing the ends of the rounds at 0.1, 0.2 and 0.3 at irregular
// distances.
INSTANTIATE_TEST_SUITE_P(Frames, RepeatCountTest,
                         ::testing::Values(RepeatCase{"small_steps", std::vector<float>(20, 0.02f)},
                                           RepeatCase{"one_big_step", {0, 10}},
                                           RepeatCase{"uneven", {0.01f, 0.13f, 0.001f, 0.09f, 0.2f}}),
                         [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

TEST_F(CompositionTest, RepeatOfAnInstantActionRunsItEachTime)
{
    CallRecorder* recorder = new CallRecorder();
    // The inner action has no duration, so elapsed time cannot tell the rounds apart; all five
    // calls have to happen within the single update below.
    run(CCRepeat::create(CCCallFunc::create(recorder, callfunc_selector(CallRecorder::call)), 5));
    manager->update(0.1f);
    EXPECT_EQ(recorder->calls.size(), 5u);
    recorder->release();
}

TEST_F(CompositionTest, RepeatForeverCarriesTimeOverAndNeverEnds)
{
    CallRecorder* recorder = new CallRecorder();
    run(CCRepeatForever::create(CCSequence::create(CCDelayTime::create(0.25f),
                                                   CCCallFunc::create(recorder, callfunc_selector(CallRecorder::call)),
                                                   nullptr)));
    // Uses up the starting frame, so the 20 frames that follow count in full.
    manager->update(0);
    frames(20, 0.05f);  // one second
    // One second holds four rounds of 0.25 s. Time left over at the end of a round must pass into
    // the next one, or the later calls would drift behind.
    EXPECT_EQ(recorder->calls.size(), 4u);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 1u);
    recorder->release();
}

TEST_F(CompositionTest, SequenceSkippedByOneLongFrameStillRunsEveryStepInOrder)
{
    CallRecorder* recorder = new CallRecorder();
    // The last action keeps only the address, so this variable has to live until the final update.
    int data = 9;
    run(CCSequence::create(CCCallFunc::create(recorder, callfunc_selector(CallRecorder::call)),
                           CCDelayTime::create(0.1f),
                           CCCallFuncN::create(recorder, callfuncN_selector(CallRecorder::callN)),
                           CCDelayTime::create(0.1f),
                           CCCallFuncND::create(recorder, callfuncND_selector(CallRecorder::callND), &data), nullptr));
    // Starting the sequence is enough to run its first step, which needs no time; the delay then
    // holds back the rest.
    manager->update(0);
    EXPECT_EQ(recorder->calls, std::vector<int>{0});
    // Five seconds pass both delays of 0.1 s at once. The skipped steps still have to run, and in
    // their order: 1 comes from callN and 9 from data.
    manager->update(5);
    EXPECT_EQ(recorder->calls, (std::vector<int>{0, 1, 9}));
    // Two entries, because the plain call receives no node while the other two get the target of
    // the sequence.
    EXPECT_EQ(recorder->nodes, (std::vector<CCNode*>{node, node}));
    recorder->release();
}

// A call-func in a sequence stops every action of its node: the rest of the sequence never runs.
class Stopper : public CCObject {
public:
    // Runs from inside the update of the very sequence it stops, so both manager and sequence have
    // to cope with the action ending under them.
    void stopAll(CCNode* node) { node->stopAllActions(); }
};

TEST_F(CompositionTest, CallFuncThatStopsItsOwnSequence)
{
    Stopper* stopper = new Stopper();
    ProbeAction* after = ProbeAction::create(1);
    run(CCSequence::create(CCMoveBy::create(0.1f, CCPoint(1, 0)),
                           CCCallFuncN::create(stopper, callfuncN_selector(Stopper::stopAll)), after, nullptr));
    frames(10, 0.05f);
    // The probe is the step after the stop: it must be neither started nor updated, even though
    // there is time left in the remaining frames.
    EXPECT_TRUE(after->times.empty());
    EXPECT_EQ(after->starts, 0);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    // The move before the stop had already finished, and stopping does not undo it.
    EXPECT_FLOAT_EQ(node->getPositionX(), 1);
    stopper->release();
}

TEST_F(CompositionTest, CopiesRunIndependently)
{
    CCActionInterval* original = CCSequence::create(CCMoveBy::create(0.5f, CCPoint(10, 0)),
                                                    CCEaseOut::create(CCMoveBy::create(0.5f, CCPoint(0, 10)), 2),
                                                    nullptr);
    // copy returns an object owned by the caller. It is released only after run has handed it to
    // the manager, which keeps it alive from then on.
    CCAction* copy = original->copy();
    CCNode* other = newNode();
    run(original);
    run(copy, other);
    copy->release();
    // 30 frames cover about 1.5 s, more than the one second both sequences take.
    frames(30, 0.05f);
    // Both nodes start at (0, 0) and must each make the whole way; progress shared between
    // original and copy would leave one of them short or too far.
    expectAt(node, 10, 10);
    expectAt(other, 10, 10);
}

TEST_F(CompositionTest, ReverseTimePlaysTheActionBackwards)
{
    ProbeAction* probe = ProbeAction::create(1);
    CCReverseTime* backwards = CCReverseTime::create(probe);
    ASSERT_NE(backwards, nullptr);
    EXPECT_FLOAT_EQ(backwards->getDuration(), 1);
    run(backwards);
    frames(3, 0.5f);
    // The three frames bring the wrapper to 0, 0.5 and 1, and the inner action sees one minus each
    // of these.
    EXPECT_EQ(probe->times, (std::vector<float>{1, 0.5f, 0}));
    // The wrapper passes start and stop on to the inner action exactly once, even though it plays
    // backwards.
    EXPECT_EQ(probe->starts, 1);
    EXPECT_EQ(probe->stops, 1);
    EXPECT_EQ(CCReverseTime::create(nullptr), nullptr);
}

TEST_F(CompositionTest, SpeedScalesTime)
{
    int frames = runToEnd(CCSpeed::create(CCMoveBy::create(1, CCPoint(10, 0)), 2), rgba);
    EXPECT_EQ(frames, 11);  // the first frame counts no time, then 10 frames of 0.05 s at double speed
    expectAt(rgba, 20, 10);
}

TEST_F(CompositionTest, MovesStackWithOtherMoves)
{
    run(CCMoveBy::create(1, CCPoint(10, 0)), rgba);
    run(CCMoveBy::create(1, CCPoint(0, 10)), rgba);
    frames(30, 0.05f);
    // Each move must keep what the other has added since the last frame. If both simply set their
    // own start plus offset, the last to write would win and the node would end at (20, 10) or
    // (10, 20).
    expectAt(rgba, 20, 20);
}

TEST_F(CompositionTest, EmptyOrNullCompositesAreRefused)
{
    // The argument list ends at the first null, so this is a sequence with no actions at all.
    EXPECT_EQ(CCSequence::create(nullptr), nullptr);
    EXPECT_EQ(CCSequence::createWithArray(nullptr), nullptr);
    EXPECT_EQ(CCSpawn::createWithTwoActions(CCDelayTime::create(1), nullptr), nullptr);
    EXPECT_EQ(CCRepeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(CCRepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(CCSpeed::create(nullptr, 1), nullptr);
    CCArray* mixed = CCArray::create();
    mixed->addObject(CCDelayTime::create(1));
    // A node is an object the array accepts but not an action, so one wrong element has to reject
    // the whole array.
    mixed->addObject(CCNode::create());
    EXPECT_EQ(CCSequence::createWithArray(mixed), nullptr);
    // One action alone is a sequence of its own duration.
    CCSequence* single = CCSequence::create(CCDelayTime::create(0.7f), nullptr);
    ASSERT_NE(single, nullptr);
    EXPECT_FLOAT_EQ(single->getDuration(), 0.7f);
}

}  // namespace
