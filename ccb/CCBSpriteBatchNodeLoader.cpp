/*
 * Creates the batch for the reader and gives it the texture behind a sprite frame; other sprite
 * frame properties go to the base loader.
 */
#include "ccb/CCBSpriteBatchNodeLoader.h"

#include <cstring>

#include "CCSpriteFrame.h"
#include "ccb/CCBSpriteBatchNode.h"

CCBSpriteBatchNodeLoader* CCBSpriteBatchNodeLoader::loader()
{
    CCBSpriteBatchNodeLoader* loader = new CCBSpriteBatchNodeLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCBSpriteBatchNodeLoader::createCCNode(CCNode*, CCBReader*) { return CCBSpriteBatchNode::create(); }

void CCBSpriteBatchNodeLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                           CCSpriteFrame* frame, CCBReader* reader)
{
    // A null frame under the name "spriteSheet" takes neither branch, so the batch keeps the
    // texture it has.
    if (strcmp(name, "spriteSheet") != 0) CCNodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    else if (frame) static_cast<CCBSpriteBatchNode*>(node)->setTexture(frame->getTexture());
}
