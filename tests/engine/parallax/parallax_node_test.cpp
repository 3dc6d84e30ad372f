/*
 * Checks how a parallax node places its children and keeps a record for each of them. The first
 * test moves the node and visits it, because child positions are worked out during the visit, then
 * compares where the children land in the node's parent. The second adds and removes children and
 * watches the record array keep step with the child list.
 */
#include <gtest/gtest.h>

#include "CCArray.h"
#include "CCParallaxNode.h"
#include "CCPointObject.h"
#include "TestSupport.h"

namespace {

// Where a child of the parallax node sits in the parallax node's parent.
CCPoint placed(CCParallaxNode* parallax, CCNode* child)
{
    // A child's own position is relative to the parallax node, so the node's position is added
    // back. With the node at (100, 40), half has to sit at (-40, -30) to land at (60, 10).
    return CCPoint(parallax->getPosition().x + child->getPosition().x,
                   parallax->getPosition().y + child->getPosition().y);
}

TEST(ParallaxNode, ChildrenFollowTheirRatioAtEveryVisit)
{
    CCParallaxNode* parallax = CCParallaxNode::create();
    CCNode* still = CCNode::create();
    CCNode* half = CCNode::create();
    CCNode* full = CCNode::create();
    parallax->addChild(still, 0, CCPoint(0, 0), CCPoint(5, 6));
    parallax->addChild(half, 1, CCPoint(0.5f, 0.25f), CCPoint(10, 0));
    parallax->addChild(full, 2, CCPoint(1, 1), CCPoint(0, 0));

    struct Case {
        CCPoint position;
        CCPoint still, half, full;
    };
    // Expected places are position x ratio + offset: half at x = 100 gives 100 x 0.5 + 10 = 60.
    const Case cases[] = {
        {CCPoint(0, 0), CCPoint(5, 6), CCPoint(10, 0), CCPoint(0, 0)},
        {CCPoint(100, 40), CCPoint(5, 6), CCPoint(60, 10), CCPoint(100, 40)},
        {CCPoint(-80, 0), CCPoint(5, 6), CCPoint(-30, 0), CCPoint(-80, 0)},
    };
    for (const Case& c : cases) {
        parallax->setPosition(c.position);
        parallax->visit();
        EXPECT_EQ(placed(parallax, still), c.still) << c.position.x;
        EXPECT_EQ(placed(parallax, half), c.half) << c.position.x;
        EXPECT_EQ(placed(parallax, full), c.full) << c.position.x;
    }

    // An offset change shows at the next visit although the node did not move.
    CCPointObject* record = static_cast<CCPointObject*>(parallax->getParallaxArray()->objectAtIndex(1));
    EXPECT_EQ(record->getChild(), half);
    record->setOffset(CCPoint(30, 0));
    parallax->visit();
    EXPECT_EQ(placed(parallax, half), CCPoint(-40 + 30, 0));
}

TEST(ParallaxNode, RecordsLeaveWithTheirChildrenAndPlainAddsAreRefused)
{
    CCParallaxNode* parallax = CCParallaxNode::create();
    CCNode* a = CCNode::create();
    CCNode* b = CCNode::create();
    parallax->addChild(a, 0, CCPoint(1, 1), CCPoint(0, 0));
    parallax->addChild(b, 0, CCPoint(1, 1), CCPoint(0, 0));
    {
        // An add without a ratio, a second add of the same child and a null child each log one
        // line and leave both counts at 2.
        LogCapture log;
        parallax->addChild(CCNode::create(), 0);
        parallax->addChild(a, 0, CCPoint(1, 1), CCPoint(0, 0));
        parallax->addChild(nullptr, 0, CCPoint(1, 1), CCPoint(0, 0));
        EXPECT_EQ(log.lines().size(), 3u);
    }
    EXPECT_EQ(parallax->getChildrenCount(), 2u);
    EXPECT_EQ(parallax->getParallaxArray()->count(), 2u);

    a->removeFromParent();
    ASSERT_EQ(parallax->getParallaxArray()->count(), 1u);
    // b was second and is now at index 0, so it was a's record that went.
    EXPECT_EQ(static_cast<CCPointObject*>(parallax->getParallaxArray()->objectAtIndex(0))->getChild(), b);
    parallax->removeAllChildren();
    EXPECT_EQ(parallax->getParallaxArray()->count(), 0u);
    parallax->visit();
}

}  // namespace
