#ifndef QV_CCB_CCBEDITBOXLOADER_H
#define QV_CCB_CCBEDITBOXLOADER_H

#include "CCNodeLoader.h"

// Builds CCBEditBox from its eight look properties, each to be given once: byte "opacity", spriteFrame
// "spriteFrame", color3 "color", size "preferedSize", float "insetLeft", "insetTop", "insetRight", "insetBottom".
// Size "contentSize" and blendFunc "blendFunc" are ignored; the rest is a node's.
class CCBEditBoxLoader : public CCNodeLoader {
public:
    static CCBEditBoxLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color, CCBReader* reader) override;
    void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, const CCSize& size, CCBReader* reader) override;
    void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name, float value, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name, ccBlendFunc blendFunc, CCBReader* reader) override;
};

#endif
