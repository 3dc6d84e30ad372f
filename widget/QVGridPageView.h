#ifndef QV_WIDGET_QVGRIDPAGEVIEW_H
#define QV_WIDGET_QVGRIDPAGEVIEW_H

#include <vector>

#include "widget/QVGridPageViewPage.h"
#include "widget/QVTableView.h"

namespace qvframework {
namespace widget {

// A paging table view whose pages (view-sized) each hold rows x columns grid cells, filled row by row from the top
// left through the adapter: for a new page the adapter answers a new grid cell for (null, index); a reused page's
// grid cells are handed to it to refill in place and its answer is ignored. Slots past the last grid cell get index
// -1 (all bits set). Count, grid cell size, rows and columns take effect at reloadData; rows and columns below 1
// give no pages. Snaps to pages (at kPageRelocateSpeed) only with auto relocate on.
class QVGridPageView : public QVTableView, public QVPageChangeableProtocol {
public:
    static constexpr float kPageRelocateSpeed = 900;

    static QVGridPageView* create(const CCSize& size);
    static QVGridPageView* create(const CCSize& size, const CCSize& gridCellSize, unsigned int count,
                                  CCObject* target, SEL_DataSourceAdapterHandler adapter);
    QVGridPageView();

    // Grid cells, not pages.
    void setCountOfCell(unsigned int count) { m_gridCount = count; }
    unsigned int getCountOfCell() const { return m_gridCount; }
    // The grid cell's size; pages take the view's size.
    void setSizeOfCell(const CCSize& size);
    const CCSize& getSizeOfCell() const { return m_gridCellSize; }
    void setRows(unsigned int rows) { m_rows = rows; }
    unsigned int getRows() const { return m_rows; }
    void setColumns(unsigned int columns) { m_columns = columns; }
    unsigned int getColumns() const { return m_columns; }
    unsigned int getCurrentPage() const { return m_currentPage; }

    void reloadData();

protected:
    void onScrolling() override;
    void updateCellAtIndex(unsigned int page) override;

private:
    // The grid index of a slot of a page, or -1 past the last grid cell.
    unsigned int gridIndex(unsigned int page, unsigned int slot) const;
    bool refillPage(QVGridPageViewPage* page, unsigned int pageIndex);
    QVGridPageViewPage* buildPage(unsigned int pageIndex);

    CCSize m_gridCellSize;
    unsigned int m_gridCount = 0;
    unsigned int m_rows = 0;
    unsigned int m_columns = 0;
    unsigned int m_cellsPerPage = 0;
    std::vector<CCPoint> m_gridPositions;
};

}  // namespace widget
}  // namespace qvframework

#endif
