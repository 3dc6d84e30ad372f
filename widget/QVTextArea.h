#ifndef QV_WIDGET_QVTEXTAREA_H
#define QV_WIDGET_QVTEXTAREA_H

#include "widget/QVLabel.h"

namespace qvframework {
namespace widget {

// A label with fixed dimensions: its text wraps at their width and is cut off at their height.
class QVTextArea : public QVLabel {
public:
    static QVTextArea* create(const CCSize& size);
    ~QVTextArea() override;
};

}  // namespace widget
}  // namespace qvframework

#endif
