#ifndef QV_CCB_CCBCHECKBOXLOADER_H
#define QV_CCB_CCBCHECKBOXLOADER_H

#include "CCControlButtonLoader.h"

// Builds CCBCheckBox: sound "sound", spriteFrame "sf_check" (the check sprite; a missing frame is ignored); the rest
// is a control button's.
class CCBCheckBoxLoader : public CCControlButtonLoader {
public:
    static CCBCheckBoxLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSound(CCNode* node, CCNode* parent, const char* name, const char* sound, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame, CCBReader* reader) override;
};

#endif
