/*
 * Drives scroll and table views with scripted touches and hand-run scheduler frames, then checks
 * offsets, clipping and cell reuse. Touches set a container moving, settle() runs the frames that
 * let it glide and bounce, and a recorder keeps the offsets and touched cells reported on the way.
 * Offsets are the container's position in the view, so a tall container shows its top at view
 * height minus content height, a negative number, and its bottom at 0. Rows supplies the tables
 * with cells and counts how many it had to create.
 */
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLayerColor.h"
#include "CCScheduler.h"
#include "CCScrollView.h"
#include "CCTableView.h"
#include "CCTableViewCell.h"
#include "CCTouch.h"
#include "TouchTest.h"

namespace {

// Remembers every offset the view reports and the cells the table reports.
class Recorder : public CCTableViewDelegate {
public:
    // Reads the offset back from the view, so each entry is the position in force when the
    // delegate was called.
    void scrollViewDidScroll(CCScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    void tableCellTouched(CCTableView*, CCTableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    std::vector<CCPoint> offsets;
    std::vector<unsigned int> touched;
};

// count cells of cellSize, made new only when the table has none to give back.
class Rows : public CCTableViewDataSource {
public:
    Rows(unsigned int count, CCSize cellSize) : count(count), cellSize(cellSize) {}
    CCSize cellSizeForTable(CCTableView*) override { return cellSize; }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return count; }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int) override
    {
        // The index is ignored, because a recycled cell is as good as a new one here; only the
        // number of creations matters.
        if (CCTableViewCell* cell = table->dequeueCell()) return cell;
        ++made;
        return CCTableViewCell::create();
    }
    unsigned int count;
    CCSize cellSize;
    // Cells created so far, which stays small only if the table hands its old ones back.
    unsigned int made = 0;
};

class ScrollTest : public TouchTest {
protected:
    // Ten seconds of frames at 60 per second: every glide and bounce is over by then.
    void settle()
    {
        // Time passes only through these calls, so results do not depend on the speed of the
        // machine.
        for (int i = 0; i < 600; ++i) CCDirector::sharedDirector()->getScheduler()->update(1.f / 60);
    }
};

struct Glide {
    const char* name;
    CCScrollViewDirection direction;
    bool bounceable;
    CCPoint start;
    std::vector<CCPoint> fingers;  // began, moves, ended at the last
    CCPoint end;
    float farthest;  // the offset farthest along the drag that the view passed through
};

// A 200 x 200 view at the origin over a 2000-point container. The first move passes the 7-point threshold and counts
// in full; the last move's distance glides on, 5% less each frame of 1/60 s, until it is 1 point or less: a last move
// of 20 glides 380.60 more, one of 2 glides 20.49. Past an end the container returns to it.
TEST_F(ScrollTest, ReleasedDragsGlideAndBounceToTheirEndPoints)
{
    // The first case drags 10 + 20 = 30 points to -970, then glides 380.60 to -589.40. The fast
    // case is at 20 on release and glides to 40 and 59; only 59 is beyond a fifth of 200, so it
    // turns back there. The slow one is released at -1802 and glides 20.49 to -1822.49, within
    // that margin, then returns to 200 - 2000 = -1800.
    const std::vector<Glide> glides = {
        {"free glide up", kCCScrollViewDirectionVertical, true, {0, -1000},
         {{100, 50}, {100, 60}, {100, 80}}, {0, -589.40f}, -589.40f},
        {"free glide left, vertical finger drift ignored", kCCScrollViewDirectionHorizontal, true, {-1000, 0},
         {{150, 100}, {140, 104}, {120, 90}}, {-1410.60f, 0}, -1410.60f},
        {"fast past the top end: stops a fifth of the view out and bounces", kCCScrollViewDirectionVertical, true,
         {0, -10}, {{100, 50}, {100, 60}, {100, 80}}, {0, 0}, 59},
        {"slow past the bottom end: glides out and bounces", kCCScrollViewDirectionVertical, true, {0, -1790},
         {{100, 150}, {100, 140}, {100, 138}}, {0, -1800}, -1822.49f},
        {"not bounceable: held at the end", kCCScrollViewDirectionVertical, false, {0, -10},
         {{100, 50}, {100, 60}, {100, 80}}, {0, 0}, 0},
    };
    for (const Glide& glide : glides) {
        SCOPED_TRACE(glide.name);
        const bool vertical = glide.direction == kCCScrollViewDirectionVertical;
        CCLayer* container = CCLayer::create();
        // The container is as wide or as high as the view across the scroll direction, leaving
        // just one axis to move along.
        container->setContentSize(vertical ? CCSize(200, 2000) : CCSize(2000, 200));
        CCScrollView* view = CCScrollView::create(CCSize(200, 200), container);
        view->setDirection(glide.direction);
        view->setBounceable(glide.bounceable);
        Recorder recorder;
        view->setDelegate(&recorder);
        enter(view);
        // The delegate is already set, so the starting offset is reported as well and opens the
        // list searched below.
        view->setContentOffset(glide.start);

        send(kCCTouchBegan, glide.fingers.front().x, glide.fingers.front().y);
        for (size_t i = 1; i < glide.fingers.size(); ++i) send(kCCTouchMoved, glide.fingers[i].x, glide.fingers[i].y);
        // The touch ends where the last move left it, so the release adds no distance; the glide
        // takes its speed from the last move.
        send(kCCTouchEnded, glide.fingers.back().x, glide.fingers.back().y);
        settle();

        EXPECT_NEAR(view->getContentOffset().x, glide.end.x, 0.05f);
        EXPECT_NEAR(view->getContentOffset().y, glide.end.y, 0.05f);
        float farthest = 0;
        for (const CCPoint& offset : recorder.offsets) {
            const float along = vertical ? offset.y : offset.x;
            // The container follows the finger, so the sign of the finger's travel tells whether
            // farthest means the largest or the smallest offset.
            const bool forward = vertical ? glide.fingers.back().y > glide.fingers.front().y
                                          : glide.fingers.back().x > glide.fingers.front().x;
            // The first entry replaces the initial 0, which would otherwise beat every negative
            // offset of an upward drag such as the first case.
            if (&offset == &recorder.offsets.front() || (forward ? along > farthest : along < farthest)) {
                farthest = along;
            }
        }
        EXPECT_NEAR(farthest, glide.farthest, 0.05f);
        EXPECT_FALSE(view->isDragging());
        // The recorder ends with this pass of the loop, so the view must let go of it first.
        view->setDelegate(nullptr);
        leave(view);
    }
}

TEST_F(ScrollTest, SmallMovesDoNotDragAndTouchesOutsideTheViewAreNotTaken)
{
    CCLayer* container = CCLayer::create();
    container->setContentSize(CCSize(200, 2000));
    CCScrollView* view = CCScrollView::create(CCSize(200, 200), container);
    view->setPosition(CCPoint(20, 20));
    enter(view);
    view->setContentOffset(CCPoint(0, -500));

    send(kCCTouchBegan, 100, 100);
    // The distance is the root of 3 * 3 + 5 * 5, about 5.8 points.
    send(kCCTouchMoved, 103, 105);  // under 7 points from the start
    send(kCCTouchEnded, 103, 105);
    settle();
    EXPECT_EQ(view->getContentOffset(), CCPoint(0, -500));

    send(kCCTouchBegan, 10, 10);  // outside the view at (20, 20)
    // Moves 50 points, far over the threshold, so only the starting point outside the view can
    // keep it from scrolling.
    send(kCCTouchMoved, 10, 60);
    send(kCCTouchEnded, 10, 60);
    settle();
    EXPECT_EQ(view->getContentOffset(), CCPoint(0, -500));
}

TEST_F(ScrollTest, AnimatedOffsetsArriveAfterTheBounceTimeAndReportEachFrame)
{
    CCLayer* container = CCLayer::create();
    container->setContentSize(CCSize(200, 2000));
    CCScrollView* view = CCScrollView::create(CCSize(200, 200), container);
    Recorder recorder;
    view->setDelegate(&recorder);
    enter(view);
    view->setContentOffset(CCPoint(0, -300), true);
    // An animated change moves nothing by itself; the first step comes with the next scheduler
    // frame.
    EXPECT_EQ(view->getContentOffset(), CCPoint(0, 0));
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    // Five frames are about 0.08 s, which must leave the container somewhere between the two ends.
    for (int i = 0; i < 5; ++i) scheduler->update(1.f / 60);
    EXPECT_GT(view->getContentOffset().y, -300);
    EXPECT_LT(view->getContentOffset().y, 0);
    // With these ten, 15 frames or 0.25 s have passed. The offset must then match exactly, so the
    // animation has to finish on its target and not merely near it.
    for (int i = 0; i < 10; ++i) scheduler->update(1.f / 60);
    EXPECT_EQ(view->getContentOffset(), CCPoint(0, -300));
    EXPECT_GE(recorder.offsets.size(), 9u);
    EXPECT_EQ(recorder.offsets.back(), CCPoint(0, -300));
    view->setDelegate(nullptr);
}

TEST_F(ScrollTest, ChildrenAreClippedToTheViewWithinAnOuterClip)
{
    // The red layer reaches from -50 to 250 on both axes once the offset is set, past every side
    // of the view at 50 to 150. Any edge seen in the pixels therefore comes from clipping.
    CCScrollView* view = CCScrollView::create(CCSize(100, 100), CCLayerColor::create(ccc4(255, 0, 0, 255), 300, 300));
    view->setPosition(CCPoint(50, 50));
    view->setContentOffset(CCPoint(-100, -100));
    view->visit();
    EXPECT_TRUE(colorNear(pixelAt(51, 51), ccc4(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(148, 148), ccc4(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(49, 100), ccc4(0, 0, 0, 0)));
    EXPECT_TRUE(colorNear(pixelAt(151, 100), ccc4(0, 0, 0, 0)));
    // Scissoring was off before the visit and must be off again after it.
    EXPECT_FALSE(CCEGLView::sharedOpenGLView()->isScissorEnabled());

    resetGLState();
    glEnable(GL_SCISSOR_TEST);
    // The outer clip ends at x 80, so the view may draw only from 50 to 80. The pixel at x 90 is
    // inside the view but must stay clear.
    CCEGLView::sharedOpenGLView()->setScissorInPoints(0, 0, 80, 256);
    view->visit();
    EXPECT_TRUE(colorNear(pixelAt(60, 60), ccc4(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(90, 60), ccc4(0, 0, 0, 0)));
    EXPECT_TRUE(CCEGLView::sharedOpenGLView()->isScissorEnabled());
    // The view narrows the scissor while it draws, so it has to put back the outer rectangle for
    // whatever is drawn next.
    EXPECT_EQ(CCEGLView::sharedOpenGLView()->getScissorRect(), CCRect(0, 0, 80, 256));
    // GL state outlives the test, so scissoring is switched off by hand.
    glDisable(GL_SCISSOR_TEST);
}

// 10,000 rows of 20 points in a 200-point view: about ten are live at any time, whatever the offset.
TEST_F(ScrollTest, TableReusesCellsWhileScrollingTenThousandRows)
{
    Rows rows(10000, CCSize(200, 20));
    CCTableView* table = CCTableView::create(&rows, CCSize(200, 200));
    enter(table);
    const CCPoint top = table->getContentOffset();
    // Shows row 0 first: the content is 10000 * 20 = 200000 points high and its top lines up with
    // the top of the view.
    EXPECT_EQ(top, CCPoint(0, 200 - 200000));
    unsigned int mostLive = 0;
    // Steps of 7 do not divide the row height of 20, so the view often cuts through a row at both
    // ends and then needs 11 rows instead of 10.
    for (float y = top.y; y <= 0; y += 7) {
        table->setContentOffset(CCPoint(0, y));
        mostLive = std::max(mostLive, table->getLiveCellCount());
    }
    // The loop stops at -6, since 199800 is not a multiple of 7, so the last step to the bottom is
    // made here.
    table->setContentOffset(CCPoint(0, 0));
    EXPECT_LE(mostLive, 11u);
    EXPECT_LE(rows.made, 12u);
    // A cell is either live or queued, so the two counts together cannot exceed the cells created.
    EXPECT_LE(table->getLiveCellCount() + table->getQueuedCellCount(), rows.made);
    // At the bottom end the last ten rows are live, each in its slot.
    ASSERT_NE(table->cellAtIndex(9999), nullptr);
    // Row i sits at (9999 - i) * 20, which gives 180 for row 9990 and 200 for row 9989, just above
    // the view.
    EXPECT_EQ(table->cellAtIndex(9999)->getPosition(), CCPoint(0, 0));
    EXPECT_EQ(table->cellAtIndex(9990)->getPosition(), CCPoint(0, 180));
    EXPECT_EQ(table->cellAtIndex(9989), nullptr);
}

struct Fill {
    const char* name;
    CCScrollViewDirection direction;
    CCTableViewVerticalFillOrder order;
    CCPoint firstCell;   // where cell 0 sits in the container
    CCPoint startOffset;  // where the table starts after a reload
};

TEST_F(ScrollTest, FillOrderAndDirectionPlaceTheFirstCell)
{
    // Fifty cells of 20 points make 1000. Filled from the top, cell 0 sits at 1000 - 20 = 980 and
    // the table starts at 200 - 1000 = -800; the other two cases start at the origin.
    const std::vector<Fill> fills = {
        {"vertical from the top", kCCScrollViewDirectionVertical, kCCTableViewFillTopDown, {0, 980}, {0, -800}},
        {"vertical from the bottom", kCCScrollViewDirectionVertical, kCCTableViewFillBottomUp, {0, 0}, {0, 0}},
        {"horizontal", kCCScrollViewDirectionHorizontal, kCCTableViewFillTopDown, {0, 0}, {0, 0}},
    };
    for (const Fill& fill : fills) {
        SCOPED_TRACE(fill.name);
        Rows rows(50, CCSize(20, 20));
        CCTableView* table = CCTableView::create(&rows, CCSize(200, 200));
        table->setDirection(fill.direction);
        table->setVerticalFillOrder(fill.order);
        // The reload follows both setters, so cells and starting offset come from the new
        // direction and order.
        table->reloadData();
        EXPECT_EQ(table->getContentOffset(), fill.startOffset);
        ASSERT_NE(table->cellAtIndex(0), nullptr);
        EXPECT_EQ(table->cellAtIndex(0)->getPosition(), fill.firstCell);
        // Cells 0 to 9 fill the 200 points exactly. Cell 10 only touches the edge of the view and
        // must not be live.
        EXPECT_NE(table->cellAtIndex(9), nullptr);
        EXPECT_EQ(table->cellAtIndex(10), nullptr);
    }
}

TEST_F(ScrollTest, TapOnACellTellsTheDelegateButADragDoesNot)
{
    Rows rows(50, CCSize(200, 20));
    CCTableView* table = CCTableView::create(&rows, CCSize(200, 200));
    Recorder recorder;
    table->setTableViewDelegate(&recorder);
    enter(table);
    send(kCCTouchBegan, 100, 190);  // the top row: cell 0
    send(kCCTouchEnded, 100, 190);
    // Row 4 covers y 100 to 120, counting rows of 20 down from 200.
    send(kCCTouchBegan, 100, 105);  // cell 4
    send(kCCTouchEnded, 100, 105);
    send(kCCTouchBegan, 100, 100);
    // Thirty points make this a drag, so its release must not count as a touch on a cell.
    send(kCCTouchMoved, 100, 130);
    send(kCCTouchEnded, 100, 130);
    EXPECT_EQ(recorder.touched, (std::vector<unsigned int>{0, 4}));
    table->setTableViewDelegate(nullptr);
}

TEST_F(ScrollTest, AnEmptyTableAndABadDataSourceAreHarmless)
{
    // Without a data source the factory returns null instead of a table.
    EXPECT_EQ(CCTableView::create(nullptr, CCSize(100, 100)), nullptr);
    Rows none(0, CCSize(20, 20));
    CCTableView* table = CCTableView::create(&none, CCSize(200, 200));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getLiveCellCount(), 0u);
    // Moving the container makes an empty table look for visible rows, which must work with a
    // count of zero.
    table->setContentOffset(CCPoint(0, -50));

    class NoCells : public Rows {
    public:
        NoCells() : Rows(5, CCSize(20, 20)) {}
        // Promises five rows but delivers none, so the table must skip null cells and keep none of
        // them as live.
        CCTableViewCell* tableCellAtIndex(CCTableView*, unsigned int) override { return nullptr; }
    } noCells;
    CCTableView* broken = CCTableView::create(&noCells, CCSize(200, 200));
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->getLiveCellCount(), 0u);
}

}  // namespace
