/*
 * Creates a blank sprite and dresses it from the scene file: frame, mirroring, tint, opacity and
 * blend function. Each handler matches the property name, casts the node to CCSprite and calls one
 * setter, or leaves the name to CCNodeLoader. The cast is unchecked and relies on the node having
 * come from createCCNode here.
 */
#include "CCSpriteLoader.h"

#include <cstring>

#include "CCSprite.h"

CCSpriteLoader* CCSpriteLoader::loader()
{
    CCSpriteLoader* loader = new CCSpriteLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCSpriteLoader::createCCNode(CCNode*, CCBReader*) { return CCSprite::create(); }

void CCSpriteLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame,
                                                 CCBReader* reader)
{
    // The key is "displayFrame", unlike the nine-slice loader's "spriteFrame". A null frame is
    // dropped and the sprite keeps what it shows.
    if (strcmp(name, "displayFrame") != 0) CCNodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    else if (frame) static_cast<CCSprite*>(node)->setDisplayFrame(frame);
}

void CCSpriteLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                           CCBReader* reader)
{
    // The two flips are independent: "flipX" true and "flipY" false mirrors the sprite on one axis
    // only, whichever order they come in.
    if (strcmp(name, "flipX") == 0) static_cast<CCSprite*>(node)->setFlipX(value);
    else if (strcmp(name, "flipY") == 0) static_cast<CCSprite*>(node)->setFlipY(value);
    else CCNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void CCSpriteLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color,
                                            CCBReader* reader)
{
    if (strcmp(name, "color") == 0) static_cast<CCSprite*>(node)->setColor(color);
    else CCNodeLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void CCSpriteLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value,
                                          CCBReader* reader)
{
    if (strcmp(name, "opacity") == 0) static_cast<CCSprite*>(node)->setOpacity(value);
    else CCNodeLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void CCSpriteLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name, ccBlendFunc blendFunc,
                                               CCBReader* reader)
{
    if (strcmp(name, "blendFunc") == 0) static_cast<CCSprite*>(node)->setBlendFunc(blendFunc);
    else CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}
