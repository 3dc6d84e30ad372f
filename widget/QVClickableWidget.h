#ifndef QV_WIDGET_QVCLICKABLEWIDGET_H
#define QV_WIDGET_QVCLICKABLEWIDGET_H

#include "widget/QVLongClickableProtocol.h"
#include "widget/QVWidgetNode.h"
#include "widget/QVWidgetProtocols.h"

namespace qvframework {
namespace widget {

// A node kind made a widget with click and long click and no pressed look, the touch reactions shared by the image,
// colour and label widgets: a touch is taken transiently, a long click is tracked while the finger stays inside,
// and lifting the finger inside clicks.
template <class Node>
class QVClickableWidget : public QVWidgetNode<Node>, public QVClickableProtocol, public QVLongClickableProtocol {
public:
    QVWidgetTouchModel onTouchBegan(CCTouch* touch) override
    {
        beginLongClick(this, touch);
        return eWidgetTouchTransient;
    }
    void onTouchMoved(CCTouch* touch, float duration) override { moveLongClick(touch, duration); }
    void onTouchEnded(CCTouch* touch, float) override
    {
        resetLongClick();
        if (isTouchInside(this, touch)) executeClickHandler(this);
    }
    void onTouchCancelled(CCTouch*, float) override { resetLongClick(); }
};

}  // namespace widget
}  // namespace qvframework

#endif
