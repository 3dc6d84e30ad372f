/*
 * Checks a skeleton of named bones: how a bone swaps between its displays, how bones are parented
 * and removed, and how movement playback reports its events. The display tests build a bone
 * without an armature, fill its numbered slots and look at the render node and the child count
 * after a change. The armature tests add bones by parent name, or drive playback by calling update
 * with fixed time steps, so no clock decides the outcome. Faults are judged by the captured log
 * together with the state that has to survive them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCArmature.h"
#include "CCArmatureAnimation.h"
#include "CCBone.h"
#include "CCParticleDisplayData.h"
#include "CCParticleSystemQuad.h"
#include "CCSprite.h"
#include "CCSpriteDisplayData.h"
#include "GLTestContext.h"
#include "TestDataSearchPath.h"
#include "TestSupport.h"

namespace {

// The display name doubles as the path of the image, which is why a name with no file behind it
// fails when the bone makes the node.
CCDisplayData* spriteDisplay(const char* name)
{
    CCSpriteDisplayData* data = CCSpriteDisplayData::create();
    data->setDisplayName(name);
    return data;
}

CCDisplayData* particleDisplay(const char* name)
{
    CCParticleDisplayData* data = CCParticleDisplayData::create();
    data->setDisplayName(name);
    return data;
}

// m_data is a member so that the search path stays in place from before SetUp until the fixture is
// destroyed; the relative names in the tests depend on it.
class ArmatureTest : public GLTest {
    TestDataSearchPath m_data;
};

TEST_F(ArmatureTest, BonesShowOneDisplayAtATimeChosenByIndex)
{
    CCBone* bone = CCBone::create("hand");
    bone->addDisplay(spriteDisplay("scenes/spark.png"), 0);
    bone->addDisplay(particleDisplay("particles/file_texture.plist"), 1);
    EXPECT_EQ(bone->getDisplayCount(), 2u);
    // Filling slots selects nothing: the render node stays null until an index is chosen.
    EXPECT_EQ(bone->getDisplayRenderNode(), nullptr);

    bone->changeDisplayByIndex(0, false);
    CCNode* sprite = bone->getDisplayRenderNode();
    EXPECT_NE(dynamic_cast<CCSprite*>(sprite), nullptr);
    bone->changeDisplayByIndex(0, false);
    EXPECT_EQ(bone->getDisplayRenderNode(), sprite) << "the same display again is not remade";
    bone->changeDisplayByIndex(0, true);
    // Tested for non-null rather than against the old pointer, since a remade node may be
    // allocated at the address just freed.
    EXPECT_NE(bone->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(bone->getChildrenCount(), 1u) << "a forced change remakes the display in place";

    bone->changeDisplayByIndex(1, false);
    EXPECT_NE(dynamic_cast<CCParticleSystemQuad*>(bone->getDisplayRenderNode()), nullptr);
    EXPECT_EQ(bone->getCurrentDisplayIndex(), 1);
    EXPECT_EQ(bone->getChildrenCount(), 1u);

    // Index -1 means show nothing: the current node leaves the bone and no other takes its place.
    bone->changeDisplayByIndex(-1, false);
    EXPECT_EQ(bone->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(bone->getChildrenCount(), 0u);
}

TEST_F(ArmatureTest, DisplayFaultsAreLoggedAndChangeNothingElse)
{
    CCBone* bone = CCBone::create("hand");
    bone->addDisplay(spriteDisplay("scenes/spark.png"), 0);
    bone->changeDisplayByIndex(0, false);
    {
        LogCapture log;
        // With one display, 0 is the sole valid index, so 5 is refused and the sprite stays up.
        bone->changeDisplayByIndex(5, false);
        EXPECT_TRUE(log.contains("bone 'hand': no display 5 (it has 1)"));
        EXPECT_EQ(bone->getCurrentDisplayIndex(), 0);
        EXPECT_NE(bone->getDisplayRenderNode(), nullptr);
    }
    {
        LogCapture log;
        // Slot 0 is on show, so replacing its display takes effect at once. The new one cannot be
        // made, and the old sprite must not linger in its place.
        bone->addDisplay(spriteDisplay("scenes/missing.png"), 0);
        EXPECT_TRUE(log.contains("display 0 ('scenes/missing.png') cannot be made"));
        EXPECT_EQ(bone->getDisplayRenderNode(), nullptr);
    }
    bone->addDisplay(nullptr, 0);
    EXPECT_EQ(bone->getDisplayCount(), 1u);
}

TEST_F(ArmatureTest, BonesHangUnderTheirParentsAndLeaveWithThem)
{
    CCArmature* armature = CCArmature::create("hero");
    CCBone* body = CCBone::create("body");
    CCBone* arm = CCBone::create("arm");
    CCBone* hand = CCBone::create("hand");
    armature->addBone(body, "");
    // Parents are looked up by name, so a bone has to be added after the one it hangs under; an
    // unknown parent puts it directly under the armature, as happens to 'tail' below.
    armature->addBone(arm, "body");
    armature->addBone(hand, "arm");
    EXPECT_EQ(arm->getParent(), body);
    EXPECT_EQ(armature->getBone("hand"), hand);
    {
        LogCapture log;
        armature->addBone(CCBone::create("tail"), "nothing");
        EXPECT_TRUE(log.contains("no parent bone 'nothing' for 'tail'"));
        EXPECT_EQ(armature->getBone("tail")->getParent(), armature);
        // The second 'tail' is refused, which leaves one bone of that name for the final count.
        armature->addBone(CCBone::create("tail"), "");
        EXPECT_TRUE(log.contains("a bone named 'tail' is already there"));
    }
    armature->removeBone(arm, false);
    EXPECT_EQ(armature->getBone("arm"), nullptr);
    EXPECT_EQ(hand->getParent(), body) << "without recursion the bones below move up";
    // Recursion takes 'hand' along, since it moved under 'body' when 'arm' went. Of the four
    // bones, 'tail' remains.
    armature->removeBone(body, true);
    EXPECT_EQ(armature->getBone("hand"), nullptr);
    EXPECT_EQ(armature->getBoneCount(), 1u);
}

class MovementRecorder : public CCObject {
public:
    // Turns a callback into text such as "start walk", so a whole run can be compared as one list
    // in order.
    void onMovement(CCArmature* armature, MovementEventType type, const char* id)
    {
        seen = armature;
        events.push_back(std::string(CCArmatureAnimation::movementEventTypeName(type)) + " " + id);
    }
    CCArmature* seen = nullptr;
    std::vector<std::string> events;
};

TEST_F(ArmatureTest, MovementsReportStartLoopsAndCompletion)
{
    CCArmature* armature = CCArmature::create("hero");
    CCArmatureAnimation* animation = armature->getAnimation();
    animation->addMovement("walk", 0.5f, true);
    animation->addMovement("jump", 0.3f, false);
    MovementRecorder recorder;
    animation->setMovementEventCallFunc(&recorder, movementEvent_selector(MovementRecorder::onMovement));

    animation->play("walk");
    // Eleven steps of 0.1 make 1.1 seconds, so the 0.5 second loop completes near 0.5 and 1.0 and
    // is still short of 1.5. The step past 1.0 keeps float rounding from hiding the second loop.
    for (int i = 0; i < 11; ++i) armature->update(0.1f);
    animation->play("jump");
    // Half a second outlasts the 0.3 second jump; the updates after its end must report nothing
    // more.
    for (int i = 0; i < 5; ++i) armature->update(0.1f);
    const std::vector<std::string> expected = {"start walk", "loopComplete walk", "loopComplete walk", "start jump",
                                               "complete jump"};
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(recorder.seen, armature);
    EXPECT_FALSE(animation->isPlaying());

    LogCapture log;
    animation->play("fly");
    EXPECT_TRUE(log.contains("no movement 'fly'"));
}

}  // namespace
