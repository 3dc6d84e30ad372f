/*
 * Turns image menu item entries of a scene file into nodes, giving them their state images,
 * enabled flag and tap callback. Each sprite frame is wrapped in a new sprite before it is handed
 * to the item. Missing frames and callbacks are passed over silently, while unknown names go to
 * CCNodeLoader to be logged.
 */
#include "CCMenuItemImageLoader.h"

#include <cstring>

#include "CCMenuItemImage.h"
#include "CCSprite.h"

CCMenuItemImageLoader* CCMenuItemImageLoader::loader()
{
    CCMenuItemImageLoader* loader = new CCMenuItemImageLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCMenuItemImageLoader::createCCNode(CCNode*, CCBReader*) { return CCMenuItemImage::create(); }

void CCMenuItemImageLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                        CCSpriteFrame* frame, CCBReader* reader)
{
    CCMenuItemImage* item = static_cast<CCMenuItemImage*>(node);
    // A missing frame arrives as null and gives no sprite.
    CCSprite* image = frame ? CCSprite::createWithSpriteFrame(frame) : nullptr;
    // The name is matched before the image is tested. A known name with a null frame therefore
    // leaves the item as it was, instead of reaching the last branch and being logged as
    // unexpected.
    if (strcmp(name, "normalSpriteFrame") == 0) { if (image) item->setNormalImage(image); }
    else if (strcmp(name, "selectedSpriteFrame") == 0) { if (image) item->setSelectedImage(image); }
    else if (strcmp(name, "disabledSpriteFrame") == 0) { if (image) item->setDisabledImage(image); }
    else CCNodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void CCMenuItemImageLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                                  CCBReader* reader)
{
    if (strcmp(name, "isEnabled") == 0) static_cast<CCMenuItemImage*>(node)->setEnabled(value);
    else CCNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void CCMenuItemImageLoader::onHandlePropTypeBlock(CCNode* node, CCNode* parent, const char* name, BlockData* block,
                                                  CCBReader* reader)
{
    // The name is tested first, so a null block under the right name is ignored and not reported;
    // the item then gets no target.
    if (strcmp(name, "block") != 0) CCNodeLoader::onHandlePropTypeBlock(node, parent, name, block, reader);
    else if (block) static_cast<CCMenuItemImage*>(node)->setTarget(block->target, block->selMenuHandler);
}
