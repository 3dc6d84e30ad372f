#ifndef QV_WIDGET_QVLABELBMFONT_H
#define QV_WIDGET_QVLABELBMFONT_H

#include "CCLabelBMFont.h"
#include "widget/QVClickableWidget.h"

namespace qvframework {
namespace widget {

// A bitmap-font label with click and long click. Factories leave it touch-disabled and anchored at its centre.
class QVLabelBMFont : public QVClickableWidget<CCLabelBMFont> {
public:
    static QVLabelBMFont* create();
    // Null when the font file or its picture cannot be read.
    static QVLabelBMFont* create(const char* text, const char* fntFile, float width = kCCLabelAutomaticWidth,
                                 CCTextAlignment alignment = kCCTextAlignmentLeft,
                                 const CCPoint& imageOffset = CCPointZero);

    bool init() override;
};

}  // namespace widget
}  // namespace qvframework

#endif
