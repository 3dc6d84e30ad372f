#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCArray.h"
#include "WidgetProbe.h"
#include "WindowTestFixture.h"
#include "widget/QVGridPageView.h"
#include "widget/QVPageView.h"
#include "widget/QVTableView.h"

using namespace qvframework::widget;

namespace {

// An adapter that refills the reusable cell when it gets one and makes a new cell otherwise, writing each call into
// a log as "index" for a new cell or "index<-cN" for the reused cell first made for index N (-1: past the end).
class Cells : public CCObject {
public:
    CCObject* table(CCObject* reusable, unsigned int index)
    {
        log(reusable, index);
        if (index == failing) return nullptr;
        if (sameCell) return sameCell;
        if (reusable) return reusable;
        return tagged(QVTableViewCell::create(), index);
    }
    CCObject* page(CCObject* reusable, unsigned int index)
    {
        log(reusable, index);
        return reusable ? reusable : tagged(QVPageViewCell::create(), index);
    }
    CCObject* grid(CCObject* reusable, unsigned int index)
    {
        log(reusable, index);
        if (reusable) return reusable;
        if (index == failing) return nullptr;
        return tagged(QVGridPageViewCell::create(), index);
    }
    void pageChanged(CCObject*, unsigned int page) { pages.push_back(page); }

    std::string joined() const
    {
        std::string out;
        for (const std::string& call : calls) out += (out.empty() ? "" : " ") + call;
        return out;
    }

    std::vector<std::string> calls;
    std::vector<unsigned int> pages;
    unsigned int failing = 0xFFFFFFFE;  // an index the adapter has no cell for
    QVTableViewCell* sameCell = nullptr;  // answered for every index when set

private:
    static QVTableViewCell* tagged(QVTableViewCell* cell, unsigned int index)
    {
        cell->setUserTag(static_cast<int>(index));
        return cell;
    }
    void log(CCObject* reusable, unsigned int index)
    {
        const std::string name = std::to_string(static_cast<int>(index));
        const QVTableViewCell* cell = dynamic_cast<QVTableViewCell*>(reusable);
        calls.push_back(cell ? name + "<-c" + std::to_string(cell->getUserTag()) : name);
    }
};

// The indices of the cells in use, as "first..last" (or "none").
std::string range(QVTableView* table)
{
    CCArray* cells = table->getCells();
    if (cells->count() == 0) return "none";
    const int first = static_cast<QVTableViewCell*>(cells->objectAtIndex(0))->getIdx();
    const int last = static_cast<QVTableViewCell*>(cells->lastObject())->getIdx();
    for (unsigned int i = 0; i < cells->count(); ++i) {
        if (static_cast<QVTableViewCell*>(cells->objectAtIndex(i))->getIdx() != first + static_cast<int>(i)) {
            return "not contiguous";
        }
    }
    return std::to_string(first) + ".." + std::to_string(last);
}

class TableTest : public WindowTest {
protected:
    // A vertical table of count cells of 200 x 50 in a 200 x 300 view on the window's lower-left corner.
    QVTableView* addVerticalTable(Cells& cells, unsigned int count)
    {
        QVTableView* table = QVTableView::create(CCSize(200, 300), CCSize(200, 50), count, &cells,
                                                 static_cast<SEL_DataSourceAdapterHandler>(&Cells::table));
        table->setDirection(eScrollViewDirectionVertical);
        table->setPosition(CCPoint(100, 150));
        window->addChild(table);
        table->reloadData();
        return table;
    }
};

TEST_F(TableTest, VerticalTableBuildsTheVisibleCellsAndReusesThoseThatLeave)
{
    Cells cells;
    QVTableView* table = addVerticalTable(cells, 100);
    EXPECT_EQ(range(table), "0..6");  // cell 6's top touches the view's bottom edge
    EXPECT_EQ(cells.joined(), "0 1 2 3 4 5 6");
    QVTableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent()->convertToWorldSpace(first->getPosition()), CCPoint(0, 300));

