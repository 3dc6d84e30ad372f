/*
 * Builds text label widgets: the factories differ only in the label initialiser they run, and a
 * shared helper then turns touch off and sets the default anchor.
 */
#include "widget/QVLabel.h"

namespace qvframework {
namespace widget {

namespace {

template <class Init>
QVLabel* make(Init init)
{
    QVLabel* label = ccCreate<QVLabel>(init);
    if (label) {
        // Done after the initialiser and for every factory, so the widget settings do not depend
        // on which initialiser ran.
        label->setTouchEnabled(false);
        label->setAnchorPoint(kQVWidgetDefaultAnchor);
    }
    return label;
}

}  // namespace

QVLabel* QVLabel::create()
{
    return make([](QVLabel* l) { return l->init(); });
}

QVLabel* QVLabel::create(const char* text, const char* fontName, float fontSize)
{
    return make([&](QVLabel* l) { return l->initWithString(text, fontName, fontSize); });
}

QVLabel* QVLabel::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                         CCTextAlignment hAlignment)
{
    return make([&](QVLabel* l) { return l->initWithString(text, fontName, fontSize, dimensions, hAlignment); });
}

QVLabel* QVLabel::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                         CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment)
{
    return make([&](QVLabel* l) {
        return l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

// Sets the widget defaults itself, so a label initialised without a factory has them too. They are
// set even when the base initialiser then fails, and its result is passed on.
bool QVLabel::init()
{
    setTouchEnabled(false);
    setAnchorPoint(kQVWidgetDefaultAnchor);
    return CCLabelTTF::init();
}

}  // namespace widget
}  // namespace qvframework
