#ifndef QV_WIDGET_QVGRIDVIEWCELL_H
#define QV_WIDGET_QVGRIDVIEWCELL_H

#include "widget/QVLayout.h"

namespace qvframework {
namespace widget {

// One cell of a grid view: a layout that knows its index (-1 while it shows none) and its row.
class QVGridViewCell : public QVLayout {
public:
    static QVGridViewCell* create();
    int getIdx() const { return m_index; }
    void setIdx(int index) { m_index = index; }
    int getRow() const { return m_row; }
    void setRow(int row) { m_row = row; }
    // Called when the cell leaves the visible rows: it shows no index any more; the row stays.
    virtual void reset() { m_index = -1; }

private:
    int m_row = -1;
    int m_index = -1;
};

}  // namespace widget
}  // namespace qvframework

#endif
