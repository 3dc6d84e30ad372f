// Cost of scrolling a 10,000-row table view by 7 points per step (20-point rows in a 200-point view): each step moves
// the container, recycles the rows that left and asks the data source for the rows that came in. "reuse" fills rows
// from the reuse queue; "fresh" makes a new cell (with one child node) for every row shown, as a table without reuse
// would. No drawing: this is the bookkeeping a frame pays for a moving list.
//
//     qv_table_view_bench [benchmark flags]

#include <benchmark/benchmark.h>

#include "CCAutoreleasePool.h"
#include "CCNode.h"
#include "CCTableView.h"
#include "CCTableViewCell.h"

namespace {

class Rows : public CCTableViewDataSource {
public:
    explicit Rows(bool reuse) : m_reuse(reuse) {}
    CCSize cellSizeForTable(CCTableView*) override { return CCSize(200, 20); }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return 10000; }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int) override
    {
        CCTableViewCell* cell = m_reuse ? table->dequeueCell() : nullptr;
        if (cell) return cell;
        cell = CCTableViewCell::create();
        cell->addChild(CCNode::create());
        return cell;
    }

private:
    bool m_reuse;
};

void scroll(benchmark::State& state, bool reuse)
{
    CCPoolManager::sharedPoolManager()->push();
    Rows rows(reuse);
    CCTableView* table = CCTableView::create(&rows, CCSize(200, 200));
    table->retain();
    const float top = table->getContentOffset().y;
    float y = top;
    for (auto _ : state) {
        y += 7;
        if (y > 0) y = top;
        table->setContentOffset(CCPoint(0, y));
        if (!reuse) table->dequeueCell();  // a table without reuse drops what scrolled out
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::sharedPoolManager()->push();
    }
    table->release();
    CCPoolManager::sharedPoolManager()->pop();
}

void BM_TableScrollReuse(benchmark::State& state) { scroll(state, true); }
void BM_TableScrollFresh(benchmark::State& state) { scroll(state, false); }

}  // namespace

BENCHMARK(BM_TableScrollReuse);
BENCHMARK(BM_TableScrollFresh);
BENCHMARK_MAIN();
