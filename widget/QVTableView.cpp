#include "widget/QVTableView.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "CCArray.h"
#include "CCLog.h"

namespace qvframework {
namespace widget {

QVTableView* QVTableView::create(const CCSize& viewSize)
{
    return ccCreate<QVTableView>([&viewSize](QVTableView* view) { return view->initWithSize(viewSize); });
}

QVTableView* QVTableView::create(const CCSize& viewSize, const CCSize& cellSize, unsigned int count, CCObject* target,
                                 SEL_DataSourceAdapterHandler adapter)
{
    return ccCreate<QVTableView>([&](QVTableView* view) {
        return view->initWithParams(viewSize, cellSize, count, target, adapter);
    });
}

QVTableView::QVTableView() { setDirection(eScrollViewDirectionHorizontal); }

bool QVTableView::initWithParams(const CCSize& viewSize, const CCSize& cellSize, unsigned int count, CCObject* target,
                                 SEL_DataSourceAdapterHandler adapter)
{
    if (!initWithSize(viewSize)) return false;
    setSizeOfCell(cellSize);
    setCountOfCell(count);
    setDataSourceAdapter(target, adapter);
    return true;
}

void QVTableView::updatePositions()
{
    const unsigned int count = m_countOfCell;
    m_cellPositions.resize(count);
    if (isVertical()) {
        const float length = count * m_sizeOfCell.height;
        setContainerSize(CCSize(m_sizeOfCell.width, length));
        const float top = std::max(getContentSize().height, length);
        for (unsigned int i = 0; i < count; ++i) m_cellPositions[i] = top - i * m_sizeOfCell.height;
    } else {
        setContainerSize(CCSize(count * m_sizeOfCell.width, m_sizeOfCell.height));
        for (unsigned int i = 0; i < count; ++i) m_cellPositions[i] = i * m_sizeOfCell.width;
    }
}

CCPoint QVTableView::cellPositionFromIndex(unsigned int index) const
{
    if (index >= m_cellPositions.size()) return CCPointZero;
    return isVertical() ? CCPoint(0, m_cellPositions[index]) : CCPoint(m_cellPositions[index], 0);
}

unsigned int QVTableView::indexFromQuotient(float quotient) const
{
    const unsigned int last = builtCount() - 1;
    if (!(quotient > 0)) return 0;  // NaN included
    if (quotient >= static_cast<float>(last)) return last;
    return static_cast<unsigned int>(quotient);
}

unsigned int QVTableView::cellBeginIndexFromOffset(const CCPoint& offset)
{
    const float extent = isVertical() ? m_sizeOfCell.height : m_sizeOfCell.width;
    if (builtCount() == 0 || !(extent > 0)) return UINT_MAX;
    if (isVertical()) {
        return indexFromQuotient((offset.y + getContainerSize().height - getContentSize().height) / extent);
    }
    return indexFromQuotient(-offset.x / extent);
}

unsigned int QVTableView::cellEndIndexFromOffset(const CCPoint& offset)
{
    const float extent = isVertical() ? m_sizeOfCell.height : m_sizeOfCell.width;
    if (builtCount() == 0 || !(extent > 0)) return UINT_MAX;
    if (isVertical()) return indexFromQuotient((offset.y + getContainerSize().height) / extent);
    return indexFromQuotient((getContentSize().width - offset.x) / extent);
}

void QVTableView::recycleCells()
{
    const unsigned int begin = cellBeginIndexFromOffset(getContentOffset());
    if (begin == UINT_MAX) return;
    const unsigned int end = cellEndIndexFromOffset(getContentOffset());
    const std::vector<QVTableViewCell*>& inUse = m_cells.inUse();
    while (!inUse.empty() && m_cells.indexOf(inUse.front()) < begin) m_cells.parkFront();
    while (!inUse.empty() && m_cells.indexOf(inUse.back()) > end) m_cells.parkBack();
    for (unsigned int index = begin; index <= end && index < builtCount(); ++index) {
        if (!cellAtIndex(index)) updateCellAtIndex(index);
    }
}

void QVTableView::onScrolling() { recycleCells(); }

void QVTableView::updateCellAtIndex(unsigned int index)
{
    // The parked cell's reference is handed on without an autorelease: reuse allocates nothing.
    QVTableViewCell* reusable = takeFreedCell();
    QVTableViewCell* cell = dynamic_cast<QVTableViewCell*>(executeDataSourceAdapterHandler(reusable, index));
    if (cell && cell->getParent()) {
        CCLog("QVTableView: the cell for index %u is shown already or belongs to another node", index);
        cell = nullptr;
    }
    if (!cell) {
        // No cell for this index: it stays empty, and the parked cell stays parked.
        if (reusable) m_cells.putBack(reusable);
        return;
    }
    cell->setIdx(static_cast<int>(index));
    useCell(cell, index);
    if (reusable) reusable->release();
}

void QVTableView::useCell(QVTableViewCell* cell, unsigned int index)
{
    cell->setAnchorPoint(isVertical() ? CCPoint(0, 1) : CCPointZero);
    cell->setContentSize(m_sizeOfCell);
    cell->setPosition(cellPositionFromIndex(index));
    getContainer()->addChild(cell);
    m_cells.use(cell);
}

QVTableViewCell* QVTableView::cellAtIndex(unsigned int index) { return m_cells.find(index); }

QVTableViewCell* QVTableView::dequeueCell()
{
    QVTableViewCell* cell = takeFreedCell();
    if (cell) cell->autorelease();
    return cell;
}

CCArray* QVTableView::getCells() { return m_cells.toArray(); }

void QVTableView::reloadData()
{
    m_cells.parkAll();
    m_cellPositions.clear();
    updatePositions();
    setContentOffsetToTop();
    onScrolling();
    relocateContainer();
}

unsigned int QVTableView::cellIndexUnderCentre()
{
    const CCSize& view = getContentSize();
    const CCPoint probe = isVertical() ? getContentOffset() + CCPoint(0, view.height / 2)
                                       : getContentOffset() - CCPoint(view.width / 2, 0);
    return cellBeginIndexFromOffset(probe);
}

void QVTableView::onDeaccelerateScrollEnded() { onDraggingScrollEnded(); }

void QVTableView::onDraggingScrollEnded()
{
    if (builtCount() == 0 || !m_autoRelocate || !(m_autoRelocateSpeed > 0)) return;
    const CCPoint offset = getContentOffset();
    const unsigned int begin = cellBeginIndexFromOffset(offset);
    if (begin == UINT_MAX) return;
    CCPoint near, far, shift;
    if (isVertical()) {
        near = CCPoint(0, m_cellPositions[begin]);
        far = CCPoint(0, m_cellPositions[begin] - m_sizeOfCell.height);
        shift = CCPoint(0, getContentSize().height);
    } else {
        near = CCPoint(m_cellPositions[begin], 0);
        far = CCPoint(m_cellPositions[begin] + m_sizeOfCell.width, 0);
    }
    const CCPoint from = offset - shift;
    const float toNear = from.getDistance(CCPoint(-near.x, -near.y));
    const float toFar = from.getDistance(CCPoint(-far.x, -far.y));
    if (toNear < toFar) setContentOffsetInDuration(CCPoint(-near.x, -near.y) + shift, toNear / m_autoRelocateSpeed);
    else setContentOffsetInDuration(CCPoint(-far.x, -far.y) + shift, toFar / m_autoRelocateSpeed);
}

}  // namespace widget
}  // namespace qvframework
