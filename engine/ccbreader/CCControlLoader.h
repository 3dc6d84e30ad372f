#ifndef QV_CCCONTROLLOADER_H
#define QV_CCCONTROLLOADER_H

#include "CCNodeLoader.h"

// Builds controls; every control loader takes check "enabled" and "selected", integer "touchPriority" and
// blockControl "ccControl" (a target-action for the events the file names).
class CCControlLoader : public CCNodeLoader {
public:
    static CCControlLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value, CCBReader* reader) override;
    void onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* name, int value, CCBReader* reader) override;
    void onHandlePropTypeBlockCCControl(CCNode* node, CCNode* parent, const char* name, BlockCCControlData* block, CCBReader* reader) override;
};

#endif
