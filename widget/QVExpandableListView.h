#ifndef QV_WIDGET_QVEXPANDABLELISTVIEW_H
#define QV_WIDGET_QVEXPANDABLELISTVIEW_H

#include "widget/QVExpandableNode.h"
#include "widget/QVRetainedList.h"
#include "widget/QVScrollView.h"

class CCArray;

namespace qvframework {
namespace widget {

// A vertical scroll view stacking groups from the top, each expanded group followed by its item nodes (children of
// the container, not of the group). Expanding, collapsing and list changes show at the next reloadData, which keeps
// the content at the top where it was on screen; a tap on a group reloads by itself. Groups are retained while in
// the list; an index outside the list is ignored (the getter answers null).
class QVExpandableListView : public QVScrollView {
public:
    static QVExpandableListView* create(const CCSize& size);
    QVExpandableListView();
    ~QVExpandableListView() override;

    void expand(unsigned int index);
    void collapse(unsigned int index);
    void insertExpandableNodeAtLast(QVExpandableNode* group);
    void insertExpandableNodeAtFront(QVExpandableNode* group);
    void removeExpandableNode(QVExpandableNode* group);
    void removeExpandableNodeAtIndex(unsigned int index);
    void removeLastExpandableNode();
    void removeFrontExpandableNode();
    void removeAllExpandableNodes();
    // A new autoreleased array of the groups in order.
    CCArray* getExpandableNodes();
    unsigned int getExpandableNodeCount() const { return m_groups.size(); }
    QVExpandableNode* getExpandableNodeAtIndex(unsigned int index);

    void reloadData();

private:
    void insertAt(QVExpandableNode* group, size_t position);
    // Runs remove (which takes the group out of the list) and unlinks the group once no place in the list holds it.
    template <class Remove>
    void removeGroup(QVExpandableNode* group, Remove remove);
    void updateNodesPosition();

    QVRetainedList<QVExpandableNode> m_groups;
};

}  // namespace widget
}  // namespace qvframework

#endif
