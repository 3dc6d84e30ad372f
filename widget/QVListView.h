#ifndef QV_WIDGET_QVLISTVIEW_H
#define QV_WIDGET_QVLISTVIEW_H

#include "widget/QVRetainedList.h"
#include "widget/QVScrollView.h"

class CCArray;

namespace qvframework {
namespace widget {

// A scroll view stacking an explicit list of nodes of any size: vertically from the top (the default) or
// horizontally from the left. The list is the model; the container shows what the last reloadData laid out, and a
// vertical reload keeps the content at the top where it was on screen. Nodes are retained while in the list; an index
// outside the list is ignored (getNodeAtIndex answers null).
class QVListView : public QVScrollView {
public:
    static QVListView* create(const CCSize& size);
    QVListView();

    void insertNodeAtLast(CCNode* node) { m_nodes.append(node); }
    void insertNodeAtFront(CCNode* node) { m_nodes.insert(node, 0); }
    // Before the node at index, or at the end when index is not below the count.
    void insertNode(CCNode* node, unsigned int index) { m_nodes.insert(node, index); }
    // Before the first occurrence of other; nothing when other is not in the list.
    void insertNode(CCNode* node, CCNode* other) { m_nodes.insertBefore(node, other); }
    void removeNodeAtIndex(unsigned int index) { m_nodes.removeAt(index); }
    void removeNode(CCNode* node) { m_nodes.remove(node); }
    void removeFrontNode() { m_nodes.removeAt(0); }
    void removeLastNode() { m_nodes.removeLast(); }
    void removeAllNodes() { m_nodes.clear(); }
    // A new autoreleased array in list order.
    CCArray* getNodes() { return m_nodes.toArray(); }
    CCNode* getNodeAtIndex(unsigned int index) { return m_nodes.at(index); }
    unsigned int getNodeCount() const { return m_nodes.size(); }
    // The summed extent of the nodes at the last layout.
    float getTotalLength() const { return m_totalLength; }

    void reloadData();

private:
    void updateNodesPosition();

    QVRetainedList<CCNode> m_nodes;
    float m_totalLength = 0;
};

}  // namespace widget
}  // namespace qvframework

#endif
