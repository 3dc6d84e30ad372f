#ifndef QV_CCCONTROLBUTTONLOADER_H
#define QV_CCCONTROLBUTTONLOADER_H

#include "CCControlLoader.h"

// Builds control buttons: check "zoomOnTouchDown" and "adjustBackgroundImage"; string "titleNormal",
// "titleHighlighted", "titleDisabled"; fontTTF "titleTTF" and floatScale "titleTTFSize" (a TTF title label);
// color3 "titleColorNormal", "titleColorHighlighted", "titleColorDisabled"; spriteFrame "backgroundSpriteFrameNormal",
// "backgroundSpriteFrameHighlighted", "backgroundSpriteFrameDisabled"; size "preferedSize". Sound properties are
// accepted and ignored: buttons that play sounds handle them in their own loaders.
class CCControlButtonLoader : public CCControlLoader {
public:
    static CCControlButtonLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value, CCBReader* reader) override;
    void onHandlePropTypeString(CCNode* node, CCNode* parent, const char* name, const char* text, CCBReader* reader) override;
    void onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* name, const char* fontName, CCBReader* reader) override;
    void onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* name, float value, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame, CCBReader* reader) override;
    void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, const CCSize& size, CCBReader* reader) override;
    void onHandlePropTypeSound(CCNode* node, CCNode* parent, const char* name, const char* sound, CCBReader* reader) override;
};

#endif
