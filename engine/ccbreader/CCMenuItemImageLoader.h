#ifndef QV_CCMENUITEMIMAGELOADER_H
#define QV_CCMENUITEMIMAGELOADER_H

#include "CCNodeLoader.h"

// Builds image menu items: spriteFrame "normalSpriteFrame", "selectedSpriteFrame" and "disabledSpriteFrame",
// check "isEnabled", block "block" (the tap callback).
class CCMenuItemImageLoader : public CCNodeLoader {
public:
    static CCMenuItemImageLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame, CCBReader* reader) override;
    void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value, CCBReader* reader) override;
    void onHandlePropTypeBlock(CCNode* node, CCNode* parent, const char* name, BlockData* block, CCBReader* reader) override;
};

#endif
