/*
 * Handles the properties shared by controls, and is the base that more specific control loaders
 * fall back on. A derived loader tries its own names first, then calls these handlers, which in
 * turn pass unknown names to CCNodeLoader. The casts need the node to be a CCControl, so a derived
 * createCCNode must return one.
 */
#include "CCControlLoader.h"

#include <cstring>

CCControlLoader* CCControlLoader::loader()
{
    CCControlLoader* loader = new CCControlLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCControlLoader::createCCNode(CCNode*, CCBReader*) { return CCControl::create(); }

void CCControlLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                            CCBReader* reader)
{
    if (strcmp(name, "enabled") == 0) static_cast<CCControl*>(node)->setEnabled(value);
    else if (strcmp(name, "selected") == 0) static_cast<CCControl*>(node)->setSelected(value);
    else CCNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void CCControlLoader::onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* name, int value,
                                              CCBReader* reader)
{
    if (strcmp(name, "touchPriority") == 0) static_cast<CCControl*>(node)->setTouchPriority(value);
    else CCNodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void CCControlLoader::onHandlePropTypeBlockCCControl(CCNode* node, CCNode* parent, const char* name,
                                                     BlockCCControlData* block, CCBReader* reader)
{
    // The name decides first, so a "ccControl" property with a null block is consumed without
    // adding a target. Otherwise the block's target, handler and event mask are registered on the
    // control together.
    if (strcmp(name, "ccControl") != 0) {
        CCNodeLoader::onHandlePropTypeBlockCCControl(node, parent, name, block, reader);
    } else if (block) {
        static_cast<CCControl*>(node)->addTargetWithActionForControlEvents(block->target, block->selCCControlHandler,
                                                                           block->controlEvents);
    }
}
