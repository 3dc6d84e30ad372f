/*
 * Builds bitmap-font labels by constructing, initialising and autoreleasing them, so a caller that
 * wants to keep one must retain it or add it to a parent.
 */
#include "widget/QVLabelBMFont.h"

namespace qvframework {
namespace widget {

QVLabelBMFont* QVLabelBMFont::create()
{
    QVLabelBMFont* label = new QVLabelBMFont();
    if (label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

QVLabelBMFont* QVLabelBMFont::create(const char* text, const char* fntFile, float width, CCTextAlignment alignment,
                                     const CCPoint& imageOffset)
{
    QVLabelBMFont* label = new QVLabelBMFont();
    if (label->initWithString(text, fntFile, width, alignment, imageOffset)) {
        // This path does not call init() itself, so it repeats the touch and anchor defaults set
        // there.
        label->setTouchEnabled(false);
        label->setAnchorPoint(kQVWidgetDefaultAnchor);
        label->autorelease();
        return label;
    }
    // Not autoreleased yet, so it is deleted directly.
    delete label;
    return nullptr;
}

bool QVLabelBMFont::init()
{
    if (!CCLabelBMFont::init()) return false;
    setTouchEnabled(false);
    setAnchorPoint(kQVWidgetDefaultAnchor);
    return true;
}

}  // namespace widget
}  // namespace qvframework
