/*
 * Makes a bare control button and fills it in from typed property callbacks. Names that end in a
 * button state are split by stateOf into a prefix and a state, and the value is stored for that
 * state alone. Font name and size act on the title label itself instead and ask the button for a
 * new layout. Names not handled here go on to CCControlLoader, except sounds, which stop here.
 */
#include "CCControlButtonLoader.h"

#include <cstring>

#include "CCControlButton.h"
#include "CCLabelTTF.h"

namespace {

// The state a per-state property name ends with, 0 when it names none.
CCControlState stateOf(const char* name, const char* prefix)
{
    // The rest of the name after the prefix must equal a state exactly. With prefix "title",
    // "titleHighlighted" leaves "Highlighted" and matches, while "titleColorNormal" leaves
    // "ColorNormal" and "titleTTF" leaves "TTF", so both give 0 and are not taken for titles.
    const size_t n = strlen(prefix);
    if (strncmp(name, prefix, n) != 0) return 0;
    const char* state = name + n;
    if (strcmp(state, "Normal") == 0) return kCCControlStateNormal;
    if (strcmp(state, "Highlighted") == 0) return kCCControlStateHighlighted;
    if (strcmp(state, "Disabled") == 0) return kCCControlStateDisabled;
    return 0;
}

}  // namespace

CCControlButtonLoader* CCControlButtonLoader::loader()
{
    CCControlButtonLoader* loader = new CCControlButtonLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCControlButtonLoader::createCCNode(CCNode*, CCBReader*) { return CCControlButton::create(); }

void CCControlButtonLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                                  CCBReader* reader)
{
    CCControlButton* button = static_cast<CCControlButton*>(node);
    if (strcmp(name, "zoomOnTouchDown") == 0) button->setZoomOnTouchDown(value);
    else if (strcmp(name, "adjustBackgroundImage") == 0) button->setAdjustBackgroundImage(value);
    else CCControlLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void CCControlButtonLoader::onHandlePropTypeString(CCNode* node, CCNode* parent, const char* name, const char* text,
                                                   CCBReader* reader)
{
    // The result serves as both test and argument: 0 means the name is not a per-state title, and
    // the property goes to the base loader.
    if (CCControlState state = stateOf(name, "title"))
        static_cast<CCControlButton*>(node)->setTitleForState(text, state);
    else CCControlLoader::onHandlePropTypeString(node, parent, name, text, reader);
}

void CCControlButtonLoader::onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* name,
                                                    const char* fontName, CCBReader* reader)
{
    CCControlButton* button = static_cast<CCControlButton*>(node);
    if (strcmp(name, "titleTTF") != 0) {
        CCControlLoader::onHandlePropTypeFontTTF(node, parent, name, fontName, reader);
        return;
    }
    // The title label need not be a CCLabelTTF, so the cast is checked; with another kind of
    // label, or none, the font name is dropped.
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(button->getTitleLabel())) label->setFontName(fontName);
    // The label was changed directly, not through a button setter, so the button is told to lay
    // itself out around the new text size.
    button->needsLayout();
}

void CCControlButtonLoader::onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* name, float value,
                                                       CCBReader* reader)
{
    CCControlButton* button = static_cast<CCControlButton*>(node);
    if (strcmp(name, "titleTTFSize") != 0) {
        CCControlLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
        return;
    }
    // As with the font name, the size reaches only a TTF title label and is otherwise dropped,
    // though the layout request follows in either case.
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(button->getTitleLabel())) label->setFontSize(value);
    button->needsLayout();
}

void CCControlButtonLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name,
                                                   const ccColor3B& color, CCBReader* reader)
{
    if (CCControlState state = stateOf(name, "titleColor"))
        static_cast<CCControlButton*>(node)->setTitleColorForState(color, state);
    else CCControlLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void CCControlButtonLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                        CCSpriteFrame* frame, CCBReader* reader)
{
    CCControlState state = stateOf(name, "backgroundSpriteFrame");
    // A recognised state with a null frame does nothing, so the button keeps the background it had
    // for that state.
    if (!state) CCControlLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    else if (frame) static_cast<CCControlButton*>(node)->setBackgroundSpriteFrameForState(frame, state);
}

void CCControlButtonLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, const CCSize& size,
                                                 CCBReader* reader)
{
    if (strcmp(name, "preferedSize") == 0) static_cast<CCControlButton*>(node)->setPreferredSize(size);
    else CCControlLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

// The empty body keeps a sound property from reaching the inherited handler.
void CCControlButtonLoader::onHandlePropTypeSound(CCNode*, CCNode*, const char*, const char*, CCBReader*) {}
