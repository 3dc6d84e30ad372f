/*
 * Declares the layer loader, which is also the base of the colour layer and menu loaders, so a
 * change here affects them too.
 */
#ifndef QV_CCLAYERLOADER_H
#define QV_CCLAYERLOADER_H

#include "CCNodeLoader.h"

// Builds layers; check "isTouchEnabled" turns touches on.
class CCLayerLoader : public CCNodeLoader {
public:
    static CCLayerLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value, CCBReader* reader) override;
};

#endif
