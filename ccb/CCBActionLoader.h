#ifndef QV_CCB_CCBACTIONLOADER_H
#define QV_CCB_CCBACTIONLOADER_H

#include "CCLabelTTFLoader.h"

// Builds CCBAction: text "configs" (the configuration, the label's string), string "control" (the control text).
// Its look is fixed, so colour, opacity, blend function, font, font size, alignment, dimensions and scale
// properties are ignored whatever their names; the rest is a node's.
class CCBActionLoader : public CCLabelTTFLoader {
public:
    static CCBActionLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeText(CCNode* node, CCNode* parent, const char* name, const char* text, CCBReader* reader) override;
    void onHandlePropTypeString(CCNode* node, CCNode* parent, const char* name, const char* text, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode*, CCNode*, const char*, const ccColor3B&, CCBReader*) override {}
    void onHandlePropTypeByte(CCNode*, CCNode*, const char*, unsigned char, CCBReader*) override {}
    void onHandlePropTypeBlendFunc(CCNode*, CCNode*, const char*, ccBlendFunc, CCBReader*) override {}
    void onHandlePropTypeFontTTF(CCNode*, CCNode*, const char*, const char*, CCBReader*) override {}
    void onHandlePropTypeFloatScale(CCNode*, CCNode*, const char*, float, CCBReader*) override {}
    void onHandlePropTypeIntegerLabeled(CCNode*, CCNode*, const char*, int, CCBReader*) override {}
    void onHandlePropTypeSize(CCNode*, CCNode*, const char*, const CCSize&, CCBReader*) override {}
    void onHandlePropTypeScaleLock(CCNode*, CCNode*, const char*, float, float, CCBReader*) override {}
};

#endif
