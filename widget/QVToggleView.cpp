#include "widget/QVToggleView.h"

namespace qvframework {
namespace widget {

QVToggleView* QVToggleView::create()
{
    return ccCreate<QVToggleView>([](QVToggleView* t) { return t->init(); });
}

QVToggleView* QVToggleView::create(const char* normal, const char* selected, const char* disabled)
{
    return ccCreate<QVToggleView>([&](QVToggleView* t) { return t->initWithFile(normal, selected, disabled); });
}

QVToggleView* QVToggleView::createWith9Sprite(const CCSize& size, const char* normal, const char* selected,
                                              const char* disabled)
{
    return ccCreate<QVToggleView>([&](QVToggleView* t) { return t->initWith9Sprite(size, normal, selected, disabled); });
}

void QVToggleView::setChecked(bool checked)
{
    if (checked == m_checked || !isEnabled()) return;
    if (checked) {
        show(m_normalImage, false);
        show(m_selectedImage, true);
        show(m_disabledImage, false);
        // m_checked is still false during this call; it changes only after the images and the
        // exclusion are done.
        setUnCheckedForOtherWidgetsByExclusion(getParent());
    } else {
        show(m_normalImage, true);
        show(m_selectedImage, false);
        show(m_disabledImage, false);
    }
    // The flag is stored before the handler runs, so a handler that calls setChecked again is
    // compared with the new state.
    m_checked = checked;
    executeCheckHandler(this, checked);
}

void QVToggleView::setEnabled(bool enabled)
{
    if (enabled == isEnabled()) return;
    if (enabled) {
        show(m_normalImage, true);
        show(m_selectedImage, false);
        show(m_disabledImage, false);
    } else {
        // Unchecked (and reported) while the toggle still counts as enabled.
        setChecked(false);
        // These must follow setChecked, which shows the normal image when it unchecks.
        show(m_normalImage, false);
        show(m_selectedImage, false);
        show(m_disabledImage, true);
    }
    QVWidget::setEnabled(enabled);
}

QVWidgetTouchModel QVToggleView::onTouchBegan(CCTouch* touch)
{
    beginLongClick(this, touch);
    return eWidgetTouchTransient;
}

void QVToggleView::onTouchMoved(CCTouch* touch, float duration) { moveLongClick(touch, duration); }

void QVToggleView::onTouchEnded(CCTouch* touch, float)
{
    // Tracking stops before the check and click handlers run, and also when the finger lifts
    // outside the toggle.
    resetLongClick();
    if (!isTouchInside(this, touch)) return;
    setChecked(!m_checked);
    executeClickHandler(this);
}

void QVToggleView::onTouchCancelled(CCTouch*, float) { resetLongClick(); }

}  // namespace widget
}  // namespace qvframework
