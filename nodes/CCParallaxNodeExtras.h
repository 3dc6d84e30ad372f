#ifndef QV_NODES_CCPARALLAXNODEEXTRAS_H
#define QV_NODES_CCPARALLAXNODEEXTRAS_H

#include "CCParallaxNode.h"

// The parallax node with one more operation: shifting the parallax offset of one child.
class CCParallaxNodeExtras : public CCParallaxNode {
public:
    static CCParallaxNodeExtras* create();
    // Adds delta to the offset of every record of `child`; a node that is not a child is not found. The child moves
    // at the next visit.
    void increaseOffset(const CCPoint& delta, CCNode* child);
};

#endif
