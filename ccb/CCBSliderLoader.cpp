/*
 * Creates the slider for the reader and turns three sprite frame properties into calls of its
 * setters, passing other names to the control loader.
 */
#include "ccb/CCBSliderLoader.h"

#include <cstring>

#include "ccb/CCBSlider.h"

CCBSliderLoader* CCBSliderLoader::loader()
{
    CCBSliderLoader* loader = new CCBSliderLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCBSliderLoader::createCCNode(CCNode*, CCBReader*) { return CCBSlider::create(); }

void CCBSliderLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                  CCSpriteFrame* frame, CCBReader* reader)
{
    // The cast relies on node being the one that createCCNode made. A null frame is passed on and
    // takes the sprite away.
    CCBSlider* slider = static_cast<CCBSlider*>(node);
    if (strcmp(name, "backgroundSprite") == 0) slider->setBackground(frame);
    else if (strcmp(name, "progressSprite") == 0) slider->setProgress(frame);
    else if (strcmp(name, "thumbSprite") == 0) slider->setThumb(frame);
    else CCControlLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}
