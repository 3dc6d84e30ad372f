#ifndef QV_CCCLIPPINGNODELOADER_H
#define QV_CCCLIPPINGNODELOADER_H

#include "CCNodeLoader.h"

// Builds clipping nodes: float "alphaThreshold", check "inverted", spriteFrame "mask" (the stencil becomes a
// sprite of that frame; a missing frame is ignored).
class CCClippingNodeLoader : public CCNodeLoader {
public:
    static CCClippingNodeLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name, float value, CCBReader* reader) override;
    void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame, CCBReader* reader) override;
};

#endif
