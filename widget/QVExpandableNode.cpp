/*
 * Toggles a group on a tap that no child widget took and has its list lay itself out again.
 */
#include "widget/QVExpandableNode.h"

#include "widget/QVExpandableListView.h"

namespace qvframework {
namespace widget {

QVExpandableNode* QVExpandableNode::create()
{
    return ccCreate<QVExpandableNode>([](QVExpandableNode* node) {
        if (!node->QVLayout::init()) return false;
        node->setContentSize(kQVWidgetDefaultSize);
        node->setAnchorPoint(kQVWidgetDefaultAnchor);
        return true;
    });
}

QVWidgetTouchModel QVExpandableNode::onTouchBegan(CCTouch* touch)
{
    const QVWidgetTouchModel model = offerToChildren(touch);
    // A touch no child wants is still claimed, because the toggle happens in onTouchEnded.
    return model != eWidgetTouchNone ? model : eWidgetTouchTransient;
}

void QVExpandableNode::onTouchEnded(CCTouch* touch, float duration)
{
    if (QVWidget* child = activeSelection()) {
        child->executeTouchEndedHandler(touch, duration);
    } else if (m_listView && isTouchInside(this, touch)) {
        // The flag flips first, since reloadData reads it to decide whether the items are stacked.
        m_expanded = !m_expanded;
        m_listView->reloadData();
    }
    select(nullptr, eWidgetTouchNone);
}

}  // namespace widget
}  // namespace qvframework
