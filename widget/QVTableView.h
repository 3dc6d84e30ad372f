#ifndef QV_WIDGET_QVTABLEVIEW_H
#define QV_WIDGET_QVTABLEVIEW_H

#include <vector>

#include "widget/QVCellPool.h"
#include "widget/QVScrollView.h"
#include "widget/QVTableViewCell.h"

class CCArray;

namespace qvframework {
namespace widget {

// A scroll view showing a long list of equal cells, of which only the visible ones exist. The data-source adapter
// answers (reusable cell or null, index) with the cell for that index; cells that scroll out of view are parked and
// handed back to the adapter for reuse. Horizontal tables lay cells out left to right, any other direction top to
// bottom (cell 0 at the top).
//
// Count, cell size and relocation settings are stored only: the content is rebuilt by reloadData, and until then
// scrolling keeps to the count of the last reload. An adapter that answers no cell leaves that index empty; it is
// asked again at the next scroll. With auto relocate on, a release snaps the nearer cell boundary to the view's
// start at the relocate speed (points per second).
//
// Ownership: cells in use are children of the container and retained once by the view; parked cells are retained
// once by the view and out of the node tree.
class QVTableView : public QVScrollView, public QVDataSourceAdapterProtocol {
public:
    static constexpr float kDefaultRelocateSpeed = 350;

    static QVTableView* create(const CCSize& viewSize);
    static QVTableView* create(const CCSize& viewSize, const CCSize& cellSize, unsigned int count, CCObject* target,
                               SEL_DataSourceAdapterHandler adapter);
    QVTableView();
    bool initWithParams(const CCSize& viewSize, const CCSize& cellSize, unsigned int count, CCObject* target,
                        SEL_DataSourceAdapterHandler adapter);

    void setCountOfCell(unsigned int count) { m_countOfCell = count; }
    unsigned int getCountOfCell() const { return m_countOfCell; }
    void setSizeOfCell(const CCSize& size) { m_sizeOfCell = size; }
    const CCSize& getSizeOfCell() const { return m_sizeOfCell; }
    void setAutoRelocate(bool enabled) { m_autoRelocate = enabled; }
    bool isAutoRelocate() const { return m_autoRelocate; }
    void setAutoRelocateSpeed(float speed) { m_autoRelocateSpeed = speed; }
    float getAutoRelocateSpeed() const { return m_autoRelocateSpeed; }

    void reloadData();
    // A new autoreleased array of the cells in use, in index order.
    CCArray* getCells();
    QVTableViewCell* cellAtIndex(unsigned int index);
    // The most recently parked cell, autoreleased, or null.
    QVTableViewCell* dequeueCell();

    // The visible range for an offset; -1 (all bits set) when the table has no cells to show.
    unsigned int cellBeginIndexFromOffset(const CCPoint& offset);
    unsigned int cellEndIndexFromOffset(const CCPoint& offset);
    unsigned int getCellsInUseCount() const { return static_cast<unsigned int>(m_cells.inUse().size()); }
    unsigned int getFreedCellsCount() const { return m_cells.freedCount(); }

protected:
    void onScrolling() override;
    void onDeaccelerateScrollEnded() override;
    void onDraggingScrollEnded() override;
    virtual void updateCellAtIndex(unsigned int index);

    bool isVertical() const { return getDirection() != eScrollViewDirectionHorizontal; }
    // The number of cells laid out by the last reload, which scrolling keeps to.
    unsigned int builtCount() const { return static_cast<unsigned int>(m_cellPositions.size()); }
    CCPoint cellPositionFromIndex(unsigned int index) const;
    // The most recently parked cell with the reference the view held on it, or null.
    QVTableViewCell* takeFreedCell() { return m_cells.takeLast(); }
    // Sizes, positions and adds a cell for an index and takes it into use.
    void useCell(QVTableViewCell* cell, unsigned int index);
    // The recycling step: parks the cells that left the range and builds the ones that entered it.
    void recycleCells();
    // The index of the cell under the view's centre.
    unsigned int cellIndexUnderCentre();

private:
    void updatePositions();
    unsigned int indexFromQuotient(float quotient) const;

    CCSize m_sizeOfCell;
    unsigned int m_countOfCell = 0;
    bool m_autoRelocate = false;
    float m_autoRelocateSpeed = kDefaultRelocateSpeed;
    std::vector<float> m_cellPositions;
    QVCellPool<QVTableViewCell> m_cells;
};

}  // namespace widget
}  // namespace qvframework

#endif
