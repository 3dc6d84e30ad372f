/*
 * Turns slot lengths from the data source into a running sum of start positions, then uses binary
 * search on that sum to decide which cells the current offset needs. A reload recycles the live
 * cells, rebuilds the positions, sizes and places the container, and calls scrolled, in that order
 * because each step reads the result of the one before. Later offset changes go straight to
 * scrolled, which recycles cells out of range and fills the gaps through showCell. The live list
 * stays sorted by index, so lookups, insertions and touch hits can share it.
 */
#include "CCTableView.h"

#include <algorithm>

#include "CCArray.h"
#include "CCLog.h"
#include "CCTableViewCell.h"
#include "CCTouch.h"

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, const CCSize& size, CCNode* container)
{
    if (!dataSource) return nullptr;
    CCTableView* table = new CCTableView();
    // Until autorelease the table holds only the reference from new, so a failed init can delete
    // it directly.
    if (!table->initWithViewSize(size, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(dataSource);
    table->reloadData();
    return table;
}

CCTableView::~CCTableView()
{
    // Live cells are released directly, not through recycle, so the delegate hears nothing while
    // the table is destroyed.
    for (CCTableViewCell* cell : m_cellsUsed) cell->release();
    CC_SAFE_RELEASE(m_pCellsFreed);
    CC_SAFE_RELEASE(m_pDataSourceHolder);
}

void CCTableView::setDataSource(CCTableViewDataSource* dataSource, CCObject* holder)
{
    // Retaining first keeps the holder alive when the same one is passed again. Nothing is
    // reloaded here; the caller does that.
    CC_SAFE_RETAIN(holder);
    CC_SAFE_RELEASE(m_pDataSourceHolder);
    m_pDataSourceHolder = holder;
    m_pDataSource = dataSource;
}

bool CCTableView::initWithViewSize(const CCSize& size, CCNode* container)
{
    if (!CCScrollView::initWithViewSize(size, container)) return false;
    m_pCellsFreed = CCArray::create();
    m_pCellsFreed->retain();
    // Replaces the scroll view's default of both directions. Changing the direction later only
    // stores it, so the slots keep their old layout until reloadData.
    setDirection(kCCScrollViewDirectionVertical);
    return true;
}

void CCTableView::setTableViewDelegate(CCTableViewDelegate* delegate)
{
    m_pTableViewDelegate = delegate;
    setDelegate(delegate);
}

void CCTableView::setVerticalFillOrder(CCTableViewVerticalFillOrder order)
{
    if (m_eVordering == order) return;
    m_eVordering = order;
    if (m_pDataSource) reloadData();
}

unsigned int CCTableView::getQueuedCellCount() const
{
    return m_pCellsFreed->count();
}

// The cell must be in m_cellsUsed. The delegate is told while the cell still has its index and
// parent, and the queue takes its reference before the table gives up its own, so the cell
// outlives the release and the removal from the container.
void CCTableView::recycle(CCTableViewCell* cell)
{
    if (cell == m_pTouchedCell) unhighlightTouchedCell();
    if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellWillRecycle(this, cell);
    m_pCellsFreed->addObject(cell);
    m_cellsUsed.erase(std::find(m_cellsUsed.begin(), m_cellsUsed.end(), cell));
    cell->release();
    cell->reset();
    if (cell->getParent() == m_pContainer) m_pContainer->removeChild(cell, true);
}

void CCTableView::reloadData()
{
    while (!m_cellsUsed.empty()) recycle(m_cellsUsed.back());
    m_uCellCount = m_pDataSource ? m_pDataSource->numberOfCellsInTableView(this) : 0;
    if (m_uCellCount > kMaxCellCount) {
        CCLog("CCTableView: a count of %u cells is refused; a table holds at most %u", m_uCellCount, kMaxCellCount);
        m_uCellCount = 0;
    }
    // Runs even for a count of 0, since updateContentSize reads the last position.
    updateCellPositions();
    updateContentSize();
    scrolled();
}

void CCTableView::updateCellPositions()
{
    // One entry more than there are cells: lengths 40, 60 and 50 give 0, 40, 100, 150. Negative
    // lengths count as 0, which keeps the list ascending for the binary search.
    m_positions.assign(m_uCellCount + 1, 0);
    for (unsigned int i = 0; i < m_uCellCount; ++i) {
        const CCSize size = m_pDataSource->tableCellSizeForIndex(this, i);
        m_positions[i + 1] = m_positions[i] + std::max(0.f, isVertical() ? size.height : size.width);
    }
}

void CCTableView::updateContentSize()
{
    const float length = m_positions.back();
    const CCSize& view = getViewSize();
    m_pContainer->setContentSize(isVertical() ? CCSize(view.width, length) : CCSize(length, view.height));
    const bool topFirst = isVertical() && m_eVordering == kCCTableViewFillTopDown;
    // The content size has to be set first, because minContainerOffset depends on it. With a view
    // of 100 and a length of 150 the container goes to -50, which brings its top, and so cell 0,
    // into view.
    m_pContainer->setPosition(topFirst ? minContainerOffset() : CCPointZero);
}

CCPoint CCTableView::offsetFromIndex(unsigned int idx) const
{
    if (idx >= m_uCellCount) return CCPointZero;
    if (!isVertical()) return CCPoint(m_positions[idx], 0);
    if (m_eVordering == kCCTableViewFillBottomUp) return CCPoint(0, m_positions[idx]);
    // Distances run down from the top but y runs up, so the slot's end gives its lower edge. With
    // lengths 40, 60 and 50, cell 1 ends at 100 and sits at 150 - 100 = 50.
    return CCPoint(0, m_pContainer->getContentSize().height - m_positions[idx + 1]);
}

unsigned int CCTableView::indexFromDistance(float d) const
{
    if (m_uCellCount == 0) return 0;
    // The last slot start at or before d.
    auto it = std::upper_bound(m_positions.begin(), m_positions.begin() + m_uCellCount, d);
    // Signed, because a distance before the first slot gives -1, which is then clamped to 0. With
    // starts 0, 40 and 100, a distance of 40 gives cell 1 and one of 500 gives cell 2.
    const long idx = static_cast<long>(it - m_positions.begin()) - 1;
    return static_cast<unsigned int>(std::max(0L, std::min(static_cast<long>(m_uCellCount) - 1, idx)));
}

CCTableViewCell* CCTableView::cellAtIndex(unsigned int idx) const
{
    auto it = std::lower_bound(m_cellsUsed.begin(), m_cellsUsed.end(), idx,
                               [](const CCTableViewCell* cell, unsigned int i) { return cell->getIdx() < i; });
    return it != m_cellsUsed.end() && (*it)->getIdx() == idx ? *it : nullptr;
}

CCTableViewCell* CCTableView::dequeueCell()
{
    if (m_pCellsFreed->count() == 0) return nullptr;
    CCTableViewCell* cell = static_cast<CCTableViewCell*>(m_pCellsFreed->objectAtIndex(0));
    // Keeps the cell alive once the queue drops its reference, until the data source's caller has
    // taken it.
    cell->retain();
    cell->autorelease();
    m_pCellsFreed->removeObjectAtIndex(0);
    return cell;
}

void CCTableView::updateCellAtIndex(unsigned int idx)
{
    if (CCTableViewCell* shown = cellAtIndex(idx)) {
        // The old cell joins the queue first, so the data source may get the same one back to
        // refill.
        recycle(shown);
        showCell(idx);
    }
}

void CCTableView::showCell(unsigned int idx)
{
    if (idx >= m_uCellCount) return;  // the data source shrank the table while it was being filled
    CCTableViewCell* cell = m_pDataSource->tableCellAtIndex(this, idx);
    // The slot stays empty, and the next scrolled that covers it asks again.
    if (!cell) {
        CCLog("CCTableView: the data source gave no cell for index %u", idx);
        return;
    }
    if (cell->getParent() && cell->getParent() != m_pContainer) {
        CCLog("CCTableView: the cell for index %u belongs to another node", idx);
        return;
    }
    // One cell in two slots would be listed twice under a single index and break the sorted order.
    if (cellAtIndex(idx) == cell || std::find(m_cellsUsed.begin(), m_cellsUsed.end(), cell) != m_cellsUsed.end()) {
        CCLog("CCTableView: the cell for index %u is already shown", idx);
        return;
    }
    // A data source may return a cell it kept itself. Left in the queue, that cell could be
    // dequeued for another index while it is shown.
    if (m_pCellsFreed->containsObject(cell)) m_pCellsFreed->removeObject(cell);
    cell->setIdx(idx);
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(CCPointZero);
    cell->setPosition(offsetFromIndex(idx));
    if (!cell->getParent()) m_pContainer->addChild(cell);
    cell->retain();
    // Searched only now, as the data source call above may have changed the list.
    auto at = std::lower_bound(m_cellsUsed.begin(), m_cellsUsed.end(), idx,
                               [](const CCTableViewCell* c, unsigned int i) { return c->getIdx() < i; });
    m_cellsUsed.insert(at, cell);
}

void CCTableView::scrolled()
{
    // A data source that scrolls the table while it fills a cell gets the offset but no nested filling.
    if (m_uCellCount > 0 && m_pDataSource && !m_bFillingCells) {
        m_bFillingCells = true;
        // The view's span along the direction, as distances from where cell 0 starts.
        const CCPoint offset = getContentOffset();
        // Offsets are in view units and slots in unscaled container units, hence the division by
        // the scale; a scale of 0 or less counts as 1.
        const float scale = getZoomScale() > 0 ? getZoomScale() : 1;
        const CCSize& view = getViewSize();
        float first, last;
        if (!isVertical()) {
            first = -offset.x / scale;
            last = first + view.width / scale;
        } else if (m_eVordering == kCCTableViewFillBottomUp) {
            first = -offset.y / scale;
            last = first + view.height / scale;
        } else {
            const float height = m_pContainer->getContentSize().height;
            // With a view of 100, a height of 150, scale 1 and offset -50, first is 150 - (50 +
            // 100) = 0 and last is 150 - 50 = 100. For lengths 40, 60 and 50 the search gives
            // cells 0 to 2, and cell 2, starting at 100, is then dropped.
            first = height - (-offset.y / scale + view.height / scale);
            last = height + offset.y / scale;
        }
        const unsigned int start = indexFromDistance(first);
        unsigned int end = indexFromDistance(last);
        // A cell that only touches the view's far edge is not shown.
        if (end > start && m_positions[end] >= last) --end;
        // Collected first because recycle erases from m_cellsUsed. Recycling before the fill lets
        // cells that just left serve the new indexes.
        std::vector<CCTableViewCell*> outside;
        for (CCTableViewCell* cell : m_cellsUsed) {
            if (cell->getIdx() < start || cell->getIdx() > end) outside.push_back(cell);
        }
        for (CCTableViewCell* cell : outside) recycle(cell);
        for (unsigned int idx = start; idx <= end; ++idx) {
            if (!cellAtIndex(idx)) showCell(idx);
        }
        m_bFillingCells = false;
    }
    // Called after the fill, so listeners find the cells for the new offset in place.
    CCScrollView::scrolled();
}

CCTableViewCell* CCTableView::cellForTouch(CCTouch* touch) const
{
    if (m_uCellCount == 0) return nullptr;
    const CCPoint p = m_pContainer->convertTouchToNodeSpace(touch);
    const CCSize& size = m_pContainer->getContentSize();
    // Needed because indexFromDistance clamps: a touch beyond the ends would otherwise hit the
    // first or last cell.
    if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) return nullptr;
    float d = isVertical() ? p.y : p.x;
    if (isVertical() && m_eVordering == kCCTableViewFillTopDown) d = size.height - d;
    return cellAtIndex(indexFromDistance(d));
}

void CCTableView::unhighlightTouchedCell()
{
    CCTableViewCell* cell = m_pTouchedCell;
    // Cleared before the callback, so a delegate that reloads the table there does not get a
    // second unhighlight for this cell.
    m_pTouchedCell = nullptr;
    if (cell && m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, cell);
}

bool CCTableView::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    if (!CCScrollView::ccTouchBegan(touch, event)) return false;
    m_pTouchedCell = cellForTouch(touch);
    if (m_pTouchedCell && m_pTableViewDelegate) m_pTableViewDelegate->tableCellHighlight(this, m_pTouchedCell);
    return true;
}

void CCTableView::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    CCScrollView::ccTouchMoved(touch, event);
    // The base call comes first because it tracks the drag; further moves find no touched cell and
    // do nothing.
    if (m_bTouchMoved) unhighlightTouchedCell();
}

void CCTableView::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    // Read before the base class ends the touch, which may change both members.
    const bool tap = touch == m_pTouch && !m_bTouchMoved;
    CCTableViewCell* cell = m_pTouchedCell;
    if (cell) cell->retain();  // the delegate may reload the table
    unhighlightTouchedCell();
    CCScrollView::ccTouchEnded(touch, event);
    // The cell is looked up again because the callbacks may have reloaded or scrolled the table;
    // the tap counts only if the same cell is still under the finger.
    if (tap && cell && cell == cellForTouch(touch) && m_pTableViewDelegate) {
        m_pTableViewDelegate->tableCellTouched(this, cell);
    }
    if (cell) cell->release();
}

void CCTableView::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    unhighlightTouchedCell();
    CCScrollView::ccTouchCancelled(touch, event);
}
