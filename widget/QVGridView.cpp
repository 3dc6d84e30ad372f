/*
 * Shows a vertical grid with cells in place only for the rows in view. reloadData parks the cells,
 * computes every position and fills the view; after that onScrolling parks the rows that left and
 * has updateCellAtIndex supply the missing cells, reusing parked ones. Scrolling works from the
 * column count and cell size copied in updatePositions, so changed settings wait for the next
 * reloadData.
 */
#include "widget/QVGridView.h"

#include <algorithm>

#include "CCLog.h"

namespace qvframework {
namespace widget {

QVGridView* QVGridView::create(const CCSize& viewSize)
{
    return ccCreate<QVGridView>([&viewSize](QVGridView* view) { return view->initWithSize(viewSize); });
}

QVGridView* QVGridView::create(const CCSize& viewSize, const CCSize& cellSize, unsigned int count, CCObject* target,
                               SEL_DataSourceAdapterHandler adapter)
{
    return ccCreate<QVGridView>([&](QVGridView* view) {
        if (!view->initWithSize(viewSize)) return false;
        view->setSizeOfCell(cellSize);
        view->setCountOfCell(count);
        view->setDataSourceAdapter(target, adapter);
        return true;
    });
}

QVGridView::QVGridView() { setDirection(eScrollViewDirectionVertical); }

void QVGridView::updatePositions()
{
    m_cellPositions.clear();
    m_rows = 0;
    // Written as a negation so that a NaN height stops here too; the grid is then left with no
    // rows or positions.
    if (m_countOfCell == 0 || m_columns == 0 || !(m_sizeOfCell.height > 0)) return;
    m_builtColumns = m_columns;
    m_builtCellSize = m_sizeOfCell;
    m_rows = m_countOfCell / m_columns + (m_countOfCell % m_columns ? 1 : 0);
    const float height = std::max(getContentSize().height, m_rows * m_sizeOfCell.height);
    setContainerSize(CCSize(m_columns * m_sizeOfCell.width, height));
    float x = 0, y = height;
    // Positions are top left corners, matching the anchor set in updateCellAtIndex: with 4
    // columns, cells 100 high and a container 300 high, index 5 lies one cell width in at y = 200.
    for (unsigned int i = 0; i < m_countOfCell; ++i) {
        if (i > 0 && i % m_columns == 0) {
            x = 0;
            y -= m_sizeOfCell.height;
        }
        m_cellPositions.push_back(CCPoint(x, y));
        x += m_sizeOfCell.width;
    }
}

unsigned int QVGridView::rowFromQuotient(float quotient) const
{
    if (!(quotient > 0)) return 0;  // NaN included
    // Clamped while still a float, because converting a value too large for unsigned int is
    // undefined. m_rows must not be 0 here, or m_rows - 1 would wrap.
    if (quotient >= static_cast<float>(m_rows - 1)) return m_rows - 1;
    return static_cast<unsigned int>(quotient);
}

bool QVGridView::visibleRows(unsigned int& begin, unsigned int& end)
{
    if (builtCount() == 0) return false;
    const CCPoint& offset = getContentOffset();
    const float height = getContainerSize().height;
    // The offset is negative while content lies below the view. With a container 1000 high, a view
    // of 300 and rows of 100, the offset at the top is -700, so begin is 0 / 100 = 0 and end is
    // 300 / 100 = 3.
    begin = rowFromQuotient((offset.y + height - getContentSize().height) / m_builtCellSize.height);
    end = rowFromQuotient((offset.y + height) / m_builtCellSize.height);
    return true;
}

void QVGridView::onScrolling()
{
    unsigned int begin = 0, end = 0;
    if (!visibleRows(begin, end)) return;
    // The parking loops rely on the cells in use being ordered by index, with the topmost rows in
    // front. They run before the fill so that the parked cells can serve the rows coming in.
    const std::vector<QVGridViewCell*>& inUse = m_cells.inUse();
    while (!inUse.empty() && m_cells.indexOf(inUse.front()) / m_builtColumns < begin) m_cells.parkFront();
    while (!inUse.empty() && m_cells.indexOf(inUse.back()) / m_builtColumns > end) m_cells.parkBack();
    for (unsigned int row = begin; row <= end && row < m_rows; ++row) {
        const unsigned int first = row * m_builtColumns;
        for (unsigned int index = first; index < first + m_builtColumns && index < builtCount(); ++index) {
            // An index for which the adapter gave no usable cell is asked for again at the next
            // scroll.
            if (!m_cells.find(index)) updateCellAtIndex(index, row);
        }
    }
}

QVGridViewCell* QVGridView::dequeueCell()
{
    QVGridViewCell* cell = m_cells.takeFirst();
    // The list's reference passes to the autorelease pool, so a caller that wants to keep the cell
    // must retain it.
    if (cell) cell->autorelease();
    return cell;
}

void QVGridView::updateCellAtIndex(unsigned int index, unsigned int row)
{
    if (index >= builtCount()) return;
    // The parked cell's reference is handed on without an autorelease: reuse allocates nothing.
    QVGridViewCell* reusable = m_cells.takeFirst();
    QVGridViewCell* cell = dynamic_cast<QVGridViewCell*>(executeDataSourceAdapterHandler(reusable, index));
    if (cell && cell->getParent()) {
        CCLog("QVGridView: the cell for index %u is shown already or belongs to another node", index);
        cell = nullptr;
    }
    if (!cell) {
        // Nothing is shown for this index, and the unused parked cell stays available for the next
        // one.
        if (reusable) m_cells.putBack(reusable);
        return;
    }
    cell->setIdx(static_cast<int>(index));
    cell->setRow(static_cast<int>(row));
    cell->setAnchorPoint(CCPoint(0, 1));
    cell->setContentSize(m_builtCellSize);
    cell->setPosition(m_cellPositions[index]);
    getContainer()->addChild(cell);
    m_cells.use(cell);
    // The parent holds the cell by now, so the parked reference can go. If the adapter answered
    // with a different cell, the parked one is dropped here.
    if (reusable) reusable->release();
}

void QVGridView::reloadData()
{
    // The order matters: parking makes the old cells reusable, the new container height decides
    // where the top is, and only then can onScrolling tell which rows to fill.
    m_cells.parkAll();
    updatePositions();
    setContentOffsetToTop();
    onScrolling();
    relocateContainer();
}

void QVGridView::onDeaccelerateScrollEnded() { onDraggingScrollEnded(); }

void QVGridView::onDraggingScrollEnded()
{
    unsigned int begin = 0, end = 0;
    if (!m_autoRelocate || !visibleRows(begin, end)) return;
    const CCPoint near(0, m_cellPositions[begin * m_builtColumns].y);
    const CCPoint far(0, near.y - m_builtCellSize.height);
    const CCPoint shift(0, getContentSize().height);
    // Minus the height of the view's top edge within the container, comparable with the negated
    // row edges. With a container of 1000, a view of 300, rows of 100 and offset -640 it is -940:
    // row 0's edge at 1000 is 60 away and row 1's at 900 is 40, so the view glides to -900 + 300 =
    // -600.
    const CCPoint from = getContentOffset() - shift;
    const float toNear = from.getDistance(CCPoint(0, -near.y));
    const float toFar = from.getDistance(CCPoint(0, -far.y));
    // Dividing the distance by the speed keeps the glide equally fast for short and long ways.
    if (toNear < toFar) setContentOffsetInDuration(CCPoint(0, -near.y) + shift, toNear / kRelocateSpeed);
    else setContentOffsetInDuration(CCPoint(0, -far.y) + shift, toFar / kRelocateSpeed);
}

}  // namespace widget
}  // namespace qvframework
