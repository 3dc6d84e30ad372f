#ifndef QV_CCB_CCBBUTTONLOADER_H
#define QV_CCB_CCBBUTTONLOADER_H

#include "CCControlButtonLoader.h"

// Builds CCBButton: ccbFile "ani" (the looks), string "s_normal", "s_normal_dark", "s_down", "s_disable" (sequence
// names), size "preferedSize". Other strings and sizes are ignored; everything else is a control button's.
class CCBButtonLoader : public CCControlButtonLoader {
public:
    static CCBButtonLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* name, CCNode* fileNode, CCBReader* reader) override;
    void onHandlePropTypeString(CCNode* node, CCNode* parent, const char* name, const char* text, CCBReader* reader) override;
    void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, const CCSize& size, CCBReader* reader) override;
};

#endif
