/*
 * Builds an emitter from the property list named in the scene file, then applies its texture and
 * blend function. The list has to be known before the node exists, so createCCNode fetches it from
 * the reader ahead of the property handlers. A property name that a handler here does not
 * recognise goes on to CCNodeLoader.
 */
#include "CCParticleSystemQuadLoader.h"

#include <cstring>

#include "CCBReader.h"
#include "CCLog.h"
#include "CCParticleSystemQuad.h"

CCParticleSystemQuadLoader* CCParticleSystemQuadLoader::loader()
{
    CCParticleSystemQuadLoader* loader = new CCParticleSystemQuadLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCParticleSystemQuadLoader::createCCNode(CCNode*, CCBReader* reader)
{
    const char* plist = reader->getCreationText("plistFile");
    // Without the list there is nothing to build from, so the caller gets null and must cope with
    // it.
    if (!plist) {
        CCLog("scene file: a particle system needs a string \"plistFile\"");
        return nullptr;
    }
    return CCParticleSystemQuad::create(plist);
}

void CCParticleSystemQuadLoader::onHandlePropTypeString(CCNode* node, CCNode* parent, const char* name,
                                                        const char* text, CCBReader* reader)
{
    // The property list made the node.
    if (strcmp(name, "plistFile") != 0) CCNodeLoader::onHandlePropTypeString(node, parent, name, text, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypeTexture(CCNode* node, CCNode* parent, const char* name,
                                                         CCTexture2D* texture, CCBReader* reader)
{
    // A null texture stops here and is not passed to the base, so the emitter keeps the one it
    // has.
    if (strcmp(name, "texture") != 0) CCNodeLoader::onHandlePropTypeTexture(node, parent, name, texture, reader);
    else if (texture) static_cast<CCParticleSystemQuad*>(node)->setTexture(texture);
}

void CCParticleSystemQuadLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name,
                                                           ccBlendFunc blendFunc, CCBReader* reader)
{
    if (strcmp(name, "blendFunc") == 0) static_cast<CCParticleSystemQuad*>(node)->setBlendFunc(blendFunc);
    else CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}
