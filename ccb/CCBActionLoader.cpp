/*
 * Makes CCBAction nodes while a scene file is read and sorts their text and string properties by
 * name, passing names it does not know to the label loader.
 */
#include "ccb/CCBActionLoader.h"

#include <cstring>

#include "ccb/CCBAction.h"

CCBActionLoader* CCBActionLoader::loader()
{
    CCBActionLoader* loader = new CCBActionLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCBActionLoader::createCCNode(CCNode*, CCBReader*) { return CCBAction::create(); }

void CCBActionLoader::onHandlePropTypeText(CCNode* node, CCNode* parent, const char* name, const char* text,
                                           CCBReader* reader)
{
    // The cast holds because createCCNode makes a CCBAction for this loader; the name alone picks
    // the branch.
    if (strcmp(name, "configs") == 0) static_cast<CCBAction*>(node)->setString(text);
    else CCLabelTTFLoader::onHandlePropTypeText(node, parent, name, text, reader);
}

void CCBActionLoader::onHandlePropTypeString(CCNode* node, CCNode* parent, const char* name, const char* text,
                                             CCBReader* reader)
{
    if (strcmp(name, "control") == 0) static_cast<CCBAction*>(node)->setControl(text);
    else CCLabelTTFLoader::onHandlePropTypeString(node, parent, name, text, reader);
}
