/*
 * Declares a loader that replaces node creation and five property handlers of CCNodeLoader.
 * Handlers not overridden here stay inherited, so a label still takes node properties such as its
 * position or tag.
 */
#ifndef QV_CCLABELBMFONTLOADER_H
#define QV_CCLABELBMFONTLOADER_H

#include "CCNodeLoader.h"

// Builds bitmap-font labels: fontFile "fntFile", text "string", color3 "color", byte "opacity",
// blendFunc "blendFunc".
class CCLabelBMFontLoader : public CCNodeLoader {
public:
    static CCLabelBMFontLoader* loader();
    // Must return a CCLabelBMFont, because the handlers below cast the node to that type without
    // checking.
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeFontFile(CCNode* node, CCNode* parent, const char* name, const char* file, CCBReader* reader) override;
    void onHandlePropTypeText(CCNode* node, CCNode* parent, const char* name, const char* text, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color, CCBReader* reader) override;
    void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name, ccBlendFunc blendFunc, CCBReader* reader) override;
};

#endif
