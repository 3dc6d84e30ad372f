#ifndef QV_WIDGET_QVPAGEVIEWCELL_H
#define QV_WIDGET_QVPAGEVIEWCELL_H

#include "widget/QVTableViewCell.h"

namespace qvframework {
namespace widget {

// One page of a page view.
class QVPageViewCell : public QVTableViewCell {
public:
    static QVPageViewCell* create();
};

}  // namespace widget
}  // namespace qvframework

#endif
