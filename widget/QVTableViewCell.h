#ifndef QV_WIDGET_QVTABLEVIEWCELL_H
#define QV_WIDGET_QVTABLEVIEWCELL_H

#include "widget/QVLayout.h"

namespace qvframework {
namespace widget {

// One cell of a table view: a layout that knows the index it shows (-1 while it shows none).
class QVTableViewCell : public QVLayout {
public:
    static QVTableViewCell* create();
    int getIdx() const { return m_index; }
    void setIdx(int index) { m_index = index; }
    // Called when the cell leaves the visible range: it shows no index any more.
    virtual void reset() { m_index = -1; }

private:
    int m_index = -1;
};

}  // namespace widget
}  // namespace qvframework

#endif
