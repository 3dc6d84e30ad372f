#ifndef QV_WIDGET_QVTOGGLEVIEW_H
#define QV_WIDGET_QVTOGGLEVIEW_H

#include "widget/QVButton.h"
#include "widget/QVCheckableProtocol.h"

namespace qvframework {
namespace widget {

// A button that stays down: its selected image is its checked image. A tap inside flips the state, reports it to the
// check handler, then clicks. It shows no pressed look and raises no touch-life events. A disabled toggle is
// unchecked (reported), shows only its disabled image and ignores setChecked.
class QVToggleView : public QVButton, public QVCheckableProtocol {
public:
    static QVToggleView* create();
    static QVToggleView* create(const char* normal, const char* selected = nullptr, const char* disabled = nullptr);
    static QVToggleView* createWith9Sprite(const CCSize& size, const char* normal, const char* selected = nullptr,
                                           const char* disabled = nullptr);

    void setEnabled(bool enabled) override;
    void setChecked(bool checked) override;

    QVWidgetTouchModel onTouchBegan(CCTouch* touch) override;
    void onTouchMoved(CCTouch* touch, float duration) override;
    void onTouchEnded(CCTouch* touch, float duration) override;
    void onTouchCancelled(CCTouch* touch, float duration) override;
};

}  // namespace widget
}  // namespace qvframework

#endif
