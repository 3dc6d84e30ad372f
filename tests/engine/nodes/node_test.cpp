/*
 * Builds small node trees and checks child order, life-cycle calls, transforms, scheduling and
 * opacity. No main loop runs: the tests call onEnter() and onExit() themselves and move time on by
 * calling update() on the shared director's scheduler. JournalNode writes its calls to a journal
 * in the fixture, so the order across several nodes can be compared as one list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCNodeRGBA.h"
#include "CCScene.h"
#include "CCScheduler.h"

namespace {

// Records its life-cycle calls into a shared journal.
class JournalNode : public CCNode {
public:
    JournalNode(std::vector<std::string>* journal, const char* name) : m_journal(journal), m_name(name) {}
    void onEnter() override
    {
        // Written before the base call, which passes the event on to the children, so a parent's
        // entry comes ahead of its child's.
        m_journal->push_back(m_name + " enter");
        CCNode::onEnter();
    }
    void onExit() override
    {
        m_journal->push_back(m_name + " exit");
        CCNode::onExit();
    }
    void cleanup() override
    {
        m_journal->push_back(m_name + " cleanup");
        CCNode::cleanup();
    }
    void tick(float) { m_journal->push_back(m_name + " tick"); }

private:
    // Borrowed from the fixture, which outlives the nodes: autoreleased ones go in TearDown, while
    // the fixture is still there.
    std::vector<std::string>* m_journal;
    std::string m_name;
};

class NodeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Autoreleased nodes are let go while the director and its scheduler still exist; purging
        // first would leave them to be destroyed after it.
        CCPoolManager::sharedPoolManager()->pop();
        CCDirector::purgeSharedDirector();
    }
    std::vector<std::string> journal;
};

std::vector<int> tagsOf(CCNode* parent)
{
    std::vector<int> tags;
    // The child array is dereferenced unchecked, so the parent must have had a child added.
    for (CCObject* o : *parent->getChildren()) tags.push_back(static_cast<CCNode*>(o)->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenStaySortedByZThenArrival)
{
    CCNode* parent = CCNode::create();
    // The arguments after the node are z and tag. Tag 11 has z -1 and 13 has z 0, then 10 and 12
    // share z 1 in order of arrival.
    parent->addChild(CCNode::create(), 1, 10);
    parent->addChild(CCNode::create(), -1, 11);
    parent->addChild(CCNode::create(), 1, 12);
    parent->addChild(CCNode::create(), 0, 13);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{11, 13, 10, 12}));

    // A z change re-sorts at once; the moved child goes after its new equals.
    parent->getChildByTag(11)->setZOrder(1);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{13, 10, 12, 11}));
    // Tag 12 moves to z 0 and lands behind 13, which was there already.
    parent->reorderChild(parent->getChildByTag(12), 0);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{13, 12, 10, 11}));
}

TEST_F(NodeTest, ChildAddedToRunningParentEntersAndLeavesWithCleanup)
{
    CCScene* scene = CCScene::create();
    // The scene has to be running first, so that adding the child makes the whole subtree enter.
    scene->onEnter();
    JournalNode* child = new JournalNode(&journal, "child");
    child->autorelease();
    JournalNode* grandchild = new JournalNode(&journal, "grandchild");
    grandchild->autorelease();
    child->addChild(grandchild);
    scene->addChild(child);
    EXPECT_TRUE(grandchild->isRunning());
    // The whole subtree exits before any of it is cleaned up, parent before child in both passes.
    scene->removeChild(child, true);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(journal, (std::vector<std::string>{"child enter", "grandchild enter", "child exit", "grandchild exit",
                                                 "child cleanup", "grandchild cleanup"}));
    scene->onExit();
}

TEST_F(NodeTest, TransformsFollowAnchorScaleRotationAndIgnoreAnchor)
{
    struct Case {
        CCPoint anchor;
        bool ignoreAnchor;
        float scale, rotation;
        CCPoint local, expectedInParent;
    };
    // The node is 20 x 20 at (100, 200). A centred anchor shifts the origin by 10, to (90, 190).
    // At scale 2 the point (10, 10) lands at 100 + 20 and 200 + 20. Turned clockwise by 90, (10,
    // 0) becomes (0, -10). The anchor (2, -1) shifts by -40 and +20, giving (60, 220).
    const Case cases[] = {
        {ccp(0.5f, 0.5f), false, 1, 0, ccp(0, 0), ccp(90, 190)},
        {ccp(0.5f, 0.5f), true, 1, 0, ccp(0, 0), ccp(100, 200)},
        {ccp(0, 0), false, 2, 0, ccp(10, 10), ccp(120, 220)},
        {ccp(0, 0), false, 1, 90, ccp(10, 0), ccp(100, 190)},  // rotation is clockwise
        {ccp(2, -1), false, 1, 0, ccp(0, 0), ccp(60, 220)},    // anchors outside 0..1 are allowed
    };
    for (const Case& c : cases) {
        CCNode* node = CCNode::create();
        node->setContentSize(CCSize(20, 20));
        node->setAnchorPoint(c.anchor);
        node->ignoreAnchorPointForPosition(c.ignoreAnchor);
        node->setScale(c.scale);
        node->setRotation(c.rotation);
        node->setPosition(100, 200);
        CCPoint p = CCPointApplyAffineTransform(c.local, node->nodeToParentTransform());
        EXPECT_NEAR(p.x, c.expectedInParent.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expectedInParent.y, 1e-3f);
        // The inverse must lead back to the starting point, within the rounding that the sine and
        // cosine bring in.
        CCPoint back = CCPointApplyAffineTransform(p, node->parentToNodeTransform());
        EXPECT_NEAR(back.x, c.local.x, 1e-3f);
        EXPECT_NEAR(back.y, c.local.y, 1e-3f);
    }
}

TEST_F(NodeTest, SpaceConversionsAndBoundingBoxAcrossLevels)
{
    CCNode* parent = CCNode::create();
    parent->setPosition(50, 50);
    parent->setScale(2);
    CCNode* child = CCNode::create();
    child->setContentSize(CCSize(10, 5));
    child->setPosition(10, 0);
    parent->addChild(child);
    // In the parent the point is (10 + 1, 0 + 1) = (11, 1); scaled by 2 and moved by 50 it is (72,
    // 52).
    CCPoint world = child->convertToWorldSpace(ccp(1, 1));
    EXPECT_FLOAT_EQ(world.x, 72);
    EXPECT_FLOAT_EQ(world.y, 52);
    CCPoint local = child->convertToNodeSpace(world);
    EXPECT_FLOAT_EQ(local.x, 1);
    EXPECT_FLOAT_EQ(local.y, 1);
    // The box is in the parent's space, so the parent's scale of 2 does not enter into it.
    EXPECT_EQ(child->boundingBox(), CCRect(10, 0, 10, 5));
}

TEST_F(NodeTest, NodeRemovingItselfFromItsOwnCallbackIsSafe)
{
    // The scheduler's callback runs inside a node that its parent owns alone: removal frees it mid-callback.
    struct SelfRemover : CCNode {
        void tick(float) { removeFromParentAndCleanup(true); }
    };
    CCScene* scene = CCScene::create();
    scene->onEnter();
    SelfRemover* node = new SelfRemover();
    scene->addChild(node);
    // The scene retained the node when it was added. Giving up the test's reference makes the
    // scene its only owner.
    node->release();
    node->schedule(schedule_selector(SelfRemover::tick));
    CCDirector::sharedDirector()->getScheduler()->update(0.016f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // A second step shows that the scheduler no longer calls the node that was removed.
    CCDirector::sharedDirector()->getScheduler()->update(0.016f);
    scene->onExit();
}

TEST_F(NodeTest, SelectorsOfANodeThatIsNotRunningWaitUntilItEnters)
{
    JournalNode* node = new JournalNode(&journal, "n");
    // Scheduled before the node has entered, so the selector is held back and the first update
    // leaves the journal empty.
    node->schedule(schedule_selector(JournalNode::tick));
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    scheduler->update(0.1f);
    EXPECT_TRUE(journal.empty());
    node->onEnter();
    scheduler->update(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"n enter", "n tick"}));
    node->onExit();
    node->release();
    scheduler->update(0.1f);  // a freed node's selectors are gone with it
}

TEST_F(NodeTest, OpacityCascadesOnlyThroughCascadingParents)
{
    CCNodeRGBA* parent = CCNodeRGBA::create();
    CCNodeRGBA* child = CCNodeRGBA::create();
    CCNodeRGBA* grandchild = CCNodeRGBA::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setCascadeOpacityEnabled(true);
    child->setCascadeOpacityEnabled(true);
    // The child's own opacity stays 200; only the displayed value is scaled by the parent's. The
    // grandchild, still fully opaque itself, shows the child's 100.
    child->setOpacity(200);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);  // 200 * 128 / 255, truncated
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 100);
    EXPECT_EQ(child->getOpacity(), 200);
    child->setCascadeOpacityEnabled(false);
    // Raising the parent would brighten the grandchild if the change still passed through the
    // child.
    parent->setOpacity(255);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 100);  // the chain stops at a node that does not cascade
}

}  // namespace
