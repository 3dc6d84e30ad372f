#ifndef QV_CCEDITBOXLOADER_H
#define QV_CCEDITBOXLOADER_H

#include "CCControlLoader.h"

// Builds edit boxes over an empty nine-slice background: spriteFrame "backgroundSpriteFrame", size
// "preferedSize" (and "contentSize"), string "text" and "placeHolder", fontTTF "fontName", floatScale "fontSize",
// color3 "fontColor" and "placeholderFontColor", integer "maxLength", check "passwordMode".
class CCEditBoxLoader : public CCControlLoader {
public:
    static CCEditBoxLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame, CCBReader* reader) override;
    void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, const CCSize& size, CCBReader* reader) override;
    void onHandlePropTypeString(CCNode* node, CCNode* parent, const char* name, const char* text, CCBReader* reader) override;
    void onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* name, const char* fontName, CCBReader* reader) override;
    void onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* name, float value, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color, CCBReader* reader) override;
    void onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* name, int value, CCBReader* reader) override;
    void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value, CCBReader* reader) override;
};

#endif
