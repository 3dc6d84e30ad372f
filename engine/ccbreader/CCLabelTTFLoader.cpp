/*
 * Turns TTF label entries of a scene file into label nodes. An empty label is created first, and
 * the handlers then set its font, size, text, box, alignment and colouring as the properties
 * arrive. Names that a handler does not recognise go on to CCNodeLoader, and so do alignment
 * numbers outside the accepted range. Nothing is remembered between calls, so the label itself
 * holds all the results.
 */
#include "CCLabelTTFLoader.h"

#include <cstring>

#include "CCLabelTTF.h"

CCLabelTTFLoader* CCLabelTTFLoader::loader()
{
    // Returned autoreleased, so it lives on only if someone retains it; registering it in a
    // CCNodeLoaderLibrary does that.
    CCLabelTTFLoader* loader = new CCLabelTTFLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCLabelTTFLoader::createCCNode(CCNode*, CCBReader*) { return CCLabelTTF::create(); }

void CCLabelTTFLoader::onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* name, const char* fontName,
                                               CCBReader* reader)
{
    // The cast here and in the other handlers relies on node coming from createCCNode above.
    if (strcmp(name, "fontName") == 0) static_cast<CCLabelTTF*>(node)->setFontName(fontName);
    else CCNodeLoader::onHandlePropTypeFontTTF(node, parent, name, fontName, reader);
}

void CCLabelTTFLoader::onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* name, float value,
                                                  CCBReader* reader)
{
    if (strcmp(name, "fontSize") == 0) static_cast<CCLabelTTF*>(node)->setFontSize(value);
    else CCNodeLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

void CCLabelTTFLoader::onHandlePropTypeText(CCNode* node, CCNode* parent, const char* name, const char* text,
                                            CCBReader* reader)
{
    if (strcmp(name, "string") == 0) static_cast<CCLabelTTF*>(node)->setString(text);
    else CCNodeLoader::onHandlePropTypeText(node, parent, name, text, reader);
}

void CCLabelTTFLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, const CCSize& size,
                                            CCBReader* reader)
{
    // Only "dimensions" is taken here. A "contentSize" property has the same type and falls
    // through to the base, which sets it on the node.
    if (strcmp(name, "dimensions") == 0) static_cast<CCLabelTTF*>(node)->setDimensions(size);
    else CCNodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void CCLabelTTFLoader::onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* name, int value,
                                                      CCBReader* reader)
{
    CCLabelTTF* label = static_cast<CCLabelTTF*>(node);
    // The file's number is cast straight to an enum below, so it is checked first; only 0, 1 and 2
    // pass.
    const bool known = value >= 0 && value <= 2;
    // The range test is part of both conditions, so a bad value ends in the base handler. For
    // example, "horizontalAlignment" with 3 makes known false, both branches fail, and the base
    // logs the name as unexpected while the label keeps its alignment.
    if (strcmp(name, "horizontalAlignment") == 0 && known)
        label->setHorizontalAlignment(static_cast<CCTextAlignment>(value));
    else if (strcmp(name, "verticalAlignment") == 0 && known)
        label->setVerticalAlignment(static_cast<CCVerticalTextAlignment>(value));
    else CCNodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

void CCLabelTTFLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, const ccColor3B& color,
                                              CCBReader* reader)
{
    if (strcmp(name, "color") == 0) static_cast<CCLabelTTF*>(node)->setColor(color);
    else CCNodeLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void CCLabelTTFLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value,
                                            CCBReader* reader)
{
    if (strcmp(name, "opacity") == 0) static_cast<CCLabelTTF*>(node)->setOpacity(value);
    else CCNodeLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void CCLabelTTFLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name,
                                                 ccBlendFunc blendFunc, CCBReader* reader)
{
    if (strcmp(name, "blendFunc") == 0) static_cast<CCLabelTTF*>(node)->setBlendFunc(blendFunc);
    else CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}
