/*
 * Lays out the node list by emptying the container and stacking the nodes again, then settles the
 * scroll offset. Edits to the list do not reach the container until reloadData runs this pass.
 */
#include "widget/QVListView.h"

#include <algorithm>

namespace qvframework {
namespace widget {

QVListView* QVListView::create(const CCSize& size)
{
    return ccCreate<QVListView>([&size](QVListView* view) { return view->initWithSize(size); });
}

QVListView::QVListView() { setDirection(eScrollViewDirectionVertical); }

void QVListView::updateNodesPosition()
{
    // The nodes outlive this because the list retains them.
    getContainer()->removeAllChildrenWithCleanup(true);
    if (m_nodes.size() == 0) return;
    const CCSize& view = getContentSize();
    if (getDirection() == eScrollViewDirectionHorizontal) {
        float x = 0;
        for (CCNode* node : m_nodes.items()) {
            stackInContainer(node, CCPoint(x, 0));
            x += node->getContentSize().width;
        }
        m_totalLength = x;
        setContainerSize(CCSize(x, view.height));
        return;
    }
    float total = 0;
    for (CCNode* node : m_nodes.items()) total += node->getContentSize().height;
    m_totalLength = total;
    setContainerSize(CCSize(view.width, std::max(view.height, total)));
    // Starts at the container's top edge: in a view 300 high, nodes of 100 and 50 get y 200 and
    // 150, so a short list hangs from the top.
    float y = std::max(view.height, total);
    for (CCNode* node : m_nodes.items()) {
        y -= node->getContentSize().height;
        stackInContainer(node, CCPoint(0, y));
    }
}

void QVListView::reloadData()
{
    // Read before the layout pass, which can replace the container size.
    const float before = getContainerSize().height;
    updateNodesPosition();
    if (getDirection() == eScrollViewDirectionHorizontal) relocateContainer();
    else keepTopInPlace(before);
}

}  // namespace widget
}  // namespace qvframework
