/*
 * Scrolls page by page: the factories give each cell the size of the whole view, and the
 * constructor switches auto relocation on. While scrolling, it recycles cells and reports the page
 * under the centre.
 */
#include "widget/QVPageView.h"

#include <climits>

namespace qvframework {
namespace widget {

QVPageView* QVPageView::create(const CCSize& size)
{
    return ccCreate<QVPageView>([&size](QVPageView* view) {
        if (!view->initWithSize(size)) return false;
        view->setSizeOfCell(size);
        return true;
    });
}

QVPageView* QVPageView::create(const CCSize& size, unsigned int count, CCObject* target,
                               SEL_DataSourceAdapterHandler adapter)
{
    return ccCreate<QVPageView>(
        [&](QVPageView* view) { return view->initWithParams(size, size, count, target, adapter); });
}

QVPageView::QVPageView()
{
    setAutoRelocate(true);
    setAutoRelocateSpeed(kPageRelocateSpeed);
}

void QVPageView::onScrolling()
{
    if (builtCount() == 0) return;
    recycleCells();
    const unsigned int page = cellIndexUnderCentre();
    // UINT_MAX stands for no cell under the centre; otherwise the page is passed on at each scroll
    // step, even if unchanged.
    if (page != UINT_MAX) changePage(this, page);
}

}  // namespace widget
}  // namespace qvframework
