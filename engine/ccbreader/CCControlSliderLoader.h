/*
 * Declares a loader that adds two property overrides, for sprite frames and floats, to the common
 * control handling; other property types go straight to the handlers inherited from
 * CCControlLoader and its base.
 */
#ifndef QV_CCCONTROLSLIDERLOADER_H
#define QV_CCCONTROLSLIDERLOADER_H

#include "CCControlLoader.h"

// Builds sliders: spriteFrame "backgroundSprite", "progressSprite", "thumbSprite"; float "minimumValue",
// "maximumValue" and "value".
class CCControlSliderLoader : public CCControlLoader {
public:
    static CCControlSliderLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame, CCBReader* reader) override;
    void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name, float value, CCBReader* reader) override;
};

#endif
