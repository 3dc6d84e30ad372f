#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCArray.h"
#include "WidgetProbe.h"
#include "WindowTestFixture.h"
#include "widget/QVExpandableListView.h"
#include "widget/QVGridView.h"
#include "widget/QVListView.h"

using namespace qvframework::widget;

namespace {

CCNode* block(float width, float height)
{
    CCNode* node = CCNode::create();
    node->setContentSize(CCSize(width, height));
    return node;
}

// Where each node's top edge is on screen, as "y1 y2 ...".
std::string tops(const std::vector<CCNode*>& nodes)
{
    std::string out;
    for (CCNode* node : nodes) {
        const CCPoint top = node->convertToWorldSpace(CCPoint(0, node->getContentSize().height));
        out += (out.empty() ? "" : " ") + std::to_string(static_cast<int>(top.y));
    }
    return out;
}

class ListTest : public WindowTest {};

TEST_F(ListTest, VerticalListStacksFromTheTopAndKeepsItsTopWhenItGrows)
{
    QVListView* list = QVListView::create(CCSize(200, 300));
    list->setPosition(CCPoint(100, 150));
    window->addChild(list);
    CCNode* a = block(200, 40);
    CCNode* b = block(200, 60);
    CCNode* c = block(200, 100);
    for (CCNode* node : {a, b, c}) list->insertNodeAtLast(node);
    list->reloadData();
    EXPECT_EQ(list->getContainerSize(), CCSize(200, 300));
    EXPECT_EQ(a->getPosition(), CCPoint(0, 260));
    EXPECT_EQ(b->getPosition(), CCPoint(0, 200));
    EXPECT_EQ(c->getPosition(), CCPoint(0, 100));

    // Scrolled so that a's top is 20 points above the view, then grown by a 400-point node: a stays where it was.
    list->setContentOffset(CCPoint(0, 20));
    CCNode* d = block(200, 400);
    list->insertNodeAtLast(d);
    list->reloadData();
    EXPECT_EQ(list->getContainerSize(), CCSize(200, 600));
    EXPECT_EQ(tops({a, b, c, d}), "320 280 220 120");
    frame(20);
    EXPECT_EQ(list->getContentOffset(), CCPoint(0, -280));

    // Shrunk again, a still stays put, now out of range, and the list then moves back into range.
    list->removeNode(d);
    list->reloadData();
    EXPECT_EQ(tops({a}), "320");
    frame(20);
    EXPECT_EQ(list->getContentOffset(), CCPoint(0, 0));
    EXPECT_EQ(tops({a, b, c}), "300 260 200");
}

TEST_F(ListTest, ListEditsChangeOnlyTheModelUntilReload)
{
    QVListView* list = QVListView::create(CCSize(300, 100));
    list->setDirection(eScrollViewDirectionHorizontal);
    CCNode* a = block(50, 100);
    CCNode* b = block(70, 100);
    CCNode* m = block(30, 100);
    CCNode* n = block(20, 100);
    list->insertNodeAtLast(a);
    list->insertNodeAtLast(m);
    list->insertNodeAtFront(b);
    list->insertNode(n, m);          // directly before m
    list->insertNode(block(1, 1), block(1, 1));  // the other node is not in the list: nothing
    list->insertNode(block(5, 100), 99u);        // past the end: appended
    ASSERT_EQ(list->getNodeCount(), 5u);
    EXPECT_EQ(list->getNodeAtIndex(0), b);
    EXPECT_EQ(list->getNodeAtIndex(2), n);
    EXPECT_EQ(list->getNodeAtIndex(3), m);
    EXPECT_EQ(list->getNodeAtIndex(9), nullptr);
    EXPECT_EQ(list->getContainer()->getChildrenCount(), 0u);

    list->reloadData();
    EXPECT_EQ(b->getPosition(), CCPoint(0, 0));
    EXPECT_EQ(a->getPosition(), CCPoint(70, 0));
    EXPECT_EQ(n->getPosition(), CCPoint(120, 0));
    EXPECT_EQ(m->getPosition(), CCPoint(140, 0));
    EXPECT_FLOAT_EQ(list->getTotalLength(), 175);
    EXPECT_EQ(list->getContainerSize(), CCSize(300, 100));

    list->removeNode(a);
    list->removeNodeAtIndex(42);
    list->removeFrontNode();
    list->removeLastNode();
    EXPECT_EQ(list->getNodeCount(), 2u);
    EXPECT_EQ(list->getContainer()->getChildrenCount(), 5u);
    list->insertNodeAtLast(n);  // listed twice: shown once
    list->reloadData();
    EXPECT_EQ(list->getContainer()->getChildrenCount(), 2u);
    list->removeAllNodes();
    list->removeLastNode();
    EXPECT_EQ(list->getNodeCount(), 0u);
}

// Makes grid cells, reusing the one it is given.
class GridCells : public CCObject {
public:
    CCObject* cell(CCObject* reusable, unsigned int index)
    {
        calls.push_back(index);
        return reusable ? reusable : QVGridViewCell::create();
    }
    std::vector<unsigned int> calls;
};

TEST_F(ListTest, GridFillsRowsFromTheTopLeftAndRecyclesByRow)
{
    GridCells cells;
    QVGridView* grid = QVGridView::create(CCSize(300, 200), CCSize(100, 100), 10, &cells,
                                          static_cast<SEL_DataSourceAdapterHandler>(&GridCells::cell));
    grid->setColumns(3);
    grid->reloadData();
    EXPECT_EQ(grid->getRows(), 4u);
    EXPECT_EQ(grid->getContainerSize(), CCSize(300, 400));
    // Rows 0 to 2 are visible (row 2's top touches the bottom edge).
    EXPECT_EQ(cells.calls, std::vector<unsigned int>({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_NE(grid->cellAtIndex(4), nullptr);
    EXPECT_EQ(grid->cellAtIndex(4)->getPosition(), CCPoint(100, 300));
    EXPECT_EQ(grid->cellAtIndex(4)->getRow(), 1);

    // To the bottom: the last row holds one cell at x = 0; rows 0 and 1 were handed back.
    cells.calls.clear();
    grid->setContentOffset(CCPoint(0, 0));
    EXPECT_EQ(cells.calls, std::vector<unsigned int>({9}));
    EXPECT_EQ(grid->cellAtIndex(0), nullptr);
    ASSERT_NE(grid->cellAtIndex(9), nullptr);
    EXPECT_EQ(grid->cellAtIndex(9)->getPosition(), CCPoint(0, 100));
    EXPECT_EQ(grid->getCellsInUseCount(), 4u);

    // A column count changed without a reload does not change the rows scrolling walks.
    grid->setColumns(1);
    grid->setContentOffset(CCPoint(0, -200));
    EXPECT_EQ(grid->getCellsInUseCount(), 9u);

    // An empty grid, or one without columns, builds nothing and scrolls harmlessly.
    GridCells none;
    QVGridView* empty = QVGridView::create(CCSize(300, 200));
    empty->setDataSourceAdapter(&none, static_cast<SEL_DataSourceAdapterHandler>(&GridCells::cell));
    empty->setCountOfCell(5);
    empty->reloadData();
    empty->setContentOffset(CCPoint(0, -50));
    EXPECT_TRUE(none.calls.empty());
}

TEST_F(ListTest, GroupsExpandOnTapAndButtonsInsideThemClickInstead)
{
    QVExpandableListView* list = QVExpandableListView::create(CCSize(200, 300));
    list->setPosition(CCPoint(100, 150));
    window->addChild(list);
    WidgetLog log;
    QVExpandableNode* first = QVExpandableNode::create();
    first->setContentSize(CCSize(200, 50));
    first->addChild(WidgetProbe::create("button", &log, 180, 25));
    CCNode* item1 = block(200, 30);
    CCNode* item2 = block(200, 30);
    first->insertItemNodeAtLast(item1);
    first->insertItemNodeAtLast(item2);
    QVExpandableNode* second = QVExpandableNode::create();
    second->setContentSize(CCSize(200, 50));
    list->insertExpandableNodeAtLast(first);
    list->insertExpandableNodeAtLast(second);
    list->reloadData();
    EXPECT_EQ(tops({first, second}), "300 250");
    EXPECT_EQ(item1->getParent(), nullptr);

    // expand without reload changes nothing on screen.
    list->expand(0);
    list->expand(7);
    EXPECT_EQ(item1->getParent(), nullptr);
    list->collapse(0);

    tap(50, 275);  // on the first group, off its button: expands at once
    EXPECT_TRUE(first->isExpanded());
    EXPECT_EQ(tops({first, item1, item2, second}), "300 250 220 190");
    EXPECT_EQ(item1->getParent(), list->getContainer());

    tap(180, 275);  // on the button: a click, no toggle
    EXPECT_EQ(log.joined(), "button.began button.ended button.click");
    EXPECT_TRUE(first->isExpanded());

    tap(50, 275);
    EXPECT_FALSE(first->isExpanded());
    EXPECT_EQ(tops({first, second}), "300 250");
    EXPECT_EQ(item1->getParent(), nullptr);

    // A group taken out of its list ignores taps.
    list->removeExpandableNode(second);
    EXPECT_EQ(list->getExpandableNodeCount(), 1u);
    second->retain();
    second->removeFromParentAndCleanup(true);
    window->addChild(second);
    second->release();
    second->setPosition(CCPoint(300, 25));
    tap(310, 35);
    EXPECT_FALSE(second->isExpanded());
}

}  // namespace
