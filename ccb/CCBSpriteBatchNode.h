#ifndef QV_CCB_CCBSPRITEBATCHNODE_H
#define QV_CCB_CCBSPRITEBATCHNODE_H

#include "CCSpriteBatchNode.h"

// A sprite batch of a scene file, whose texture comes from a frame of a sprite sheet ("spriteSheet").
class CCBSpriteBatchNode : public CCSpriteBatchNode {
public:
    static CCBSpriteBatchNode* create();
};

#endif
