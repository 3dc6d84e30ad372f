#ifndef QV_CCB_CCBCLIPPINGNODELOADER_H
#define QV_CCB_CCBCLIPPINGNODELOADER_H

#include "CCClippingNodeLoader.h"

// Builds CCBClippingNode: integer "htag", and what a clipping node takes ("alphaThreshold", "inverted", "mask").
class CCBClippingNodeLoader : public CCClippingNodeLoader {
public:
    static CCBClippingNodeLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* name, int value, CCBReader* reader) override;
};

#endif
