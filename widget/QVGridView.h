#ifndef QV_WIDGET_QVGRIDVIEW_H
#define QV_WIDGET_QVGRIDVIEW_H

#include <vector>

#include "widget/QVCellPool.h"
#include "widget/QVGridViewCell.h"
#include "widget/QVScrollView.h"

class CCArray;

namespace qvframework {
namespace widget {

// A vertical scroll view showing equal cells in rows of `columns`, from the top left, of which only the visible rows
// exist; the data-source adapter answers (reusable cell or null, index) with the cell, as for a table view. Settings
// take effect at reloadData, and scrolling keeps to the count of the last reload; no columns or no cell height give
// an empty grid. An adapter that answers no cell leaves that index empty until the next scroll. With auto relocate
// on, a release snaps the nearer row boundary to the view's top at kRelocateSpeed points per second.
class QVGridView : public QVScrollView, public QVDataSourceAdapterProtocol {
public:
    static constexpr float kRelocateSpeed = 350;

    static QVGridView* create(const CCSize& viewSize);
    static QVGridView* create(const CCSize& viewSize, const CCSize& cellSize, unsigned int count, CCObject* target,
                              SEL_DataSourceAdapterHandler adapter);
    QVGridView();

    void setCountOfCell(unsigned int count) { m_countOfCell = count; }
    unsigned int getCountOfCell() const { return m_countOfCell; }
    void setSizeOfCell(const CCSize& size) { m_sizeOfCell = size; }
    const CCSize& getSizeOfCell() const { return m_sizeOfCell; }
    void setColumns(unsigned int columns) { m_columns = columns; }
    unsigned int getColumns() const { return m_columns; }
    // Rows of the last reload.
    unsigned int getRows() const { return m_rows; }
    void setAutoRelocate(bool enabled) { m_autoRelocate = enabled; }
    bool isAutoRelocate() const { return m_autoRelocate; }

    // A new autoreleased array of the cells in use, in index order.
    CCArray* getCells() { return m_cells.toArray(); }
    QVGridViewCell* cellAtIndex(unsigned int index) { return m_cells.find(index); }
    // The first parked cell, autoreleased, or null.
    QVGridViewCell* dequeueCell();
    void reloadData();

    unsigned int getCellsInUseCount() const { return static_cast<unsigned int>(m_cells.inUse().size()); }

protected:
    void onScrolling() override;
    void onDeaccelerateScrollEnded() override;
    void onDraggingScrollEnded() override;
    void updateCellAtIndex(unsigned int index, unsigned int row);

private:
    void updatePositions();
    // The visible rows for the current offset; false when the grid has none.
    bool visibleRows(unsigned int& begin, unsigned int& end);
    unsigned int rowFromQuotient(float quotient) const;
    unsigned int builtCount() const { return static_cast<unsigned int>(m_cellPositions.size()); }

    CCSize m_sizeOfCell;
    unsigned int m_countOfCell = 0;
    unsigned int m_columns = 0;
    unsigned int m_rows = 0;
    unsigned int m_builtColumns = 0;  // the columns and cell size of the last reload, which scrolling keeps to
    CCSize m_builtCellSize;
    bool m_autoRelocate = false;
    QVCellPool<QVGridViewCell> m_cells;
    std::vector<CCPoint> m_cellPositions;  // per index, the cell's top-left corner in the container
};

}  // namespace widget
}  // namespace qvframework

#endif
