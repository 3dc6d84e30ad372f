/*
 * Creates an empty nine-slice sprite and fills it in as the scene file's properties arrive, one
 * handler for each property type. A handler compares the name with those it knows, casts the node
 * and calls the matching setter; an unknown name goes to CCNodeLoader. The casts are unchecked, so
 * these handlers may only be given nodes that createCCNode of this class made.
 */
#include "CCScale9SpriteLoader.h"

#include <cstring>

#include "CCScale9Sprite.h"

CCScale9SpriteLoader* CCScale9SpriteLoader::loader()
{
    CCScale9SpriteLoader* loader = new CCScale9SpriteLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCScale9SpriteLoader::createCCNode(CCNode*, CCBReader*) { return CCScale9Sprite::create(); }

void CCScale9SpriteLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                       CCSpriteFrame* frame, CCBReader* reader)
{
    // A null frame under the known name is dropped, which leaves the sprite as it was.
    if (strcmp(name, "spriteFrame") != 0) CCNodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    else if (frame) static_cast<CCScale9Sprite*>(node)->setSpriteFrame(frame);
}

void CCScale9SpriteLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name,
                                                  const ccColor3B& color, CCBReader* reader)
{
    if (strcmp(name, "color") == 0) static_cast<CCScale9Sprite*>(node)->setColor(color);
    else CCNodeLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value,
                                                CCBReader* reader)
{
    if (strcmp(name, "opacity") == 0) static_cast<CCScale9Sprite*>(node)->setOpacity(value);
    else CCNodeLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, const CCSize& size,
                                                CCBReader* reader)
{
    // The key is spelled with a single "r" in the middle, and a corrected spelling here would no
    // longer match it. "contentSize" is not caught, so it takes the base path.
    if (strcmp(name, "preferedSize") == 0) static_cast<CCScale9Sprite*>(node)->setPreferredSize(size);
    else CCNodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name, float value,
                                                 CCBReader* reader)
{
    CCScale9Sprite* sprite = static_cast<CCScale9Sprite*>(node);
    // Each inset is set on its own, so a file may give just some of the four and the others stay
    // untouched.
    if (strcmp(name, "insetLeft") == 0) sprite->setInsetLeft(value);
    else if (strcmp(name, "insetTop") == 0) sprite->setInsetTop(value);
    else if (strcmp(name, "insetRight") == 0) sprite->setInsetRight(value);
    else if (strcmp(name, "insetBottom") == 0) sprite->setInsetBottom(value);
    else CCNodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name,
                                                     ccBlendFunc blendFunc, CCBReader* reader)
{
    // A match does nothing on purpose: the name is consumed here so that the base never receives
    // it.
    if (strcmp(name, "blendFunc") != 0) CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}
