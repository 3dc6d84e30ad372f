/*
 * Creates the music node for the reader and hands it the one property it understands, leaving
 * other sound properties to the base loader.
 */
#include "ccb/CCBMusicLoader.h"

#include <cstring>

#include "ccb/CCBMusic.h"

CCBMusicLoader* CCBMusicLoader::loader()
{
    CCBMusicLoader* loader = new CCBMusicLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCBMusicLoader::createCCNode(CCNode*, CCBReader*) { return CCBMusic::create(); }

void CCBMusicLoader::onHandlePropTypeSound(CCNode* node, CCNode* parent, const char* name, const char* sound,
                                           CCBReader* reader)
{
    // The cast relies on node being the one that createCCNode made.
    if (strcmp(name, "sound") == 0) static_cast<CCBMusic*>(node)->setSound(sound);
    else CCNodeLoader::onHandlePropTypeSound(node, parent, name, sound, reader);
}
