/*
 * Creates the layout box for the reader and maps two properties to its setters. Both setters flag
 * a new layout, so the box comes out right at the next visit even if children were added before
 * the properties arrived.
 */
#include "ccb/CCLayoutBoxLoader.h"

#include <cstring>

#include "ccb/CCLayoutBox.h"

CCLayoutBoxLoader* CCLayoutBoxLoader::loader()
{
    CCLayoutBoxLoader* loader = new CCLayoutBoxLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCLayoutBoxLoader::createCCNode(CCNode*, CCBReader*) { return CCLayoutBox::create(); }

void CCLayoutBoxLoader::onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* name, int value,
                                                       CCBReader* reader)
{
    // The cast relies on node being the one that createCCNode made; the same holds for the spacing
    // below.
    if (strcmp(name, "direction") == 0) static_cast<CCLayoutBox*>(node)->setDirection(value);
    else CCNodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

void CCLayoutBoxLoader::onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* name, float value,
                                                   CCBReader* reader)
{
    if (strcmp(name, "spacing") == 0) static_cast<CCLayoutBox*>(node)->setSpacing(value);
    else CCNodeLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}