    // Down by one cell, then by three more: the cells that left the top are handed back for those entering below,
    // the most recently parked first.
    cells.calls.clear();
    table->setContentOffset(table->getContentOffset() + CCPoint(0, 50));
    EXPECT_EQ(range(table), "1..7");
    EXPECT_EQ(cells.joined(), "7<-c0");
    table->setContentOffset(table->getContentOffset() + CCPoint(0, 150));
    EXPECT_EQ(range(table), "4..10");
    EXPECT_EQ(cells.joined(), "7<-c0 8<-c3 9<-c2 10<-c1");
    EXPECT_EQ(table->getCellsInUseCount() + table->getFreedCellsCount(), 7u);

    // Back up: cells leave from the bottom and re-enter at the top.
    cells.calls.clear();
    table->setContentOffset(table->getContentOffset() - CCPoint(0, 100));
    EXPECT_EQ(range(table), "2..8");
    EXPECT_EQ(cells.joined(), "2<-c2 3<-c1");
}

TEST_F(TableTest, ReloadKeepsAHorizontalOffsetAndSendsAVerticalListToTheTop)
{
    Cells cells;
    QVTableView* vertical = addVerticalTable(cells, 100);
    vertical->setContentOffset(CCPoint(0, -2000));
    vertical->reloadData();
    EXPECT_EQ(vertical->getContentOffset(), CCPoint(0, -4700));
    EXPECT_EQ(range(vertical), "0..6");

    QVTableView* horizontal = QVTableView::create(CCSize(300, 100), CCSize(100, 100), 10, &cells,
                                                  static_cast<SEL_DataSourceAdapterHandler>(&Cells::table));
    horizontal->reloadData();
    EXPECT_EQ(range(horizontal), "0..3");
    horizontal->setContentOffset(CCPoint(-250, 0));
    horizontal->reloadData();
    EXPECT_EQ(horizontal->getContentOffset(), CCPoint(-250, 0));
    EXPECT_EQ(range(horizontal), "2..5");
}

TEST_F(TableTest, EmptyTablesAndCellessIndicesAreHarmless)
{
    Cells cells;
    QVTableView* empty = addVerticalTable(cells, 0);
    EXPECT_EQ(empty->cellBeginIndexFromOffset(CCPointZero), 0xFFFFFFFFu);
    EXPECT_EQ(empty->cellEndIndexFromOffset(CCPointZero), 0xFFFFFFFFu);
    send(kCCTouchBegan, 0, 100, 150);
    send(kCCTouchMoved, 0, 100, 250);
    send(kCCTouchEnded, 0, 100, 250);
    EXPECT_TRUE(cells.calls.empty());

    // No cell size: no range, no division by zero.
    QVTableView* sizeless = QVTableView::create(CCSize(300, 300));
    sizeless->setCountOfCell(5);
    sizeless->setDataSourceAdapter(&cells, static_cast<SEL_DataSourceAdapterHandler>(&Cells::table));
    sizeless->reloadData();
    EXPECT_EQ(range(sizeless), "none");

    // An adapter without a cell for index 2: the index stays empty and is asked for again at the next scroll.
    Cells failing;
    failing.failing = 2;
    QVTableView* table = addVerticalTable(failing, 100);
    EXPECT_EQ(table->cellAtIndex(2), nullptr);
    EXPECT_NE(table->cellAtIndex(3), nullptr);
    failing.calls.clear();
    table->setContentOffset(table->getContentOffset() + CCPoint(0, 10));
    EXPECT_EQ(failing.joined(), "2");

    // An adapter that answers a cell already shown (or placed elsewhere) gets that index left empty, not a crash.
    Cells same;
    QVTableViewCell* only = QVTableViewCell::create();
    same.sameCell = only;
    QVTableView* repeating = addVerticalTable(same, 100);
    EXPECT_EQ(repeating->getCellsInUseCount(), 1u);
    EXPECT_EQ(repeating->cellAtIndex(0), only);
}

TEST_F(TableTest, ScrollingKeepsToTheCountOfTheLastReload)
{
    Cells cells;
    QVTableView* table = QVTableView::create(CCSize(300, 100), CCSize(100, 100), 10, &cells,
                                             static_cast<SEL_DataSourceAdapterHandler>(&Cells::table));
    table->reloadData();
    table->setCountOfCell(20);
    table->setContentOffset(CCPoint(-1000, 0));  // past the end of the ten laid out, bounce on
    EXPECT_EQ(range(table), "9..9");
    table->reloadData();
    table->setContentOffset(CCPoint(-1000, 0));
    EXPECT_EQ(range(table), "10..13");
}

