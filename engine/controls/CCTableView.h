#ifndef QV_CCTABLEVIEW_H
#define QV_CCTABLEVIEW_H

#include <vector>

#include "CCScrollView.h"

class CCArray;
class CCTableView;
class CCTableViewCell;

enum CCTableViewVerticalFillOrder { kCCTableViewFillTopDown, kCCTableViewFillBottomUp };

// Where a table view gets its cells. The table asks only for the cells it shows.
class CCTableViewDataSource {
public:
    virtual ~CCTableViewDataSource() {}
    // The size of one cell; by default every cell has cellSizeForTable's size.
    virtual CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx)
    {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual CCSize cellSizeForTable(CCTableView* table)
    {
        (void)table;
        return CCSizeZero;
    }
    // The cell to show at idx: one from table->dequeueCell() when there is one, else a new one (autoreleased).
    virtual CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(CCTableView* table) = 0;
};

// What a table view tells its delegate beyond the scroll view's callbacks; every callback is optional.
class CCTableViewDelegate : public CCScrollViewDelegate {
public:
    virtual void tableCellTouched(CCTableView* table, CCTableViewCell* cell) { (void)table; (void)cell; }
    virtual void tableCellHighlight(CCTableView* table, CCTableViewCell* cell) { (void)table; (void)cell; }
    virtual void tableCellUnhighlight(CCTableView* table, CCTableViewCell* cell) { (void)table; (void)cell; }
    // The cell leaves the view for the reuse queue.
    virtual void tableCellWillRecycle(CCTableView* table, CCTableViewCell* cell) { (void)table; (void)cell; }
};

// A scroll view of cells in one row or one column, built from a data source with cell reuse.
//
// Only the cells that overlap the view are live (children of the container); a cell that scrolls out goes to the reuse
// queue and dequeueCell hands it back to the data source for another index, so the number of cells made stays near
// the number the view shows, however long the table. The direction is vertical (the default) or horizontal; vertical
// tables fill from the top (cell 0 at the top, the default) or from the bottom. Each cell is placed with its
// lower-left corner at its slot, its slot as long as its size along the direction; the container is as long as the
// cells together and as wide as the view.
//
// reloadData asks the data source again for everything and scrolls back to the first cell. A count above
// kMaxCellCount is refused with a log line and the table shows no cells. A tap (a touch that ends
// without dragging) on a cell tells the delegate tableCellTouched; the cell under a new touch is highlighted until the
// touch ends or drags.
class CCTableView : public CCScrollView {
public:
    static const unsigned int kMaxCellCount = 1u << 22;

    // The data source and delegate are not retained. Null when the data source is null.
    static CCTableView* create(CCTableViewDataSource* dataSource, const CCSize& size, CCNode* container = nullptr);
    ~CCTableView() override;
    bool initWithViewSize(const CCSize& size, CCNode* container) override;

    // holder, when given, is retained while the data source is in use: for a data source that lives in an object
    // nobody else keeps (the one the script bindings make).
    void setDataSource(CCTableViewDataSource* dataSource, CCObject* holder = nullptr);
    CCTableViewDataSource* getDataSource() const { return m_pDataSource; }
    // Also the scroll view's delegate.
    void setTableViewDelegate(CCTableViewDelegate* delegate);
    CCTableViewDelegate* getTableViewDelegate() const { return m_pTableViewDelegate; }
    void setVerticalFillOrder(CCTableViewVerticalFillOrder order);
    CCTableViewVerticalFillOrder getVerticalFillOrder() const { return m_eVordering; }

    void reloadData();
    // A cell from the reuse queue (autoreleased), or null when the queue is empty.
    CCTableViewCell* dequeueCell();
    // The live cell at idx, or null when it is not shown.
    CCTableViewCell* cellAtIndex(unsigned int idx) const;
    // Asks the data source for the cell at idx again, if it is shown.
    void updateCellAtIndex(unsigned int idx);
    unsigned int getLiveCellCount() const { return static_cast<unsigned int>(m_cellsUsed.size()); }
    unsigned int getQueuedCellCount() const;
    // The lower-left corner of cell idx's slot in the container.
    CCPoint offsetFromIndex(unsigned int idx) const;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

protected:
    void scrolled() override;

private:
    bool isVertical() const { return m_eDirection != kCCScrollViewDirectionHorizontal; }
    // The index whose slot holds distance d along the direction from where cell 0 starts, clamped to the cells.
    unsigned int indexFromDistance(float d) const;
    // The live cell under the touch, or null.
    CCTableViewCell* cellForTouch(CCTouch* touch) const;
    void updateCellPositions();
    void updateContentSize();
    void showCell(unsigned int idx);
    void recycle(CCTableViewCell* cell);
    void unhighlightTouchedCell();

    CCTableViewDataSource* m_pDataSource = nullptr;
    CCObject* m_pDataSourceHolder = nullptr;  // retained
    CCTableViewDelegate* m_pTableViewDelegate = nullptr;
    CCTableViewVerticalFillOrder m_eVordering = kCCTableViewFillTopDown;
    std::vector<float> m_positions;            // where each slot starts; one more entry, the total length
    std::vector<CCTableViewCell*> m_cellsUsed;  // retained, sorted by index
    CCArray* m_pCellsFreed = nullptr;           // the reuse queue
    CCTableViewCell* m_pTouchedCell = nullptr;  // highlighted, one of m_cellsUsed
    unsigned int m_uCellCount = 0;
    bool m_bFillingCells = false;
};

#endif
