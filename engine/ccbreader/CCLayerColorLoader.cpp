/*
 * Turns colour layer entries of a scene file into CCLayerColor nodes and applies their colour,
 * opacity and blending. Unknown names go to CCLayerLoader, not straight to CCNodeLoader, so that
 * handling added at the layer level also reaches colour layers. CCLayerLoader has no override for
 * these three types, so such names end in the node loader's log.
 */
#include "CCLayerColorLoader.h"

#include <cstring>

#include "CCLayerColor.h"

CCLayerColorLoader* CCLayerColorLoader::loader()
{
    CCLayerColorLoader* loader = new CCLayerColorLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCLayerColorLoader::createCCNode(CCNode*, CCBReader*) { return CCLayerColor::create(); }

// The node is cast without a check, which holds because createCCNode above returns a CCLayerColor.
void CCLayerColorLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name,
                                                const ccColor3B& color, CCBReader* reader)
{
    if (strcmp(name, "color") == 0) static_cast<CCLayerColor*>(node)->setColor(color);
    else CCLayerLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void CCLayerColorLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value,
                                              CCBReader* reader)
{
    if (strcmp(name, "opacity") == 0) static_cast<CCLayerColor*>(node)->setOpacity(value);
    else CCLayerLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void CCLayerColorLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name,
                                                   ccBlendFunc blendFunc, CCBReader* reader)
{
    if (strcmp(name, "blendFunc") == 0) static_cast<CCLayerColor*>(node)->setBlendFunc(blendFunc);
    else CCLayerLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}
