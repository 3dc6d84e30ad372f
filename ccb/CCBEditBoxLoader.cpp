/*
 * Feeds a CCBEditBox the look properties it waits for. The handlers match a property by name and
 * call the box's setter for it, and each of those calls moves the box one step nearer to being
 * made. A scene file that leaves out one of the eight therefore gives a node with no edit box,
 * unless a later look call makes up the count. Names outside the look mostly go on to the node
 * loader.
 */
#include "ccb/CCBEditBoxLoader.h"

#include <cstring>

#include "ccb/CCBEditBox.h"

CCBEditBoxLoader* CCBEditBoxLoader::loader()
{
    CCBEditBoxLoader* loader = new CCBEditBoxLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCBEditBoxLoader::createCCNode(CCNode*, CCBReader*) { return CCBEditBox::create(); }

void CCBEditBoxLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value,
                                            CCBReader* reader)
{
    if (strcmp(name, "opacity") == 0) static_cast<CCBEditBox*>(node)->setOpacity(value);
    else CCNodeLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void CCBEditBoxLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                   CCSpriteFrame* frame, CCBReader* reader)
{
    if (strcmp(name, "spriteFrame") == 0) static_cast<CCBEditBox*>(node)->setSpriteFrame(frame);
    else CCNodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void CCBEditBoxLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color,
                                              CCBReader* reader)
{
    if (strcmp(name, "color") == 0) static_cast<CCBEditBox*>(node)->setColor(color);
    else CCNodeLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void CCBEditBoxLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, const CCSize& size,
                                            CCBReader* reader)
{
    // The name contentSize matches neither branch, so it is dropped here: it does not reach the
    // node loader and does not count as a look property.
    if (strcmp(name, "preferedSize") == 0) static_cast<CCBEditBox*>(node)->setPreferredSize(size);
    else if (strcmp(name, "contentSize") != 0) CCNodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void CCBEditBoxLoader::onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name, float value,
                                             CCBReader* reader)
{
    CCBEditBox* box = static_cast<CCBEditBox*>(node);
    // Each inset counts by itself, so the four together make up half of the eight calls.
    if (strcmp(name, "insetLeft") == 0) box->setInsetLeft(value);
    else if (strcmp(name, "insetTop") == 0) box->setInsetTop(value);
    else if (strcmp(name, "insetRight") == 0) box->setInsetRight(value);
    else if (strcmp(name, "insetBottom") == 0) box->setInsetBottom(value);
    else CCNodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void CCBEditBoxLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name, ccBlendFunc blendFunc,
                                                 CCBReader* reader)
{
    // Only other names are passed on; blendFunc ends here and leaves the count alone.
    if (strcmp(name, "blendFunc") != 0) CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}
