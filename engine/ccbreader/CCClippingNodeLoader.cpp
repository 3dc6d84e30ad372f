/*
 * Makes an empty clipping node and then sets it up one property at a time. Each handler compares
 * the property name with the one it knows and passes other names to CCNodeLoader, so general node
 * properties still work. The casts are unchecked and rely on the node being a CCClippingNode, as
 * createCCNode makes it.
 */
#include "CCClippingNodeLoader.h"

#include <cstring>

#include "CCClippingNode.h"
#include "CCSprite.h"

CCClippingNodeLoader* CCClippingNodeLoader::loader()
{
    CCClippingNodeLoader* loader = new CCClippingNodeLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCClippingNodeLoader::createCCNode(CCNode*, CCBReader*) { return CCClippingNode::create(); }

void CCClippingNodeLoader::onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name, float value,
                                                 CCBReader* reader)
{
    if (strcmp(name, "alphaThreshold") == 0) static_cast<CCClippingNode*>(node)->setAlphaThreshold(value);
    else CCNodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void CCClippingNodeLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                                 CCBReader* reader)
{
    if (strcmp(name, "inverted") == 0) static_cast<CCClippingNode*>(node)->setInverted(value);
    else CCNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void CCClippingNodeLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                       CCSpriteFrame* frame, CCBReader* reader)
{
    // The name is tested before the frame, so a "mask" with a null frame ends here and leaves the
    // current stencil in place.
    if (strcmp(name, "mask") != 0) CCNodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    else if (frame) static_cast<CCClippingNode*>(node)->setStencil(CCSprite::createWithSpriteFrame(frame));
}
