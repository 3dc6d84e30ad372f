/*
 * Creates check boxes for the scene reader and gives them their sound name and check sprite;
 * sounds and frames under other names go to the control button loader.
 */
#include "ccb/CCBCheckBoxLoader.h"

#include <cstring>

#include "CCSprite.h"
#include "ccb/CCBCheckBox.h"

CCBCheckBoxLoader* CCBCheckBoxLoader::loader()
{
    CCBCheckBoxLoader* loader = new CCBCheckBoxLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCBCheckBoxLoader::createCCNode(CCNode*, CCBReader*) { return CCBCheckBox::create(); }

void CCBCheckBoxLoader::onHandlePropTypeSound(CCNode* node, CCNode* parent, const char* name, const char* sound,
                                              CCBReader* reader)
{
    if (strcmp(name, "sound") == 0) static_cast<CCBCheckBox*>(node)->setSound(sound);
    else CCControlButtonLoader::onHandlePropTypeSound(node, parent, name, sound, reader);
}

void CCBCheckBoxLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                    CCSpriteFrame* frame, CCBReader* reader)
{
    // The test is turned round so that a null frame under sf_check reaches neither call: no sprite
    // is made and the base loader is not asked.
    if (strcmp(name, "sf_check") != 0) CCControlButtonLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    else if (frame) static_cast<CCBCheckBox*>(node)->setCheckSprite(CCSprite::createWithSpriteFrame(frame));
}
