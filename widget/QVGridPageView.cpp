/*
 * Runs a table view whose cells are whole pages of grid cells. reloadData turns the grid count,
 * rows and columns into a page count and one set of slot positions shared by the pages, then hands
 * over to the base class. updateCellAtIndex supplies a page by refilling a parked one or building
 * a new one, both through the data source adapter.
 */
#include "widget/QVGridPageView.h"

#include <climits>

#include "CCLog.h"

namespace qvframework {
namespace widget {

QVGridPageView* QVGridPageView::create(const CCSize& size)
{
    return ccCreate<QVGridPageView>([&size](QVGridPageView* view) {
        if (!view->initWithSize(size)) return false;
        // The qualified call sets the page size only and leaves the grid cell size alone.
        view->QVTableView::setSizeOfCell(size);
        return true;
    });
}

QVGridPageView* QVGridPageView::create(const CCSize& size, const CCSize& gridCellSize, unsigned int count,
                                       CCObject* target, SEL_DataSourceAdapterHandler adapter)
{
    return ccCreate<QVGridPageView>([&](QVGridPageView* view) {
        if (!view->initWithSize(size)) return false;
        view->setSizeOfCell(gridCellSize);
        view->setCountOfCell(count);
        view->setDataSourceAdapter(target, adapter);
        return true;
    });
}

QVGridPageView::QVGridPageView() { setAutoRelocateSpeed(kPageRelocateSpeed); }

void QVGridPageView::setSizeOfCell(const CCSize& size)
{
    m_gridCellSize = size;
    QVTableView::setSizeOfCell(getContentSize());
}

void QVGridPageView::reloadData()
{
    m_cellsPerPage = m_rows * m_columns;
    // Rounded up so that a partly filled page counts: 20 cells at 9 a page give 2 + 1 = 3 pages.
    // Zero slots would divide by zero.
    const unsigned int pages =
        m_cellsPerPage == 0 ? 0 : m_gridCount / m_cellsPerPage + (m_gridCount % m_cellsPerPage ? 1 : 0);
    QVTableView::setCountOfCell(pages);
    QVTableView::setSizeOfCell(getContentSize());
    m_gridPositions.clear();
    const float height = getContentSize().height;
    for (unsigned int slot = 0; slot < m_cellsPerPage; ++slot) {
        const unsigned int row = slot / m_columns, column = slot % m_columns;
        // The lower left corner of the slot, as y grows upwards: in a page 300 high with 3 columns
        // of 100 x 100 cells, slot 4 is row 1, column 1, at (100, 100).
        m_gridPositions.push_back(
            CCPoint(column * m_gridCellSize.width, height - (row + 1) * m_gridCellSize.height));
    }
    // Comes last, because pages filled from here on read the slot count and positions set above.
    QVTableView::reloadData();
}

unsigned int QVGridPageView::gridIndex(unsigned int page, unsigned int slot) const
{
    // With 9 slots a page and 20 cells, page 2 slot 1 is index 19, the last one, and slot 2 gives
    // UINT_MAX.
    const unsigned int index = page * m_cellsPerPage + slot;
    return index < m_gridCount ? index : UINT_MAX;
}

bool QVGridPageView::refillPage(QVGridPageViewPage* page, unsigned int pageIndex)
{
    // A page parked under another grid layout is not reused: its cells do not match the slots.
    if (page->getGirdCells().size() != m_cellsPerPage) return false;
    for (unsigned int slot = 0; slot < m_cellsPerPage; ++slot) {
        QVGridPageViewCell* cell = page->getGirdCells()[slot];
        const unsigned int index = gridIndex(pageIndex, slot);
        cell->setPosition(m_gridPositions[slot]);
        cell->setIdx(static_cast<int>(index));
        if (index == UINT_MAX) cell->reset();
        // Empty slots are passed on too, so the adapter must accept UINT_MAX and can blank what
        // the reused cell showed before.
        executeDataSourceAdapterHandler(cell, index);
    }
    return true;
}

QVGridPageViewPage* QVGridPageView::buildPage(unsigned int pageIndex)
{
    QVGridPageViewPage* page = QVGridPageViewPage::create();
    for (unsigned int slot = 0; slot < m_cellsPerPage; ++slot) {
        const unsigned int index = gridIndex(pageIndex, slot);
        QVGridPageViewCell* cell = dynamic_cast<QVGridPageViewCell*>(executeDataSourceAdapterHandler(nullptr, index));
        if (cell && cell->getParent()) {
            CCLog("QVGridPageView: the grid cell for slot %u is shown already or belongs to another node", slot);
            cell = nullptr;
        }
        // A page with a skipped slot holds fewer cells than m_cellsPerPage, so refillPage turns it
        // down later and a new page is built instead.
        if (!cell) continue;  // the slot stays empty
        cell->setAnchorPoint(CCPointZero);
        cell->setPosition(m_gridPositions[slot]);
        cell->setIdx(static_cast<int>(index));
        if (index == UINT_MAX) cell->reset();
        page->addGridCell(cell);
    }
    return page;
}

void QVGridPageView::updateCellAtIndex(unsigned int pageIndex)
{
    QVGridPageViewPage* page = dynamic_cast<QVGridPageViewPage*>(dequeueCell());
    // A dequeued page that refillPage turns down is not parked again.
    if (!page || !refillPage(page, pageIndex)) page = buildPage(pageIndex);
    page->setIdx(static_cast<int>(pageIndex));
    useCell(page, pageIndex);
}

void QVGridPageView::onScrolling()
{
    if (m_gridCount == 0 || builtCount() == 0) return;
    recycleCells();
    // UINT_MAX means that no page lies under the centre, and then no page change is made.
    const unsigned int page = cellIndexUnderCentre();
    if (page != UINT_MAX) changePage(this, page);
}

}  // namespace widget
}  // namespace qvframework
