/*
 * Builds labels drawn from a character map, given either by its cell measures or by a
 * configuration file. Both factories share a helper that turns touch off and sets the default
 * anchor once the initialiser has succeeded.
 */
#include "widget/QVLabelAtlas.h"

namespace qvframework {
namespace widget {

namespace {

template <class Init>
QVLabelAtlas* make(Init init)
{
    QVLabelAtlas* label = ccCreate<QVLabelAtlas>(init);
    if (label) {
        label->setTouchEnabled(false);
        label->setAnchorPoint(kQVWidgetDefaultAnchor);
    }
    return label;
}

}  // namespace

QVLabelAtlas* QVLabelAtlas::create(const char* text, const char* charMapFile, unsigned int itemWidth,
                                   unsigned int itemHeight, unsigned int startCharMap)
{
    return make([&](QVLabelAtlas* l) {
        return l->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap);
    });
}

QVLabelAtlas* QVLabelAtlas::create(const char* text, const char* configurationFile)
{
    return make([&](QVLabelAtlas* l) { return l->initWithString(text, configurationFile); });
}

bool QVLabelAtlas::init()
{
    // A failed base initialisation returns before the touch flag and anchor are changed.
    if (!CCLabelAtlas::init()) return false;
    setTouchEnabled(false);
    setAnchorPoint(kQVWidgetDefaultAnchor);
    return true;
}

}  // namespace widget
}  // namespace qvframework
