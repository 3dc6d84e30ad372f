#ifndef QV_CCTABLEVIEWSCRIPTSOURCE_H
#define QV_CCTABLEVIEWSCRIPTSOURCE_H

#include "CCGeometry.h"
#include "CCObject.h"
#include "CCScriptHandler.h"
#include "CCTableView.h"

// The data source and delegate a script's table view runs on: cells of one size, their number from a script
// function, their contents from another.
//
// countHandler is called with the table and answers the number of cells (a negative or non-number answer is 0).
// cellHandler is called with the table, the index and the cell to fill: one from the reuse queue, with whatever the
// script put in it for an earlier index, or a new, empty one. The touched handler, when set, is called with the table
// and the tapped cell. The source owns its handlers and releases them when it dies; the table keeps the source alive.
class CCTableViewScriptSource : public CCObject, public CCTableViewDataSource, public CCTableViewDelegate {
public:
    static CCTableViewScriptSource* create(const CCSize& cellSize, int countHandler, int cellHandler);

    void setTouchedHandler(int handler);

    CCSize cellSizeForTable(CCTableView* table) override;
    unsigned int numberOfCellsInTableView(CCTableView* table) override;
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
    void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override;

private:
    CCTableViewScriptSource(const CCSize& cellSize, int countHandler, int cellHandler);

    CCSize m_cellSize;
    CCScriptHandler m_countHandler;
    CCScriptHandler m_cellHandler;
    CCScriptHandler m_touchedHandler;
};

#endif
