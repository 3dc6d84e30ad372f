/*
 * Checks two kinds of horizontally scrolling rows whose items shrink with their distance from the
 * middle of the view. Touches go in through the finger fixture, the row moves its container layer,
 * and the tests read back the container's x and the scale and z order of the items. After a
 * release, frames must run before the snapped position can be read. The main fixture runs its
 * tests once per kind, so both must behave alike there, and a second fixture covers creation and
 * accessor names.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CCArray.h"
#include "CCLayer.h"
#include "ZoomTestSupport.h"
#include "nodes/QVScrollCoverflow.h"

namespace {

using MakeRow = std::function<QVScrollCoverflow*(const CCRect&, const CCSize&, float, float)>;

// Indexed by the test parameter, so its length has to match the values given at the instantiation
// below.
const MakeRow kRowKinds[] = {
    [](const CCRect& box, const CCSize& size, float d, float s) { return QVScrollCoverflow::create(box, size, d, s); },
    [](const CCRect& box, const CCSize& size, float d, float s) { return QVScrollCoverflow2::create(box, size, d, s); },
};

// A row of four items 200 points apart, losing 0.2 of scale per 200 points, in a 256 x 200 view at the bottom of the
// window; the middle of the view is x = 128.
class CoverflowTest : public FingersTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        FingersTest::SetUp();
        row = kRowKinds[GetParam()](CCRect(0, 0, 256, 200), CCSize(1000, 200), 200, 0.2f);
        ASSERT_NE(row, nullptr);
        for (int i = 0; i < 4; ++i) {
            CCNode* item = CCNode::create();
            items.push_back(item);
            row->addItem(item);
        }
        scene->addChild(row);
    }
    CCNode* item(int i) const { return items[i]; }
    float containerX() const { return row->getScrollLayer()->getPositionX(); }
    // Leaves the finger down: a test that wants the row to snap has to send the end of the touch
    // itself.
    void drag(float fromX, float toX, float y = 100)
    {
        send(kCCTouchBegan, {{0, fromX, y}});
        send(kCCTouchMoved, {{0, toX, y}});
    }

    QVScrollCoverflow* row = nullptr;
    std::vector<CCNode*> items;
};

TEST_P(CoverflowTest, ItemsShrinkAndFallBehindWithTheirDistanceFromTheMiddle)
{
    // Before a scroll the z order just falls by one per item in the order of adding. The count of
    // 4 from getItemIndex is the number of items added, not the item in the middle.
    const float scales[] = {1, 0.8f, 0.6f, 0.4f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(item(i)->getScale(), scales[i]) << "item " << i;
        EXPECT_EQ(item(i)->getZOrder(), 1000 - i) << "item " << i;
        EXPECT_FLOAT_EQ(item(i)->getPositionX(), 128 + 200 * i);
        EXPECT_FLOAT_EQ(item(i)->getPositionY(), 100);
    }
    EXPECT_EQ(row->getItemIndex(), 4);

    // Scrolling by -100 puts items 0 and 1 100 points either side of the middle: each loses 0.1 of
    // scale and 10 of z order. Item 3 is then at 628, 500 points away, and has scale 0.5.
    drag(200, 100);
    EXPECT_FLOAT_EQ(containerX(), -100);
    EXPECT_FLOAT_EQ(item(0)->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(item(1)->getScale(), 0.9f);
    EXPECT_EQ(item(0)->getZOrder(), 990);
    EXPECT_EQ(item(1)->getZOrder(), 990);
    EXPECT_FLOAT_EQ(item(3)->getScale(), 1 - 500 / 200.0f * 0.2f);
}

TEST_P(CoverflowTest, AFingerOutsideTheViewBoxDoesNotScroll)
{
    // The move is measured from the touch's previous point, so the 50 points travelled outside are
    // lost: 120 - 150 gives -30, not -80.
    send(kCCTouchBegan, {{0, 200, 100}});
    send(kCCTouchMoved, {{0, 150, 230}});  // above the view box
    EXPECT_FLOAT_EQ(containerX(), 0);
    send(kCCTouchMoved, {{0, 120, 150}});  // back inside: only this move counts
    EXPECT_FLOAT_EQ(containerX(), -30);
}

struct SnapCase {
    float drag;      // how far the row was scrolled, in x
    float snappedX;  // where the container ends
    int index;
};

TEST_P(CoverflowTest, ReleaseSnapsTheNearestItemIntoTheMiddle)
{
    // Item i is in the middle with the container at -200 i. At -310, item 1 is 110 points off and
    // item 2 is 90, so it ends at -400. Scrolling past either end, as with 60 or -900, comes back
    // to the first or last item.
    const SnapCase cases[] = {
        {-100, 0, 0},     // items 0 and 1 equally near: the first wins
        {-130, -200, 1},  {-310, -400, 2}, {-40, 0, 0}, {60, 0, 0}, {-900, -600, 3},
    };
    for (bool cancel : {false, true}) {
        for (const SnapCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "drag " << c.drag << (cancel ? " cancelled" : " released"));
            row->getScrollLayer()->setPosition(0, 0);
            // Scrolls without a finger, so the touch that follows has no movement of its own and
            // just triggers the snap.
            row->adjustScrollView(CCPoint(c.drag, 0));
            send(kCCTouchBegan, {{0, 200, 100}});
            send(cancel ? kCCTouchCancelled : kCCTouchEnded, {{0, 200, 100}});
            frames(20);
            EXPECT_NEAR(containerX(), c.snappedX, 1e-3);
            EXPECT_EQ(row->getCurrentItemIndex(), c.index);
            EXPECT_EQ(row->itemViewEnd_callBack(nullptr), c.index);
            EXPECT_NEAR(item(c.index)->getScale(), 1, 1e-4);
            EXPECT_EQ(item(c.index)->getZOrder(), 1000);
            for (int i = 0; i < 4; ++i) {
                EXPECT_LE(item(i)->getZOrder(), item(c.index)->getZOrder());
            }
        }
    }
}

TEST_P(CoverflowTest, TheIndexCountsAnItemReachedWithinFivePoints)
{
    // An item counts once the container is 5 points or less short of its place: -194 is 6 short of
    // -200 and gives 0, -196 is 4 short and gives 1.
    const std::pair<float, int> table[] = {{0, 0}, {-194, 0}, {-196, 1}, {-200, 1}, {-395, 2}, {-594, 2}, {-596, 3}};
    for (const auto& [x, index] : table) {
        row->getScrollLayer()->setPositionX(x);
        EXPECT_EQ(row->getCurrentItemIndex(), index) << "container at " << x;
    }
}

TEST_P(CoverflowTest, ANewOffsetLaysTheRowOutAgain)
{
    // Item 0 moves to 28 and item 1 to 228, both 100 points from the middle at 128, so their
    // scales are equal.
    row->setOffsetPosition(CCPoint(28, 50));
    EXPECT_EQ(row->getOffsetPosition(), CCPoint(28, 50));
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(item(i)->getPositionX(), 28 + 200 * i);
    EXPECT_FLOAT_EQ(item(0)->getScale(), 1 - 100 / 200.0f * 0.2f);
    EXPECT_FLOAT_EQ(item(1)->getScale(), 1 - 100 / 200.0f * 0.2f);
}

TEST_P(CoverflowTest, LeavingTheStageEmptiesTheRowWithoutLeavingItDangling)
{
    drag(200, 70);
    send(kCCTouchEnded, {{0, 70, 100}});
    frames(20);
    ASSERT_EQ(row->getCurrentItemIndex(), 1);
    // The scene's removal would otherwise be free to destroy the row that the test goes on using.
    row->retain();
    scene->removeChild(row, true);
    frames(1);
    EXPECT_EQ(row->getChildrenCount(), 0u);
    // Polled after leaving, and touched again after coming back, the row answers from what it showed last.
    EXPECT_EQ(row->getCurrentItemIndex(), 1);
    row->adjustScrollView(CCPoint(-50, 0));
    row->adjusetEndScrollView();
    row->adjustItemScale(CCPointZero);
    scene->addChild(row);
    drag(200, 100);
    send(kCCTouchEnded, {{0, 100, 100}});
    frames(20);
    EXPECT_EQ(row->getCurrentItemIndex(), 1);
    row->release();
}

INSTANTIATE_TEST_SUITE_P(Coverflow, CoverflowTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "second" : "first");
                         });

class CoverflowSetupTest : public FingersTest {};

TEST_F(CoverflowSetupTest, ADistanceOfZeroOrLessIsRefusedAndAnEmptyRowStays)
{
    EXPECT_EQ(QVScrollCoverflow::create(CCRect(0, 0, 256, 200), CCSize(100, 100), 0, 0.2f), nullptr);
    EXPECT_EQ(QVScrollCoverflow2::create(CCRect(0, 0, 256, 200), CCSize(100, 100), -5, 0.2f), nullptr);
    QVScrollCoverflow* row = QVScrollCoverflow::create(CCRect(0, 0, 256, 200), CCSize(100, 100), 150, 0.2f);
    // A refused distance leaves the old one of 150 in place.
    row->setItemDistance(0);
    EXPECT_EQ(row->getItemDistance(), 150);
    scene->addChild(row);
    send(kCCTouchBegan, {{0, 100, 100}});
    send(kCCTouchEnded, {{0, 100, 100}});
    frames(20);
    EXPECT_EQ(row->getScrollLayer()->getPositionX(), 0);
    EXPECT_EQ(row->getCurrentItemIndex(), 0);
}

TEST_F(CoverflowSetupTest, TheSecondRowAnswersToItsOwnAccessorNames)
{
    QVScrollCoverflow2* row = QVScrollCoverflow2::create(CCRect(10, 20, 256, 200), CCSize(800, 200), 150, 0.1f);
    EXPECT_EQ(row->getSwPosition(), CCPoint(10, 20));
    EXPECT_EQ(row->getSwSize(), CCSize(256, 200));
    EXPECT_EQ(row->getSlSize(), CCSize(800, 200));
    EXPECT_EQ(row->getDisDistance(), 150);
    EXPECT_FLOAT_EQ(row->getDisScale(), 0.1f);
    EXPECT_EQ(row->getSwBox(), CCRect(10, 20, 256, 200));
    row->addItem(CCNode::create(), 3);
    // The last argument is the tag, by which the container finds the item again.
    row->addItem(CCNode::create(), 4, 9);
    EXPECT_EQ(row->getItemNum(), 2);
    EXPECT_EQ(row->getScrollLayer()->getChildByTag(9), row->getItems()->objectAtIndex(1));
    EXPECT_EQ(row->getCurItemIndex(), 0);
    EXPECT_EQ(row->ItemViewEnd_callBack(nullptr), 0);
}

}  // namespace
