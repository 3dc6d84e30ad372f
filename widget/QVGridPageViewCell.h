#ifndef QV_WIDGET_QVGRIDPAGEVIEWCELL_H
#define QV_WIDGET_QVGRIDPAGEVIEWCELL_H

#include "widget/QVTableViewCell.h"

namespace qvframework {
namespace widget {

// One small cell in the grid of a grid page view's page.
class QVGridPageViewCell : public QVTableViewCell {
public:
    static QVGridPageViewCell* create();
};

}  // namespace widget
}  // namespace qvframework

#endif