struct Snap {
    const char* name;
    float above;  // how far cell 3's top is above the view's top when the finger lifts
    int cell;     // the cell whose top ends at the view's top
};

// Auto relocation aligns the nearer cell top with the view's top at 350 points per second; a tie goes to the next.
TEST_F(TableTest, AutoRelocationSnapsToTheNearerCellBoundary)
{
    const std::vector<Snap> cases = {
        {"20 above, 30 to the next: back to cell 3", 20, 3},
        {"30 above, 20 to the next: on to cell 4", 30, 4},
        {"a tie: on to cell 4", 25, 4},
    };
    for (const Snap& c : cases) {
        SCOPED_TRACE(c.name);
        Cells cells;
        QVTableView* table = addVerticalTable(cells, 100);
        table->setAutoRelocate(true);
        const float top = -4700;  // the offset with cell 0 at the top
        table->setContentOffset(CCPoint(0, top + 3 * 50 + c.above - 10));
        send(kCCTouchBegan, 0, 100, 100);
        send(kCCTouchMoved, 0, 100, 105, 30);
        send(kCCTouchMoved, 0, 100, 110, 30);  // a slow drag of 10 points: no flick
        send(kCCTouchEnded, 0, 100, 110);
        const float distance = c.cell == 3 ? c.above : 50 - c.above;
        frame(static_cast<int>(distance / 350 * 60));
        EXPECT_NE(table->getContentOffset().y, top + c.cell * 50);
        frame(3);
        EXPECT_FLOAT_EQ(table->getContentOffset().y, top + c.cell * 50);
        table->removeFromParentAndCleanup(true);
    }
}

TEST_F(TableTest, PageViewReportsPagesAsTheCentreCrossesAndSnaps)
{
    Cells cells;
    QVPageView* pages = QVPageView::create(CCSize(200, 200), 5, &cells,
                                           static_cast<SEL_DataSourceAdapterHandler>(&Cells::page));
    pages->setPosition(CCPoint(100, 100));
    pages->setOnPageChangedListener(&cells, static_cast<SEL_PageChangedHandler>(&Cells::pageChanged));
    window->addChild(pages);
    pages->reloadData();
    EXPECT_TRUE(pages->isAutoRelocate());
    EXPECT_TRUE(cells.pages.empty());

    // Dragged left by 110 points: the centre is in page 1 before the finger lifts; the view then snaps to page 1.
    send(kCCTouchBegan, 0, 150, 100);
    send(kCCTouchMoved, 0, 100, 100, 20);
    EXPECT_TRUE(cells.pages.empty());
    send(kCCTouchMoved, 0, 40, 100, 20);
    EXPECT_EQ(cells.pages, std::vector<unsigned int>({1}));
    send(kCCTouchEnded, 0, 40, 100);
    frame(20);
    EXPECT_FLOAT_EQ(pages->getContentOffset().x, -200);

    // Dragged back by 60 points only: page 0 is reported while the centre is there, and the view snaps back to 1.
    send(kCCTouchBegan, 0, 100, 100);
    send(kCCTouchMoved, 0, 130, 100, 20);
    send(kCCTouchMoved, 0, 160, 100, 20);
    EXPECT_EQ(cells.pages, std::vector<unsigned int>({1}));
    send(kCCTouchMoved, 0, 205, 100, 20);
    send(kCCTouchMoved, 0, 175, 100, 20);
    send(kCCTouchEnded, 0, 175, 100);
    frame(20);
    EXPECT_EQ(cells.pages, std::vector<unsigned int>({1, 0, 1}));
    EXPECT_FLOAT_EQ(pages->getContentOffset().x, -200);
    EXPECT_EQ(pages->getCurrentPage(), 1u);

    // Exactly half a page: a tie, which goes on to the next page.
    send(kCCTouchBegan, 0, 150, 100);
    send(kCCTouchMoved, 0, 140, 100, 20);
    send(kCCTouchMoved, 0, 40, 100, 20);
    send(kCCTouchEnded, 0, 40, 100);
    frame(20);
    EXPECT_FLOAT_EQ(pages->getContentOffset().x, -400);
    EXPECT_EQ(cells.pages, std::vector<unsigned int>({1, 0, 1, 2}));
}

