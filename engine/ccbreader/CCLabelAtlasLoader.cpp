/*
 * Builds character-atlas labels, which cannot exist without their configuration file. createCCNode
 * therefore asks the reader for the file and text ahead of the normal property pass, and the
 * handlers later set text, colour and opacity on the finished label. Other names go to
 * CCNodeLoader.
 */
#include "CCLabelAtlasLoader.h"

#include <cstring>

#include "CCLabelAtlas.h"
#include "CCBReader.h"
#include "CCLog.h"

CCLabelAtlasLoader* CCLabelAtlasLoader::loader()
{
    CCLabelAtlasLoader* loader = new CCLabelAtlasLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCLabelAtlasLoader::createCCNode(CCNode*, CCBReader* reader)
{
    // This works only while the reader is creating this node, when getCreationText can look into
    // the node's properties.
    const char* config = reader->getCreationText("charMapFile");
    if (!config) {
        CCLog("scene file: a character-atlas label needs a fontFile \"charMapFile\"");
        // With no configuration there is nothing to build, and the null result makes the whole
        // read fail.
        return nullptr;
    }
    const char* text = reader->getCreationText("string");
    // The text is optional, so a missing one becomes an empty string.
    return CCLabelAtlas::create(text ? text : "", config);
}

void CCLabelAtlasLoader::onHandlePropTypeFontFile(CCNode* node, CCNode* parent, const char* name, const char* file,
                                                  CCBReader* reader)
{
    // The configuration made the node.
    if (strcmp(name, "charMapFile") != 0) CCNodeLoader::onHandlePropTypeFontFile(node, parent, name, file, reader);
}

void CCLabelAtlasLoader::onHandlePropTypeText(CCNode* node, CCNode* parent, const char* name, const char* text,
                                              CCBReader* reader)
{
    // The same "string" may already have been used at creation; setting it again leaves the label
    // with the same text.
    if (strcmp(name, "string") == 0) static_cast<CCLabelAtlas*>(node)->setString(text);
    else CCNodeLoader::onHandlePropTypeText(node, parent, name, text, reader);
}

void CCLabelAtlasLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name,
                                                const ccColor3B& color, CCBReader* reader)
{
    if (strcmp(name, "color") == 0) static_cast<CCLabelAtlas*>(node)->setColor(color);
    else CCNodeLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void CCLabelAtlasLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value,
                                              CCBReader* reader)
{
    if (strcmp(name, "opacity") == 0) static_cast<CCLabelAtlas*>(node)->setOpacity(value);
    else CCNodeLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}
