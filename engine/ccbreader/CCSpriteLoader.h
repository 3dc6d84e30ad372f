#ifndef QV_CCSPRITELOADER_H
#define QV_CCSPRITELOADER_H

#include "CCNodeLoader.h"

// Builds sprites: spriteFrame "displayFrame" (a missing frame is ignored), check "flipX" and "flipY",
// color3 "color", byte "opacity", blendFunc "blendFunc".
class CCSpriteLoader : public CCNodeLoader {
public:
    static CCSpriteLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame, CCBReader* reader) override;
    void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color, CCBReader* reader) override;
    void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name, ccBlendFunc blendFunc, CCBReader* reader) override;
};

#endif
