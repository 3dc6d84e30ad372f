#ifndef QV_CCB_CCBSPRITEBATCHNODELOADER_H
#define QV_CCB_CCBSPRITEBATCHNODELOADER_H

#include "CCNodeLoader.h"

// Builds CCBSpriteBatchNode: spriteFrame "spriteSheet" gives the batch that frame's texture (a missing frame is
// ignored).
class CCBSpriteBatchNodeLoader : public CCNodeLoader {
public:
    static CCBSpriteBatchNodeLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame, CCBReader* reader) override;
};

#endif
