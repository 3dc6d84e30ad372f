#ifndef QV_WIDGET_QVSCROLLVIEWCONTAINER_H
#define QV_WIDGET_QVSCROLLVIEWCONTAINER_H

#include "widget/QVLayout.h"

namespace qvframework {
namespace widget {

// The inner layout a scroll view moves: anchored at its lower-left corner, which is its position.
class QVScrollViewContainer : public QVLayout {
public:
    static QVScrollViewContainer* create();
    // Removes every child with cleanup and puts the container back at (0, 0), anchored at its lower-left corner.
    virtual void reset();
};

}  // namespace widget
}  // namespace qvframework

#endif
