/*
 * Declares the loader through which scene files make layout boxes: it creates the node and picks
 * out two of its properties.
 */
#ifndef QV_CCB_CCLAYOUTBOXLOADER_H
#define QV_CCB_CCLAYOUTBOXLOADER_H

#include "CCNodeLoader.h"

// Builds CCLayoutBox: integerLabeled "direction" (0 a row, otherwise a column), floatScale "spacing".
class CCLayoutBoxLoader : public CCNodeLoader {
public:
    // The loader comes back autoreleased, so whoever keeps it needs a reference of its own.
    static CCLayoutBoxLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* name, int value, CCBReader* reader) override;
    void onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* name, float value, CCBReader* reader) override;
};

#endif
