#include "widget/QVExpandableListView.h"

#include <algorithm>

#include "CCArray.h"

namespace qvframework {
namespace widget {

QVExpandableListView* QVExpandableListView::create(const CCSize& size)
{
    return ccCreate<QVExpandableListView>([&size](QVExpandableListView* view) { return view->initWithSize(size); });
}

QVExpandableListView::QVExpandableListView() { setDirection(eScrollViewDirectionVertical); }

QVExpandableListView::~QVExpandableListView() { removeAllExpandableNodes(); }

void QVExpandableListView::expand(unsigned int index)
{
    if (QVExpandableNode* group = getExpandableNodeAtIndex(index)) group->setExpanded(true);
}

void QVExpandableListView::collapse(unsigned int index)
{
    if (QVExpandableNode* group = getExpandableNodeAtIndex(index)) group->setExpanded(false);
}

void QVExpandableListView::insertAt(QVExpandableNode* group, size_t position)
{
    if (!group) return;
    group->retain();
    group->setExpandableListViewParent(this);
    m_groups.insert(m_groups.begin() + position, group);
}

void QVExpandableListView::insertExpandableNodeAtLast(QVExpandableNode* group) { insertAt(group, m_groups.size()); }
void QVExpandableListView::insertExpandableNodeAtFront(QVExpandableNode* group) { insertAt(group, 0); }

void QVExpandableListView::removeExpandableNode(QVExpandableNode* group)
{
    auto found = std::find(m_groups.begin(), m_groups.end(), group);
    if (found != m_groups.end()) removeExpandableNodeAtIndex(static_cast<unsigned int>(found - m_groups.begin()));
}

void QVExpandableListView::removeExpandableNodeAtIndex(unsigned int index)
{
    if (index >= m_groups.size()) return;
    QVExpandableNode* group = m_groups[index];
    m_groups.erase(m_groups.begin() + index);
    // A group that is listed twice keeps its link while it is still in the list.
    if (std::find(m_groups.begin(), m_groups.end(), group) == m_groups.end()) group->setExpandableListViewParent(nullptr);
    group->release();
}

void QVExpandableListView::removeLastExpandableNode()
{
    if (!m_groups.empty()) removeExpandableNodeAtIndex(getExpandableNodeCount() - 1);
}

void QVExpandableListView::removeFrontExpandableNode() { removeExpandableNodeAtIndex(0); }

void QVExpandableListView::removeAllExpandableNodes()
{
    while (!m_groups.empty()) removeLastExpandableNode();
}

CCArray* QVExpandableListView::getExpandableNodes()
{
    CCArray* groups = CCArray::createWithCapacity(10);
    for (QVExpandableNode* group : m_groups) groups->addObject(group);
    return groups;
}

QVExpandableNode* QVExpandableListView::getExpandableNodeAtIndex(unsigned int index)
{
    return index < m_groups.size() ? m_groups[index] : nullptr;
}

void QVExpandableListView::updateNodesPosition()
{
    getContainer()->removeAllChildrenWithCleanup(true);
    if (m_groups.empty()) return;
    float total = 0;
    for (QVExpandableNode* group : m_groups) {
        total += group->getContentSize().height;
        if (!group->isExpanded()) continue;
        for (CCNode* item : group->getItemNodes()) total += item->getContentSize().height;
    }
    const CCSize& view = getContentSize();
    setContainerSize(CCSize(view.width, std::max(view.height, total)));
    float y = std::max(view.height, total);
    for (QVExpandableNode* group : m_groups) {
        y -= group->getContentSize().height;
        stackInContainer(group, CCPoint(0, y));
        if (!group->isExpanded()) continue;
        for (CCNode* item : group->getItemNodes()) {
            y -= item->getContentSize().height;
            stackInContainer(item, CCPoint(0, y));
        }
    }
}

void QVExpandableListView::reloadData()
{
    const float before = getContainerSize().height;
    updateNodesPosition();
    keepTopInPlace(before);
}

}  // namespace widget
}  // namespace qvframework
