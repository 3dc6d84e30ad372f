/*
 * Makes a slider without artwork, then gives it its three sprites and its numbers as the
 * properties arrive. Names it does not know go to CCControlLoader. Floats are passed on in the
 * order they come, with no check here of the value against the limits.
 */
#include "CCControlSliderLoader.h"

#include <cstring>

#include "CCControlSlider.h"
#include "CCSprite.h"

CCControlSliderLoader* CCControlSliderLoader::loader()
{
    CCControlSliderLoader* loader = new CCControlSliderLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCControlSliderLoader::createCCNode(CCNode*, CCBReader*) { return CCControlSlider::create(); }

void CCControlSliderLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                        CCSpriteFrame* frame, CCBReader* reader)
{
    CCControlSlider* slider = static_cast<CCControlSlider*>(node);
    // A null frame gives a null sprite, and the branches below then leave the slider's current
    // part alone.
    CCSprite* sprite = frame ? CCSprite::createWithSpriteFrame(frame) : nullptr;
    // The braces around each inner if matter: without them the following else would pair with the
    // sprite test instead of the name test.
    if (strcmp(name, "backgroundSprite") == 0) { if (sprite) slider->setBackgroundSprite(sprite); }
    else if (strcmp(name, "progressSprite") == 0) { if (sprite) slider->setProgressSprite(sprite); }
    else if (strcmp(name, "thumbSprite") == 0) { if (sprite) slider->setThumbSprite(sprite); }
    else CCControlLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void CCControlSliderLoader::onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name, float value,
                                                  CCBReader* reader)
{
    CCControlSlider* slider = static_cast<CCControlSlider*>(node);
    if (strcmp(name, "minimumValue") == 0) slider->setMinimumValue(value);
    else if (strcmp(name, "maximumValue") == 0) slider->setMaximumValue(value);
    else if (strcmp(name, "value") == 0) slider->setValue(value);
    else CCControlLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}
