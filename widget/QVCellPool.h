#ifndef QV_WIDGET_QVCELLPOOL_H
#define QV_WIDGET_QVCELLPOOL_H

#include <algorithm>
#include <vector>

#include "CCArray.h"

namespace qvframework {
namespace widget {

// The cells of a recycling view: those in use, sorted by index, and those parked for reuse. Each cell is retained
// once by the pool, in either list; cells in use are also children of the view's container, parked cells are out of
// the node tree. Cell is a node with getIdx() and reset().
template <class Cell>
class QVCellPool {
public:
    QVCellPool() = default;
    QVCellPool(const QVCellPool&) = delete;
    QVCellPool& operator=(const QVCellPool&) = delete;
    ~QVCellPool()
    {
        for (Cell* cell : m_inUse) {
            cell->removeFromParentAndCleanup(true);
            cell->release();
        }
        for (Cell* cell : m_freed) cell->release();
    }

    const std::vector<Cell*>& inUse() const { return m_inUse; }
    unsigned int freedCount() const { return static_cast<unsigned int>(m_freed.size()); }

    Cell* find(unsigned int index) const
    {
        auto found = std::lower_bound(m_inUse.begin(), m_inUse.end(), index, below);
        return found != m_inUse.end() && indexOf(*found) == index ? *found : nullptr;
    }
    // Takes a cell (already a child of the container, its index set) into use and retains it.
    void use(Cell* cell)
    {
        m_inUse.insert(std::lower_bound(m_inUse.begin(), m_inUse.end(), indexOf(cell), below), cell);
        cell->retain();
    }
    // Parks the first or last cell in use: reset, out of the tree, kept for reuse.
    void parkFront()
    {
        Cell* cell = m_inUse.front();
        m_inUse.erase(m_inUse.begin());
        park(cell);
    }
    void parkBack()
    {
        Cell* cell = m_inUse.back();
        m_inUse.pop_back();
        park(cell);
    }
    void parkAll()
    {
        for (Cell* cell : m_inUse) park(cell);
        m_inUse.clear();
    }
    // A parked cell with the pool's reference on it, the last or the first parked; null when none is parked.
    Cell* takeLast()
    {
        if (m_freed.empty()) return nullptr;
        Cell* cell = m_freed.back();
        m_freed.pop_back();
        return cell;
    }
    Cell* takeFirst()
    {
        if (m_freed.empty()) return nullptr;
        Cell* cell = m_freed.front();
        m_freed.erase(m_freed.begin());
        return cell;
    }
    // Parks again a taken cell that was not used, with the reference it came with.
    void putBack(Cell* cell) { m_freed.push_back(cell); }
    // A new autoreleased array of the cells in use, in index order.
    CCArray* toArray() const
    {
        CCArray* cells = CCArray::createWithCapacity(10);
        for (Cell* cell : m_inUse) cells->addObject(cell);
        return cells;
    }

    static unsigned int indexOf(const Cell* cell) { return static_cast<unsigned int>(cell->getIdx()); }

private:
    static bool below(const Cell* cell, unsigned int index) { return indexOf(cell) < index; }
    void park(Cell* cell)
    {
        m_freed.push_back(cell);
        cell->reset();
        cell->removeFromParentAndCleanup(true);
    }

    std::vector<Cell*> m_inUse;
    std::vector<Cell*> m_freed;
};

}  // namespace widget
}  // namespace qvframework

#endif
