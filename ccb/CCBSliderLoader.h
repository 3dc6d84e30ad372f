#ifndef QV_CCB_CCBSLIDERLOADER_H
#define QV_CCB_CCBSLIDERLOADER_H

#include "CCControlLoader.h"

// Builds CCBSlider: spriteFrame "backgroundSprite", "progressSprite", "thumbSprite"; the rest is a control's.
class CCBSliderLoader : public CCControlLoader {
public:
    static CCBSliderLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame, CCBReader* reader) override;
};

#endif
