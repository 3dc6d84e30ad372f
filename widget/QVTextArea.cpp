/*
 * Builds a label of fixed dimensions, which are applied only after init has succeeded, and returns
 * it autoreleased, or null when init fails.
 */
#include "widget/QVTextArea.h"

namespace qvframework {
namespace widget {

QVTextArea* QVTextArea::create(const CCSize& size)
{
    QVTextArea* area = new QVTextArea();
    if (!area->init()) {
        delete area;
        return nullptr;
    }
    area->setDimensions(size);
    area->autorelease();
    return area;
}

QVTextArea::~QVTextArea() = default;

}  // namespace widget
}  // namespace qvframework
