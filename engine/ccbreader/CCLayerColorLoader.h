/*
 * Declares a loader that adds three property handlers on top of CCLayerLoader. The check handler
 * is inherited, so "isTouchEnabled" works on a colour layer as it does on a plain one.
 */
#ifndef QV_CCLAYERCOLORLOADER_H
#define QV_CCLAYERCOLORLOADER_H

#include "CCLayerLoader.h"

// Builds colour layers: color3 "color", byte "opacity", blendFunc "blendFunc".
class CCLayerColorLoader : public CCLayerLoader {
public:
    static CCLayerColorLoader* loader();
    // Must return a CCLayerColor for the casts in the handlers to be valid.
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color, CCBReader* reader) override;
    void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name, ccBlendFunc blendFunc, CCBReader* reader) override;
};

#endif
