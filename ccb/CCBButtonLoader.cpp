/*
 * Passes scene-file properties to a CCBButton by comparing their names. Sequence names become
 * CCString objects for the button to keep, and the nested file's root becomes its ani node.
 */
#include "ccb/CCBButtonLoader.h"

#include <cstring>

#include "CCString.h"
#include "ccb/CCBButton.h"

CCBButtonLoader* CCBButtonLoader::loader()
{
    CCBButtonLoader* loader = new CCBButtonLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCBButtonLoader::createCCNode(CCNode*, CCBReader*) { return CCBButton::create(); }

void CCBButtonLoader::onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* name, CCNode* fileNode,
                                              CCBReader* reader)
{
    if (strcmp(name, "ani") == 0) static_cast<CCBButton*>(node)->setAni(fileNode);
    else CCControlButtonLoader::onHandlePropTypeCCBFile(node, parent, name, fileNode, reader);
}

void CCBButtonLoader::onHandlePropTypeString(CCNode* node, CCNode*, const char* name, const char* text, CCBReader*)
{
    CCBButton* button = static_cast<CCBButton*>(node);
    // The string is autoreleased, so it lasts only if the matched setter retains it; under an
    // unknown name it goes with the pool.
    CCString* value = CCString::create(text);
    if (strcmp(name, "s_normal") == 0) button->setS_normal(value);
    else if (strcmp(name, "s_normal_dark") == 0) button->setS_normal_dark(value);
    else if (strcmp(name, "s_down") == 0) button->setS_dwon(value);
    else if (strcmp(name, "s_disable") == 0) button->setS_disable(value);
}

void CCBButtonLoader::onHandlePropTypeSize(CCNode* node, CCNode*, const char* name, const CCSize& size, CCBReader*)
{
    // The spelling with one r is the property's own name; changing it here would make the size be
    // dropped without a message.
    if (strcmp(name, "preferedSize") == 0) static_cast<CCBButton*>(node)->setPreferredSize(size);
}
