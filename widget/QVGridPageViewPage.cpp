/*
 * Keeps a page's grid cells both as children and in a slot-ordered list with references of its
 * own.
 */
#include "widget/QVGridPageViewPage.h"

namespace qvframework {
namespace widget {

QVGridPageViewPage* QVGridPageViewPage::create()
{
    return ccCreate<QVGridPageViewPage>([](QVGridPageViewPage* page) { return page->init(); });
}

QVGridPageViewPage::~QVGridPageViewPage()
{
    // Gives back the reference taken in addGridCell, which is separate from the parent's.
    for (QVGridPageViewCell* cell : m_gridCells) cell->release();
}

void QVGridPageViewPage::addGridCell(QVGridPageViewCell* cell)
{
    addChild(cell);
    cell->retain();
    m_gridCells.push_back(cell);
}

}  // namespace widget
}  // namespace qvframework
