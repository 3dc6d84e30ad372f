#ifndef QV_CCPARALLAXNODE_H
#define QV_CCPARALLAXNODE_H

#include "CCNode.h"

class CCArray;

// Moves each child by a ratio of its own movement, for layered scrolling backgrounds.
//
// A child is added with a ratio and an offset and then sits, in the parallax node's parent, at
// offset + ratio * (the parallax node's position): ratio (1, 1) moves with the node, (0, 0) stays put, (0.5, 0.5)
// moves half as far. Children are placed again at every visit, so a changed offset or ratio shows at the next frame
// even when the node itself has not moved. The records (CCPointObject) are kept in the order the children came.
class CCParallaxNode : public CCNode {
public:
    static CCParallaxNode* create();
    CCParallaxNode();
    ~CCParallaxNode() override;

    void addChild(CCNode* child, unsigned int zOrder, const CCPoint& ratio, const CCPoint& offset);
    // A child needs a ratio and an offset: the plain forms are refused with a log line.
    using CCNode::addChild;
    void addChild(CCNode* child, int zOrder, int tag) override;
    using CCNode::removeChild;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // The CCPointObject records, one per child.
    CCArray* getParallaxArray() const { return m_pParallaxArray; }

    void visit() override;

private:
    void placeChildren();

    CCArray* m_pParallaxArray;
};

#endif
