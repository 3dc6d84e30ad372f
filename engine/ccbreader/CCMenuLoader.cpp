/*
 * Creates menus; all property handling is inherited from CCLayerLoader and, behind it,
 * CCNodeLoader.
 */
#include "CCMenuLoader.h"

#include "CCMenu.h"

CCMenuLoader* CCMenuLoader::loader()
{
    CCMenuLoader* loader = new CCMenuLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCMenuLoader::createCCNode(CCNode*, CCBReader*) { return CCMenu::create(); }
