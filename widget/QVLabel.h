#ifndef QV_WIDGET_QVLABEL_H
#define QV_WIDGET_QVLABEL_H

#include "CCLabelTTF.h"
#include "widget/QVClickableWidget.h"

namespace qvframework {
namespace widget {

// A TTF label with click and long click. Factories leave it touch-disabled and anchored at its centre.
class QVLabel : public QVClickableWidget<CCLabelTTF> {
public:
    static QVLabel* create();
    // Null when the label cannot be initialised (font size outside 1..1024, no usable font).
    static QVLabel* create(const char* text, const char* fontName, float fontSize);
    static QVLabel* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                           CCTextAlignment hAlignment);
    static QVLabel* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                           CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);

    bool init() override;
};

}  // namespace widget
}  // namespace qvframework

#endif
