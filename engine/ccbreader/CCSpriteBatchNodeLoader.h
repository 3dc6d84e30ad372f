/*
 * Declares the loader for sprite batches, which overrides creation and the two property types a
 * batch handles itself.
 */
#ifndef QV_CCSPRITEBATCHNODELOADER_H
#define QV_CCSPRITEBATCHNODELOADER_H

#include "CCNodeLoader.h"

// Builds sprite batches: texture "texture" (null is ignored), blendFunc "blendFunc".
class CCSpriteBatchNodeLoader : public CCNodeLoader {
public:
    // Autoreleased: retain the result to keep it.
    static CCSpriteBatchNodeLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeTexture(CCNode* node, CCNode* parent, const char* name, CCTexture2D* texture, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name, ccBlendFunc blendFunc, CCBReader* reader) override;
};

#endif
