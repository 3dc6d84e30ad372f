#ifndef QV_WIDGET_QVGRIDPAGEVIEWPAGE_H
#define QV_WIDGET_QVGRIDPAGEVIEWPAGE_H

#include <vector>

#include "widget/QVGridPageViewCell.h"

namespace qvframework {
namespace widget {

// A page of a grid page view: its grid cells, in slot order (row by row from the top left), are children of the
// page and retained by it.
class QVGridPageViewPage : public QVTableViewCell {
public:
    static QVGridPageViewPage* create();
    QVGridPageViewPage() { m_gridCells.reserve(10); }
    ~QVGridPageViewPage() override;

    // Retains the cell and adds it as a child.
    void addGridCell(QVGridPageViewCell* cell);
    const std::vector<QVGridPageViewCell*>& getGirdCells() const { return m_gridCells; }

private:
    std::vector<QVGridPageViewCell*> m_gridCells;
};

}  // namespace widget
}  // namespace qvframework

#endif
