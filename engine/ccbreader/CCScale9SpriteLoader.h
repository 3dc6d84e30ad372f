/*
 * Declares the loader that maps scene-file properties onto a nine-slice sprite, with one override
 * for each property type that needs special treatment. The signatures must stay the same as in
 * CCNodeLoader, and "override" makes the compiler check that.
 */
#ifndef QV_CCSCALE9SPRITELOADER_H
#define QV_CCSCALE9SPRITELOADER_H

#include "CCNodeLoader.h"

// Builds nine-slice sprites: spriteFrame "spriteFrame", color3 "color", byte "opacity", size "contentSize"
// and "preferedSize", float "insetLeft", "insetTop", "insetRight", "insetBottom"; blendFunc "blendFunc" is ignored.
class CCScale9SpriteLoader : public CCNodeLoader {
public:
    // The loader comes back autoreleased, so a caller that keeps it must retain it.
    static CCScale9SpriteLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color, CCBReader* reader) override;
    void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value, CCBReader* reader) override;
    void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, const CCSize& size, CCBReader* reader) override;
    void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name, float value, CCBReader* reader) override;
    // Overridden only to swallow "blendFunc"; other names still reach the base.
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name, ccBlendFunc blendFunc, CCBReader* reader) override;
};

#endif
