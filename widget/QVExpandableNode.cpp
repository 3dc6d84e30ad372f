#include "widget/QVExpandableNode.h"

#include <algorithm>

#include "CCArray.h"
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

QVExpandableNode::~QVExpandableNode() { removeAllItemNodes(); }

void QVExpandableNode::insertItemNodeAtLast(CCNode* node)
{
    if (!node) return;
    node->retain();
    m_items.push_back(node);
}

void QVExpandableNode::insertItemNodeAtFront(CCNode* node)
{
    if (!node) return;
    node->retain();
    m_items.insert(m_items.begin(), node);
}

void QVExpandableNode::removeItemNode(CCNode* node)
{
    auto found = std::find(m_items.begin(), m_items.end(), node);
    if (found != m_items.end()) removeItemNodeAtIndex(static_cast<unsigned int>(found - m_items.begin()));
}

void QVExpandableNode::removeItemNodeAtIndex(unsigned int index)
{
    if (index >= m_items.size()) return;
    CCNode* node = m_items[index];
    m_items.erase(m_items.begin() + index);
    node->release();
}

void QVExpandableNode::removeAllItemNodes()
{
    std::vector<CCNode*> items;
    items.swap(m_items);
    for (CCNode* node : items) node->release();
}

CCArray* QVExpandableNode::getExpandableNodeItemList()
{
    CCArray* items = CCArray::createWithCapacity(10);
    for (CCNode* node : m_items) items->addObject(node);
    return items;
}

QVWidgetTouchModel QVExpandableNode::onTouchBegan(CCTouch* touch)
{
    const QVWidgetTouchModel model = offerToChildren(touch);
    return model != eWidgetTouchNone ? model : eWidgetTouchTransient;
}

void QVExpandableNode::onTouchEnded(CCTouch* touch, float duration)
{
    if (QVWidget* child = activeSelection()) {
        child->executeTouchEndedHandler(touch, duration);
    } else if (m_listView && isTouchInside(this, touch)) {
        m_expanded = !m_expanded;
        m_listView->reloadData();
    }
    select(nullptr, eWidgetTouchNone);
}

}  // namespace widget
}  // namespace qvframework
