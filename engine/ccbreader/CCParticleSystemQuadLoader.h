#ifndef QV_CCPARTICLESYSTEMQUADLOADER_H
#define QV_CCPARTICLESYSTEMQUADLOADER_H

#include "CCNodeLoader.h"

// Builds particle systems: string "plistFile" (the emitter's property list, required: the emitter is made
// from it), texture "texture", blendFunc "blendFunc".
class CCParticleSystemQuadLoader : public CCNodeLoader {
public:
    static CCParticleSystemQuadLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeString(CCNode* node, CCNode* parent, const char* name, const char* text, CCBReader* reader) override;
    void onHandlePropTypeTexture(CCNode* node, CCNode* parent, const char* name, CCTexture2D* texture, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name, ccBlendFunc blendFunc, CCBReader* reader) override;
};

#endif
