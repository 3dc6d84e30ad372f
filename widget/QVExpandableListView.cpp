/*
 * Stacks retained groups, and the item nodes of the expanded ones, into the scroll container. List
 * changes and expand or collapse only touch the group list and the groups' flags; the container is
 * rebuilt from them in reloadData, which a tapped group also calls through its link to the list.
 * Insertions go through insertAt and removals through removeGroup, so that this link follows
 * membership.
 */
#include "widget/QVExpandableListView.h"

#include <algorithm>

#include "widget/QVScriptArgs.h"

namespace qvframework {
namespace widget {

QVExpandableListView* QVExpandableListView::create(const CCSize& size)
{
    return ccCreate<QVExpandableListView>([&size](QVExpandableListView* view) { return view->initWithSize(size); });
}

QVExpandableListView::QVExpandableListView() { setDirection(eScrollViewDirectionVertical); }

// Groups can outlive the list, so they are taken out through the unlinking path and none keeps a
// pointer to a destroyed list.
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
    group->setExpandableListViewParent(this);
    m_groups.insert(group, position);
}

void QVExpandableListView::insertExpandableNodeAtLast(QVExpandableNode* group) { insertAt(group, m_groups.size()); }
void QVExpandableListView::insertExpandableNodeAtFront(QVExpandableNode* group) { insertAt(group, 0); }

void QVExpandableListView::removeExpandableNode(QVExpandableNode* group)
{
    if (group && m_groups.contains(group)) removeGroup(group, [&] { m_groups.remove(group); });
}

void QVExpandableListView::removeExpandableNodeAtIndex(unsigned int index)
{
    if (QVExpandableNode* group = m_groups.at(index)) removeGroup(group, [&] { m_groups.removeAt(index); });
}

template <class Remove>
void QVExpandableListView::removeGroup(QVExpandableNode* group, Remove remove)
{
    // The list may hold the last reference, and the group is still written to after remove().
    QVRetainGuard alive(group);
    remove();
    // A group that is listed twice keeps its link while it is still in the list.
    if (!m_groups.contains(group)) group->setExpandableListViewParent(nullptr);
}

void QVExpandableListView::removeLastExpandableNode()
{
    if (m_groups.size() > 0) removeExpandableNodeAtIndex(m_groups.size() - 1);
}

void QVExpandableListView::removeFrontExpandableNode() { removeExpandableNodeAtIndex(0); }

void QVExpandableListView::removeAllExpandableNodes()
{
    while (m_groups.size() > 0) removeLastExpandableNode();
}

CCArray* QVExpandableListView::getExpandableNodes() { return m_groups.toArray(); }

QVExpandableNode* QVExpandableListView::getExpandableNodeAtIndex(unsigned int index) { return m_groups.at(index); }

void QVExpandableListView::updateNodesPosition()
{
    // Removed groups and the items of collapsed ones may still be children here, so everything is
    // detached and only what should show is put back.
    getContainer()->removeAllChildrenWithCleanup(true);
    if (m_groups.size() == 0) return;
    float total = 0;
    for (QVExpandableNode* group : m_groups.items()) {
        total += group->getContentSize().height;
        if (!group->isExpanded()) continue;
        for (CCNode* item : group->getItemNodes()) total += item->getContentSize().height;
    }
    const CCSize& view = getContentSize();
    setContainerSize(CCSize(view.width, std::max(view.height, total)));
    // Short content still starts at the top: with a view 400 high and a total of 250, stacking
    // begins at y = 400 and ends at 150.
    float y = std::max(view.height, total);
    for (QVExpandableNode* group : m_groups.items()) {
        // The height comes off first, so y is the lower edge of the slot: from 400, a group 50
        // high goes to 350 and its first item, 30 high, to 320.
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
    // Must be read before updateNodesPosition resizes the container, as keepTopInPlace works from
    // the old height.
    const float before = getContainerSize().height;
    updateNodesPosition();
    keepTopInPlace(before);
}

}  // namespace widget
}  // namespace qvframework
