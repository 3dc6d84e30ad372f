/*
 * Checks that a point array ignores edits at bad indices, clamps reads, and copies independently.
 */
#include <gtest/gtest.h>

#include "CCPointArray.h"

TEST(PointArrayTest, EditsIgnoreIndicesPastTheEndAndReadsClamp)
{
    CCPointArray* array = new CCPointArray();
    // An empty array has no last point to clamp to, so it reads as zero.
    EXPECT_TRUE(array->getControlPointAtIndex(0).equals(CCPointZero));
    array->addControlPoint(ccp(1, 1));
    array->addControlPoint(ccp(3, 3));
    array->insertControlPoint(ccp(2, 2), 1);
    // With three points the valid indices are 0 to 2, so 7, 3 and 5 are ignored.
    array->insertControlPoint(ccp(9, 9), 7);
    array->replaceControlPoint(ccp(9, 9), 3);
    array->removeControlPointAtIndex(5);
    ASSERT_EQ(array->count(), 3u);
    EXPECT_TRUE(array->getControlPointAtIndex(1).equals(ccp(2, 2)));
    EXPECT_TRUE(array->getControlPointAtIndex(10).equals(ccp(3, 3)));

    // The caller owns the copy and releases it separately.
    CCPointArray* copy = static_cast<CCPointArray*>(array->copy());
    array->removeAllControlPoints();
    EXPECT_EQ(array->count(), 0u);
    EXPECT_EQ(copy->count(), 3u);
    copy->release();
    array->release();
}
