/*
 * Creates a scroll view's inner layout through ccCreate and, on reset, empties and repositions it
 * without setting a size of its own.
 */
#include "widget/QVScrollViewContainer.h"

namespace qvframework {
namespace widget {

QVScrollViewContainer* QVScrollViewContainer::create()
{
    return ccCreate<QVScrollViewContainer>([](QVScrollViewContainer* container) { return container->init(); });
}

void QVScrollViewContainer::reset()
{
    removeAllChildrenWithCleanup(true);
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPointZero);
    setPosition(CCPointZero);
}

}  // namespace widget
}  // namespace qvframework
