#ifndef QV_CCB_CCBCLIPPINGNODE_H
#define QV_CCB_CCBCLIPPINGNODE_H

#include "CCClippingNode.h"

// A clipping node whose mask follows one of its children: before each draw the stencil takes the position, scale,
// rotation, skew and anchor point of the child tagged htag, or the resting transform (origin, scale 1, no rotation
// or skew, anchor in the middle) while there is no such child. Without a stencil nothing is copied.
class CCBClippingNode : public CCClippingNode {
public:
    static CCBClippingNode* create();

    void setHtag(int tag) { m_htag = tag; }
    int getHtag() const { return m_htag; }

    void visit() override;

private:
    int m_htag = 0;
};

#endif
