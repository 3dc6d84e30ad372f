#ifndef QV_CCLABELATLASLOADER_H
#define QV_CCLABELATLASLOADER_H

#include "CCNodeLoader.h"

// Builds character-atlas labels: fontFile "charMapFile" (a character-map configuration file), text "string",
// color3 "color", byte "opacity". The configuration is required: the label is made from it.
class CCLabelAtlasLoader : public CCNodeLoader {
public:
    static CCLabelAtlasLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeFontFile(CCNode* node, CCNode* parent, const char* name, const char* file, CCBReader* reader) override;
    void onHandlePropTypeText(CCNode* node, CCNode* parent, const char* name, const char* text, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color, CCBReader* reader) override;
    void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value, CCBReader* reader) override;
};

#endif
