#include "widget/QVListView.h"

#include <algorithm>

#include "CCArray.h"

namespace qvframework {
namespace widget {

QVListView* QVListView::create(const CCSize& size)
{
    return ccCreate<QVListView>([&size](QVListView* view) { return view->initWithSize(size); });
}

QVListView::QVListView() { setDirection(eScrollViewDirectionVertical); }

QVListView::~QVListView() { removeAllNodes(); }

void QVListView::insertNodeAtLast(CCNode* node) { insertNode(node, getNodeCount()); }
void QVListView::insertNodeAtFront(CCNode* node) { insertNode(node, 0u); }

void QVListView::insertNode(CCNode* node, unsigned int index)
{
    if (!node) return;
    node->retain();
    m_nodes.insert(m_nodes.begin() + std::min<size_t>(index, m_nodes.size()), node);
}

void QVListView::insertNode(CCNode* node, CCNode* other)
{
    auto found = std::find(m_nodes.begin(), m_nodes.end(), other);
    if (!node || !other || found == m_nodes.end()) return;
    node->retain();
    m_nodes.insert(found, node);
}

void QVListView::removeNodeAtIndex(unsigned int index)
{
    if (index >= m_nodes.size()) return;
    CCNode* node = m_nodes[index];
    m_nodes.erase(m_nodes.begin() + index);
    node->release();
}

void QVListView::removeNode(CCNode* node)
{
    auto found = std::find(m_nodes.begin(), m_nodes.end(), node);
    if (found != m_nodes.end()) removeNodeAtIndex(static_cast<unsigned int>(found - m_nodes.begin()));
}

void QVListView::removeFrontNode() { removeNodeAtIndex(0); }

void QVListView::removeLastNode()
{
    if (!m_nodes.empty()) removeNodeAtIndex(getNodeCount() - 1);
}

void QVListView::removeAllNodes()
{
    std::vector<CCNode*> nodes;
    nodes.swap(m_nodes);
    for (CCNode* node : nodes) node->release();
}

CCArray* QVListView::getNodes()
{
    CCArray* nodes = CCArray::createWithCapacity(10);
    for (CCNode* node : m_nodes) nodes->addObject(node);
    return nodes;
}

CCNode* QVListView::getNodeAtIndex(unsigned int index) { return index < m_nodes.size() ? m_nodes[index] : nullptr; }

void QVListView::updateNodesPosition()
{
    getContainer()->removeAllChildrenWithCleanup(true);
    if (m_nodes.empty()) return;
    const CCSize& view = getContentSize();
    if (getDirection() == eScrollViewDirectionHorizontal) {
        float x = 0;
        for (CCNode* node : m_nodes) {
            stackInContainer(node, CCPoint(x, 0));
            x += node->getContentSize().width;
        }
        m_totalLength = x;
        setContainerSize(CCSize(x, view.height));
        return;
    }
    float total = 0;
    for (CCNode* node : m_nodes) total += node->getContentSize().height;
    m_totalLength = total;
    setContainerSize(CCSize(view.width, std::max(view.height, total)));
    float y = std::max(view.height, total);
    for (CCNode* node : m_nodes) {
        y -= node->getContentSize().height;
        stackInContainer(node, CCPoint(0, y));
    }
}

void QVListView::reloadData()
{
    const float before = getContainerSize().height;
    updateNodesPosition();
    if (getDirection() == eScrollViewDirectionHorizontal) relocateContainer();
    else keepTopInPlace(before);
}

}  // namespace widget
}  // namespace qvframework
