#ifndef QV_WIDGET_QVPAGEVIEW_H
#define QV_WIDGET_QVPAGEVIEW_H

#include "widget/QVPageViewCell.h"
#include "widget/QVTableView.h"

namespace qvframework {
namespace widget {

// A table view whose cells are pages of the view's size, snapping to the nearer page at kPageRelocateSpeed. The
// page-changed event fires while scrolling, as soon as the view's centre crosses into another page.
class QVPageView : public QVTableView, public QVPageChangeableProtocol {
public:
    static constexpr float kPageRelocateSpeed = 900;

    static QVPageView* create(const CCSize& size);
    static QVPageView* create(const CCSize& size, unsigned int count, CCObject* target,
                              SEL_DataSourceAdapterHandler adapter);
    QVPageView();

    unsigned int getCurrentPage() const { return m_currentPage; }

protected:
    void onScrolling() override;
};

}  // namespace widget
}  // namespace qvframework

#endif
