/*
 * Creates a sprite batch with no texture and gives it one when the "texture" property arrives,
 * along with its blend function; other names go to CCNodeLoader.
 */
#include "CCSpriteBatchNodeLoader.h"

#include <cstring>

#include "CCSpriteBatchNode.h"

CCSpriteBatchNodeLoader* CCSpriteBatchNodeLoader::loader()
{
    CCSpriteBatchNodeLoader* loader = new CCSpriteBatchNodeLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCSpriteBatchNodeLoader::createCCNode(CCNode*, CCBReader*)
{
    CCSpriteBatchNode* batch = new CCSpriteBatchNode();
    if (!batch->init()) {
        // The batch is not in the autorelease pool yet, so a failed init has to delete it
        // directly.
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

void CCSpriteBatchNodeLoader::onHandlePropTypeTexture(CCNode* node, CCNode* parent, const char* name,
                                                      CCTexture2D* texture, CCBReader* reader)
{
    // A null texture under this name is neither applied nor handed to the base.
    if (strcmp(name, "texture") != 0) CCNodeLoader::onHandlePropTypeTexture(node, parent, name, texture, reader);
    else if (texture) static_cast<CCSpriteBatchNode*>(node)->setTexture(texture);
}

void CCSpriteBatchNodeLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name,
                                                        ccBlendFunc blendFunc, CCBReader* reader)
{
    if (strcmp(name, "blendFunc") == 0) static_cast<CCSpriteBatchNode*>(node)->setBlendFunc(blendFunc);
    else CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}
