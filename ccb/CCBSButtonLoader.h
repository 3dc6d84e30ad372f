#ifndef QV_CCB_CCBSBUTTONLOADER_H
#define QV_CCB_CCBSBUTTONLOADER_H

#include "CCControlButtonLoader.h"

// Builds CCBSButton: sound "sound"; the rest is a control button's.
class CCBSButtonLoader : public CCControlButtonLoader {
public:
    static CCBSButtonLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSound(CCNode* node, CCNode* parent, const char* name, const char* sound, CCBReader* reader) override;
};

#endif
