#ifndef QV_WIDGET_QVEXPANDABLENODE_H
#define QV_WIDGET_QVEXPANDABLENODE_H

#include <vector>

#include "widget/QVLayout.h"
#include "widget/QVRetainedList.h"

class CCArray;

namespace qvframework {
namespace widget {

class QVExpandableListView;

// A group of an expandable list: a layout whose item nodes the list shows below it while it is expanded. A tap on the
// group (not taken by one of its own child widgets) toggles it and reloads its list; a group in no list ignores taps.
// Item nodes are retained while in the group; the list view is not owned (it clears the link when it lets go).
class QVExpandableNode : public QVLayout {
public:
    // 100 x 100 points, anchored at its centre.
    static QVExpandableNode* create();

    void insertItemNodeAtLast(CCNode* node) { m_items.append(node); }
    void insertItemNodeAtFront(CCNode* node) { m_items.insert(node, 0); }
    void removeItemNode(CCNode* node) { m_items.remove(node); }
    // An index outside the list is ignored.
    void removeItemNodeAtIndex(unsigned int index) { m_items.removeAt(index); }
    void removeAllItemNodes() { m_items.clear(); }
    // A new autoreleased array of the item nodes in order.
    CCArray* getExpandableNodeItemList() { return m_items.toArray(); }
    const std::vector<CCNode*>& getItemNodes() const { return m_items.items(); }

    void setExpanded(bool expanded) { m_expanded = expanded; }
    bool isExpanded() const { return m_expanded; }
    void setExpandableListViewParent(QVExpandableListView* view) { m_listView = view; }

    QVWidgetTouchModel onTouchBegan(CCTouch* touch) override;
    void onTouchEnded(CCTouch* touch, float duration) override;

private:
    bool m_expanded = false;
    QVRetainedList<CCNode> m_items;
    QVExpandableListView* m_listView = nullptr;
};

}  // namespace widget
}  // namespace qvframework

#endif
