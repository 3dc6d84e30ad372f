#ifndef QV_QVSCROLLCOVERFLOW_H
#define QV_QVSCROLLCOVERFLOW_H

#include "CCGeometry.h"
#include "CCNode.h"
#include "CCScrollView.h"
#include "CCStrongRef.h"

class CCArray;
class CCLayer;

// A horizontal row of items in a clipped scroll view: the item nearest the middle of the view is drawn largest and in
// front, the others shrink by itemScale per itemDistance of distance from the middle and fall behind, and when the
// finger lifts (or its touch is cancelled) the row snaps so that the nearest item sits exactly in the middle. Scripts
// learn the chosen item by polling getCurrentItemIndex().
//
// A finger anywhere drags the row, but only while it lies inside viewBox (world coordinates): the object is a targeted
// touch delegate at priority 0 that claims every touch without swallowing it. Items keep their places in the row;
// scrolling moves only the container.
//
// Leaving the stage empties the object (its scroll view and items are removed), so an instance serves one stay on
// stage; afterwards the row no longer moves, and getCurrentItemIndex() still gives the index it showed last.
//
// A row made empty (by a script's new) does nothing until init builds it.
//
// Ownership: the items, the scroll view and its container are retained; the scroll view is also a child.
class QVScrollCoverflow : public CCNode, public CCScrollViewDelegate {
public:
    // Null when the node cannot be initialised or the distance is not above 0.
    static QVScrollCoverflow* create(const CCRect& viewBox, const CCSize& containerSize, float itemDistance,
                                     float itemScale);
    QVScrollCoverflow();
    ~QVScrollCoverflow() override;
    using CCNode::init;
    bool init(const CCRect& rect, const CCSize& size, float distance, float scale);
    void initData();

    void scrollViewDidScroll(CCScrollView* view) override;
    void scrollViewDidZoom(CCScrollView* view) override;

    // The point is not used: every item is scaled and ordered by its distance from the middle.
    void adjustItemScale(const CCPoint& point);
    // Moves the row by delta.x at once, stopping the scroll view's own gliding.
    void adjustScrollView(const CCPoint& delta);
    // Snaps the nearest item into the middle in 0.2 s; the first of equally near items wins. Without items the row
    // stays.
    void adjusetEndScrollView();

    // An item that already has a parent is refused with a log line.
    void addItem(CCNode* node, int zOrder, int tag);
    void addItem(CCNode* node, int zOrder);
    // z-order 1000 - index: earlier items lie in front.
    void addItem(CCNode* node);

    int getCurrentItemIndex() const;
    int itemViewEnd_callBack(CCNode* node) const;

    const CCPoint& getOffsetPosition() const { return m_offsetPosition; }
    // Lays the items out again from p and rescales them.
    void setOffsetPosition(const CCPoint& p);
    CCLayer* getScrollLayer() const { return m_pScrollLayer; }
    void setScrollLayer(CCLayer* layer);

    // Plain values: setting one does not resize the scroll view or container built at creation.
    const CCPoint& getViewPosition() const { return m_viewPosition; }
    void setViewPosition(const CCPoint& p) { m_viewPosition = p; }
    const CCSize& getViewSize() const { return m_viewSize; }
    void setViewSize(const CCSize& size) { m_viewSize = size; }
    const CCSize& getContainerSize() const { return m_containerSize; }
    void setContainerSize(const CCSize& size) { m_containerSize = size; }
    float getItemDistance() const { return m_itemDistance; }
    // Ignored, with a log line, for a distance of 0 or less.
    void setItemDistance(float distance);
    float getItemScale() const { return m_itemScale; }
    void setItemScale(float scale) { m_itemScale = scale; }
    const CCRect& getViewBox() const { return m_viewBox; }
    void setViewBox(const CCRect& box) { m_viewBox = box; }
    int getItemIndex() const { return m_itemIndex; }
    void setItemIndex(int index) { m_itemIndex = index; }
    CCArray* getItems() const { return m_pItems; }
    CCScrollView* getScrollView() const { return m_pScrollView; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

private:
    // Distance of an item from the middle of the view, signed (positive: the item is left of the middle).
    float offsetFromMiddle(CCNode* item) const;
    // False before init and once leaving the stage has taken the scroll view away.
    bool hasRow() const;

    CCPoint m_viewPosition;
    CCSize m_viewSize;
    CCSize m_containerSize;
    float m_itemDistance = 1;
    float m_itemScale = 0;
    CCRect m_viewBox;
    CCStrongRef<CCLayer> m_pScrollLayer;
    int m_itemIndex = 0;
    CCPoint m_offsetPosition;
    CCSize m_screenSize;
    CCStrongRef<CCArray> m_pItems;
    CCStrongRef<CCScrollView> m_pScrollView;
};

// The same row under the accessor names of the second generation of scripts.
class QVScrollCoverflow2 : public QVScrollCoverflow {
public:
    static QVScrollCoverflow2* create(const CCRect& viewBox, const CCSize& containerSize, float itemDistance,
                                      float itemScale);

    const CCPoint& getSwPosition() const { return getViewPosition(); }
    void setSwPosition(const CCPoint& p) { setViewPosition(p); }
    const CCSize& getSwSize() const { return getViewSize(); }
    void setSwSize(const CCSize& size) { setViewSize(size); }
    const CCSize& getSlSize() const { return getContainerSize(); }
    void setSlSize(const CCSize& size) { setContainerSize(size); }
    float getDisDistance() const { return getItemDistance(); }
    void setDisDistance(float distance) { setItemDistance(distance); }
    float getDisScale() const { return getItemScale(); }
    void setDisScale(float scale) { setItemScale(scale); }
    const CCRect& getSwBox() const { return getViewBox(); }
    void setSwBox(const CCRect& box) { setViewBox(box); }
    int getItemNum() const { return getItemIndex(); }
    void setItemNum(int count) { setItemIndex(count); }
    int getCurItemIndex() const { return getCurrentItemIndex(); }
    int ItemViewEnd_callBack(CCNode* node) const { return itemViewEnd_callBack(node); }
};

#endif
