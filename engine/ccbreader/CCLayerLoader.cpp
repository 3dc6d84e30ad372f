/*
 * Creates plain layers and applies their touch switch; other check properties, such as "visible",
 * go on to CCNodeLoader.
 */
#include "CCLayerLoader.h"

#include <cstring>

#include "CCLayer.h"

CCLayerLoader* CCLayerLoader::loader()
{
    CCLayerLoader* loader = new CCLayerLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCLayerLoader::createCCNode(CCNode*, CCBReader*) { return CCLayer::create(); }

// Calls the setter through the CCNode pointer, so no cast to a layer is needed here.
void CCLayerLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                          CCBReader* reader)
{
    if (strcmp(name, "isTouchEnabled") == 0) node->setTouchEnabled(value);
    else CCNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}
