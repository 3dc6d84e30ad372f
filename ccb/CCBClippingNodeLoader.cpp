/*
 * Creates the clipping nodes and hands them the tag of the child to follow.
 */
#include "ccb/CCBClippingNodeLoader.h"

#include <cstring>

#include "ccb/CCBClippingNode.h"

CCBClippingNodeLoader* CCBClippingNodeLoader::loader()
{
    CCBClippingNodeLoader* loader = new CCBClippingNodeLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCBClippingNodeLoader::createCCNode(CCNode*, CCBReader*) { return CCBClippingNode::create(); }

void CCBClippingNodeLoader::onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* name, int value,
                                                    CCBReader* reader)
{
    // The tag is stored as a plain number and looked up only at draw time, so the child need not
    // exist yet.
    if (strcmp(name, "htag") == 0) static_cast<CCBClippingNode*>(node)->setHtag(value);
    else CCClippingNodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}
