#ifndef QV_WIDGET_QVLABELATLAS_H
#define QV_WIDGET_QVLABELATLAS_H

#include "CCLabelAtlas.h"
#include "widget/QVClickableWidget.h"

namespace qvframework {
namespace widget {

// A character-map label with click and long click. Factories leave it touch-disabled and anchored at its centre.
class QVLabelAtlas : public QVClickableWidget<CCLabelAtlas> {
public:
    // Null when the picture cannot be loaded or a cell size is 0.
    static QVLabelAtlas* create(const char* text, const char* charMapFile, unsigned int itemWidth,
                                unsigned int itemHeight, unsigned int startCharMap);
    static QVLabelAtlas* create(const char* text, const char* configurationFile);

    bool init() override;
};

}  // namespace widget
}  // namespace qvframework

#endif