TEST_F(TableTest, GridPagesFillTheirSlotsAndRebuildWhenTheGridChanges)
{
    Cells cells;
    QVGridPageView* grid = QVGridPageView::create(CCSize(300, 200), CCSize(100, 100), 10, &cells,
                                                  static_cast<SEL_DataSourceAdapterHandler>(&Cells::grid));
    grid->setRows(2);
    grid->setColumns(3);
    grid->reloadData();
    EXPECT_EQ(grid->QVTableView::getCountOfCell(), 2u);
    EXPECT_EQ(cells.joined(), "0 1 2 3 4 5 6 7 8 9 -1 -1");  // the second page's last two slots have no cell
    QVGridPageViewPage* second = static_cast<QVGridPageViewPage*>(grid->cellAtIndex(1));
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->getGirdCells().size(), 6u);
    EXPECT_EQ(second->getGirdCells()[0]->getPosition(), CCPoint(0, 100));  // row by row from the top left
    EXPECT_EQ(second->getGirdCells()[5]->getPosition(), CCPoint(200, 0));
    EXPECT_EQ(second->getGirdCells()[5]->getIdx(), -1);

    // Reloaded unchanged, the parked pages are refilled in place, the last parked first.
    cells.calls.clear();
    grid->reloadData();
    EXPECT_EQ(cells.joined(), "0<-c6 1<-c7 2<-c8 3<-c9 4<-c-1 5<-c-1 6<-c0 7<-c1 8<-c2 9<-c3 -1<-c4 -1<-c5");

    // Three rows: the parked pages of six do not fit nine slots, so new pages are built.
    cells.calls.clear();
    grid->setRows(3);
    grid->setSizeOfCell(CCSize(100, 60));
    grid->reloadData();
    EXPECT_EQ(grid->QVTableView::getCountOfCell(), 2u);
    EXPECT_EQ(cells.calls.size(), 18u);
    EXPECT_EQ(cells.calls.front(), "0");
    QVGridPageViewPage* first = static_cast<QVGridPageViewPage*>(grid->cellAtIndex(0));
    ASSERT_EQ(first->getGirdCells().size(), 9u);
    EXPECT_EQ(first->getGirdCells()[8]->getPosition(), CCPoint(200, 20));

    // No snapping until auto relocation is turned on.
    EXPECT_FALSE(grid->isAutoRelocate());

    // A slot whose new cell the adapter cannot make stays empty.
    Cells failing;
    failing.failing = 4;
    QVGridPageView* holes = QVGridPageView::create(CCSize(300, 200), CCSize(100, 100), 6, &failing,
                                                   static_cast<SEL_DataSourceAdapterHandler>(&Cells::grid));
    holes->setRows(2);
    holes->setColumns(3);
    holes->reloadData();
    EXPECT_EQ(static_cast<QVGridPageViewPage*>(holes->cellAtIndex(0))->getGirdCells().size(), 5u);
}

// A cell's button that reloads the table from its click handler: the cell leaves the tree mid-dispatch.
class Reloader : public CCObject {
public:
    void reload(CCObject*) { table->reloadData(); }
    QVTableView* table = nullptr;
};

class ButtonCells : public CCObject {
public:
    CCObject* make(CCObject* reusable, unsigned int)
    {
        if (reusable) return reusable;
        QVTableViewCell* cell = QVTableViewCell::create();
        WidgetProbe* button = WidgetProbe::create("button", log, 100, 25);
        button->setOnClickListener(reloader, widget_click_selector(Reloader::reload));
        cell->addChild(button);
        return cell;
    }
    WidgetLog* log = nullptr;
    Reloader* reloader = nullptr;
};

TEST_F(TableTest, AButtonInACellMayReloadTheTableFromItsClick)
{
    WidgetLog log;
    Reloader reloader;
    ButtonCells cells;
    cells.log = &log;
    cells.reloader = &reloader;
    QVTableView* table = QVTableView::create(CCSize(200, 300), CCSize(200, 50), 100, &cells,
                                             static_cast<SEL_DataSourceAdapterHandler>(&ButtonCells::make));
    table->setDirection(eScrollViewDirectionVertical);
    table->setPosition(CCPoint(100, 150));
    reloader.table = table;
    window->addChild(table);
    table->reloadData();
    tap(100, 275);
    EXPECT_EQ(log.joined(), "button.began button.ended");
    EXPECT_EQ(table->getCellsInUseCount(), 7u);
}

}  // namespace
