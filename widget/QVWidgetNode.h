#ifndef QV_WIDGET_QVWIDGETNODE_H
#define QV_WIDGET_QVWIDGETNODE_H

#include "widget/QVWidget.h"

namespace qvframework {
namespace widget {

// A node kind made a widget: the node first, QVWidget second, as every concrete widget is laid out. The node's
// touch-delegate accessors and the widget's touch flag are the same two functions here, so a container, a script and
// the engine all see one touch-enabled flag.
template <class Node>
class QVWidgetNode : public Node, public QVWidget {
public:
    bool isTouchEnabled() override { return QVWidget::isTouchEnabled(); }
    void setTouchEnabled(bool enabled) override { QVWidget::setTouchEnabled(enabled); }

protected:
    QVWidgetNode() { setThisObject(this); }
};

}  // namespace widget
}  // namespace qvframework

#endif
