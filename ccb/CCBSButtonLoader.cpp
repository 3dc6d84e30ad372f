/*
 * Creates the button for the reader and passes the sound name on to it; other sound properties go
 * to the control button loader.
 */
#include "ccb/CCBSButtonLoader.h"

#include <cstring>

#include "ccb/CCBSButton.h"

CCBSButtonLoader* CCBSButtonLoader::loader()
{
    CCBSButtonLoader* loader = new CCBSButtonLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCBSButtonLoader::createCCNode(CCNode*, CCBReader*) { return CCBSButton::create(); }

void CCBSButtonLoader::onHandlePropTypeSound(CCNode* node, CCNode* parent, const char* name, const char* sound,
                                             CCBReader* reader)
{
    // The cast relies on node being the one that createCCNode made.
    if (strcmp(name, "sound") == 0) static_cast<CCBSButton*>(node)->setSound(sound);
    else CCControlButtonLoader::onHandlePropTypeSound(node, parent, name, sound, reader);
}
