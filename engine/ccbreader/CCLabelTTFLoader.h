/*
 * Declares the TTF label loader, which overrides node creation and eight property handlers.
 * Property types without an override, such as position and degrees, go directly to CCNodeLoader.
 */
#ifndef QV_CCLABELTTFLOADER_H
#define QV_CCLABELTTFLOADER_H

#include "CCNodeLoader.h"

// Builds TTF labels: fontTTF "fontName", floatScale "fontSize", text "string", size "dimensions",
// integerLabeled "horizontalAlignment" and "verticalAlignment", color3 "color", byte "opacity", blendFunc "blendFunc".
class CCLabelTTFLoader : public CCNodeLoader {
public:
    static CCLabelTTFLoader* loader();
    // Must return a CCLabelTTF, since the handlers cast to it unchecked.
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* name, const char* fontName, CCBReader* reader) override;
    void onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* name, float value, CCBReader* reader) override;
    void onHandlePropTypeText(CCNode* node, CCNode* parent, const char* name, const char* text, CCBReader* reader) override;
    // Handles the text box only; other size names, including the node's content size, are left to
    // the base.
    void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, const CCSize& size, CCBReader* reader) override;
    // Accepts values 0 to 2 for either alignment; anything else is reported by the base and
    // changes nothing.
    void onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* name, int value, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color, CCBReader* reader) override;
    void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name, ccBlendFunc blendFunc, CCBReader* reader) override;
};

#endif
