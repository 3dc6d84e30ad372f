/*
 * Makes an edit box with a starting size and an empty background, then adjusts it through typed
 * property callbacks. Font name and font size arrive as separate properties, but the box takes
 * them together, so each handler reads the other half back from the box's label. Either may
 * therefore come first without undoing the other. Names not known here go on to CCControlLoader.
 */
#include "CCEditBoxLoader.h"

#include <cstring>

#include "CCEditBox.h"
#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"

CCEditBoxLoader* CCEditBoxLoader::loader()
{
    CCEditBoxLoader* loader = new CCEditBoxLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCEditBoxLoader::createCCNode(CCNode*, CCBReader*)
{
    // The box measures 100 by 30 until a size property changes it. The empty nine-slice sprite is
    // there so that a later background frame has a sprite to go into.
    return CCEditBox::create(CCSize(100, 30), CCScale9Sprite::create());
}

void CCEditBoxLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                  CCSpriteFrame* frame, CCBReader* reader)
{
    CCEditBox* box = static_cast<CCEditBox*>(node);
    if (strcmp(name, "backgroundSpriteFrame") != 0) {
        CCControlLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    } else if (frame && box->getBackgroundSprite()) {
        // The frame is swapped inside the existing background sprite, so the box keeps the same
        // sprite object. A null frame, or a box without a background, changes nothing.
        box->getBackgroundSprite()->setSpriteFrame(frame);
        // Setting the box to the size it already has looks idle, but it runs the size setter again
        // after the swap, so the new frame is fitted to the box.
        box->setContentSize(box->getContentSize());
    }
}

void CCEditBoxLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, const CCSize& size,
                                           CCBReader* reader)
{
    // Both names set the same size, so when a file gives both, the one applied last wins.
    if (strcmp(name, "preferedSize") == 0 || strcmp(name, "contentSize") == 0) node->setContentSize(size);
    else CCControlLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void CCEditBoxLoader::onHandlePropTypeString(CCNode* node, CCNode* parent, const char* name, const char* text,
                                             CCBReader* reader)
{
    CCEditBox* box = static_cast<CCEditBox*>(node);
    if (strcmp(name, "text") == 0) box->setText(text);
    else if (strcmp(name, "placeHolder") == 0) box->setPlaceHolder(text);
    else CCControlLoader::onHandlePropTypeString(node, parent, name, text, reader);
}

void CCEditBoxLoader::onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* name, const char* fontName,
                                              CCBReader* reader)
{
    CCEditBox* box = static_cast<CCEditBox*>(node);
    // The current size is passed back unchanged, so only the font name differs.
    if (strcmp(name, "fontName") == 0) box->setFont(fontName, box->getLabel()->getFontSize());
    else CCControlLoader::onHandlePropTypeFontTTF(node, parent, name, fontName, reader);
}

void CCEditBoxLoader::onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* name, float value,
                                                 CCBReader* reader)
{
    CCEditBox* box = static_cast<CCEditBox*>(node);
    if (strcmp(name, "fontSize") == 0) {
        // The name is held in a local string, so the argument does not depend on the label's own
        // storage while setFont changes the label.
        const std::string font = box->getLabel()->getFontName();
        box->setFont(font.c_str(), value);
    } else {
        CCControlLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
    }
}

void CCEditBoxLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color,
                                             CCBReader* reader)
{
    CCEditBox* box = static_cast<CCEditBox*>(node);
    if (strcmp(name, "fontColor") == 0) box->setFontColor(color);
    else if (strcmp(name, "placeholderFontColor") == 0) box->setPlaceholderFontColor(color);
    else CCControlLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void CCEditBoxLoader::onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* name, int value,
                                              CCBReader* reader)
{
    if (strcmp(name, "maxLength") == 0) static_cast<CCEditBox*>(node)->setMaxLength(value);
    else CCControlLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void CCEditBoxLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                            CCBReader* reader)
{
    if (strcmp(name, "passwordMode") == 0) static_cast<CCEditBox*>(node)->setPasswordMode(value);
    else CCControlLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}
