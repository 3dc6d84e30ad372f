/*
 * Runs a container that passes a touch to one child and keeps feeding that child until the touch
 * is over. onTouchBegan picks the child through offerToChildren, which stores it with select; the
 * move, end and cancel steps then reach it through activeSelection, which answers null once the
 * child's touch has been interrupted. End and cancel both clear the selection, and so does the
 * next offer.
 */
#include "widget/QVLayout.h"

#include <climits>

#include "CCArray.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "widget/QVImageLookup.h"
#include "widget/QVScriptArgs.h"

namespace qvframework {
namespace widget {

QVLayout* QVLayout::create()
{
    return ccCreate<QVLayout>([](QVLayout* layout) { return layout->init(); });
}

QVLayout* QVLayout::create(const CCSize& size)
{
    return ccCreate<QVLayout>([&size](QVLayout* layout) {
        if (!layout->init()) return false;
        // Must follow init, which sets the default size and would overwrite this one.
        layout->setContentSize(size);
        return true;
    });
}

// Gives back the retain on a child still selected when the layout is destroyed in mid-touch.
QVLayout::~QVLayout() { select(nullptr, eWidgetTouchNone); }

bool QVLayout::init()
{
    if (!CCNodeRGBA::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setContentSize(kQVContainerDefaultSize);
    setAnchorPoint(kQVContainerDefaultAnchor);
    setPosition(CCPointZero);
    return true;
}

void QVLayout::setContentSize(const CCSize& size)
{
    CCNodeRGBA::setContentSize(size);
    // The background is centred in the layout, so a new size means placing it again.
    m_background.layout();
}

CCObject* QVLayout::findWidgetById(const char* id) { return findWidgetIn(this, id); }

void QVLayout::setBackgroundImage(const char* file) { setBackgroundTexture(textureNamed(file)); }

void QVLayout::setBackgroundTexture(CCTexture2D* texture) { m_background.setTexture(texture); }
void QVLayout::setBackgroundSpriteFrame(CCSpriteFrame* frame) { m_background.setSpriteFrame(frame); }

void QVLayout::setBackgroundSpriteFrameName(const char* name) { setBackgroundSpriteFrame(frameNamed(name)); }

void QVLayout::select(QVWidget* widget, QVWidgetTouchModel model)
{
    CCNode* previous = m_selectedWidget ? m_selectedWidget->getThisObject() : nullptr;
    m_selectedWidget = widget;
    m_selectedModel = widget ? model : eWidgetTouchNone;
    // Retained before the previous node is released, so that choosing the same widget again cannot
    // drop its last reference.
    if (widget) widget->getThisObject()->retain();
    if (previous) previous->release();
}

QVWidget* QVLayout::activeSelection() const
{
    return m_selectedWidget && !m_selectedWidget->isTouchInterrupted() ? m_selectedWidget : nullptr;
}

QVWidgetTouchModel QVLayout::offerToChildren(CCTouch* touch)
{
    select(nullptr, eWidgetTouchNone);
    CCArray* children = getChildren();
    if (!children) return eWidgetTouchNone;
    const CCPoint point = convertToNodeSpace(touch->getLocation());
    for (int index = static_cast<int>(children->count()) - 1; index >= 0; --index) {
        // A began handler may have removed children since the last pass, so the index is pulled
        // back to the last one; an emptied list gives -1 and ends the loop.
        if (index >= static_cast<int>(children->count())) index = static_cast<int>(children->count()) - 1;
        if (index < 0) break;
        CCNode* node = static_cast<CCNode*>(children->objectAtIndex(static_cast<unsigned int>(index)));
        if (!node->isVisible() || !node->boundingBox().containsPoint(point)) continue;
        QVWidget* widget = dynamic_cast<QVWidget*>(node);
        if (!widget || !widget->isEnabled() || !widget->isTouchEnabled()) continue;
        QVRetainGuard alive(node);
        const QVWidgetTouchModel model = widget->executeTouchBeganHandler(touch);
        if (model != eWidgetTouchNone) {
            select(widget, model);
            return model;
        }
        // The began handler may have changed the children: go on below the node's place now.
        const unsigned int now = children->indexOfObject(node);
        // With five children, if the one at 4 declines and removes two below it, it now stands at
        // 2 and the loop goes on at 1. A node that removed itself is not found, and the index
        // stays as it was.
        if (now != UINT_MAX) index = static_cast<int>(now);
    }
    return eWidgetTouchNone;
}

QVWidgetTouchModel QVLayout::onTouchBegan(CCTouch* touch) { return offerToChildren(touch); }

void QVLayout::onTouchMoved(CCTouch* touch, float duration)
{
    if (QVWidget* widget = activeSelection()) widget->executeTouchMovedHandler(touch, duration);
}

void QVLayout::onTouchEnded(CCTouch* touch, float duration)
{
    if (QVWidget* widget = activeSelection()) widget->executeTouchEndedHandler(touch, duration);
    select(nullptr, eWidgetTouchNone);
}

void QVLayout::onTouchCancelled(CCTouch* touch, float duration)
{
    if (QVWidget* widget = activeSelection()) widget->executeTouchCancelledHandler(touch, duration);
    select(nullptr, eWidgetTouchNone);
}

}  // namespace widget
}  // namespace qvframework
