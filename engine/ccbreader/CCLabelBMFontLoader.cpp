/*
 * Turns bitmap-font label entries of a scene file into label nodes. createCCNode makes an empty
 * label, and the handlers then fill it in one property at a time. Each handler compares the
 * property name, applies a match to the label, and passes other names to CCNodeLoader, which logs
 * what it does not know either. The loader keeps no state of its own, so one instance can serve
 * many labels.
 */
#include "CCLabelBMFontLoader.h"

#include <cstring>

#include "CCLabelBMFont.h"

CCLabelBMFontLoader* CCLabelBMFontLoader::loader()
{
    // The new object starts with one reference, which autorelease gives up later; a caller that
    // keeps the loader must retain it, as CCNodeLoaderLibrary does.
    CCLabelBMFontLoader* loader = new CCLabelBMFontLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCLabelBMFontLoader::createCCNode(CCNode*, CCBReader*) { return CCLabelBMFont::create(); }

void CCLabelBMFontLoader::onHandlePropTypeFontFile(CCNode* node, CCNode* parent, const char* name, const char* file,
                                                   CCBReader* reader)
{
    // The cast is unchecked: node must be the label that createCCNode of this class made.
    if (strcmp(name, "fntFile") == 0) static_cast<CCLabelBMFont*>(node)->setFntFile(file);
    else CCNodeLoader::onHandlePropTypeFontFile(node, parent, name, file, reader);
}

void CCLabelBMFontLoader::onHandlePropTypeText(CCNode* node, CCNode* parent, const char* name, const char* text,
                                               CCBReader* reader)
{
    if (strcmp(name, "string") == 0) static_cast<CCLabelBMFont*>(node)->setString(text);
    else CCNodeLoader::onHandlePropTypeText(node, parent, name, text, reader);
}

void CCLabelBMFontLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name,
                                                 const ccColor3B& color, CCBReader* reader)
{
    if (strcmp(name, "color") == 0) static_cast<CCLabelBMFont*>(node)->setColor(color);
    else CCNodeLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void CCLabelBMFontLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value,
                                               CCBReader* reader)
{
    // The value is an unsigned char, so it already lies in 0 to 255 and needs no clamping here.
    if (strcmp(name, "opacity") == 0) static_cast<CCLabelBMFont*>(node)->setOpacity(value);
    else CCNodeLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void CCLabelBMFontLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name,
                                                    ccBlendFunc blendFunc, CCBReader* reader)
{
    if (strcmp(name, "blendFunc") == 0) static_cast<CCLabelBMFont*>(node)->setBlendFunc(blendFunc);
    else CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}
