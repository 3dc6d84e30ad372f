/*
 * Builds a button from a label and one background per state, and turns a touch into highlight
 * changes and control events. Setters only store a value in a per-state map or a field and then
 * call needsLayout, which reads the current state, fills the label, picks the background and
 * computes the size. Touch callbacks change the highlight first, which lays the button out again,
 * and send the event afterwards. m_bLayingOut is shared by the initialiser and needsLayout to hold
 * off layouts that would start too early or inside another one.
 */
#include "CCControlButton.h"

#include <algorithm>

#include "CCActionTransform.h"
#include "CCLabelProtocol.h"
#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"

namespace {

const float kZoomDuration = 0.05f;
const float kZoomScale = 1.1f;

bool showsTextAndColor(CCNode* node)
{
    // Both casts give null for a null node, so this rejects a missing label too. needsLayout
    // relies on this check when it uses the same casts without testing them.
    return dynamic_cast<CCLabelProtocol*>(node) && dynamic_cast<CCRGBAProtocol*>(node);
}

}  // namespace

CCControlButton* CCControlButton::create()
{
    return ccCreate<CCControlButton>([](CCControlButton* b) { return b->init(); });
}

CCControlButton* CCControlButton::create(CCNode* label, CCScale9Sprite* backgroundSprite)
{
    return ccCreate<CCControlButton>([&](CCControlButton* b) { return b->initWithLabelAndBackgroundSprite(label, backgroundSprite); });
}

CCControlButton* CCControlButton::create(const char* title, const char* fontName, float fontSize)
{
    CCLabelTTF* label = CCLabelTTF::create(title ? title : "", fontName ? fontName : "", fontSize);
    return label ? create(label, CCScale9Sprite::create()) : nullptr;
}

CCControlButton* CCControlButton::create(CCScale9Sprite* backgroundSprite)
{
    CCLabelTTF* label = CCLabelTTF::create("", "", 30);
    return label ? create(label, backgroundSprite) : nullptr;
}

CCControlButton::~CCControlButton()
{
    // Balances the retain made for each map entry in setBackgroundSpriteForState; the label has no
    // such extra reference, as it is held only as a child.
    for (auto& entry : m_backgrounds) entry.second->release();
}

bool CCControlButton::init()
{
    CCLabelTTF* label = CCLabelTTF::create("", "", 12);
    return label && initWithLabelAndBackgroundSprite(label, CCScale9Sprite::create());
}

bool CCControlButton::initWithLabelAndBackgroundSprite(CCNode* label, CCScale9Sprite* backgroundSprite)
{
    if (!CCControl::init() || !showsTextAndColor(label) || !backgroundSprite) return false;
    // Checked here because the setters merely ignore a node that has a parent, which would let
    // initialisation succeed with a part missing.
    if (label->getParent() || backgroundSprite->getParent()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    m_bLayingOut = true;  // the state setters below would lay out a half-built button
    setTitleLabel(label);
    // The label's own text and colour become the normal state's values. Layout writes the label
    // from these maps, so without this step it would lose what it was created with.
    m_titles[kCCControlStateNormal] = dynamic_cast<CCLabelProtocol*>(label)->getString();
    m_titleColors[kCCControlStateNormal] = dynamic_cast<CCRGBAProtocol*>(label)->getColor();
    setBackgroundSpriteForState(backgroundSprite, kCCControlStateNormal);
    // Must be cleared before the call below, which returns at once while the flag is set.
    m_bLayingOut = false;
    needsLayout();
    return true;
}

template <class T>
const T* CCControlButton::forState(const std::map<CCControlState, T>& values, CCControlState state)
{
    auto found = values.find(state);
    // A highlighted state (2) without an entry falls back to the normal one (1). The result points
    // into the map, and is null only when the normal entry is missing too.
    if (found == values.end()) found = values.find(kCCControlStateNormal);
    return found == values.end() ? nullptr : &found->second;
}

void CCControlButton::setTitleForState(const char* title, CCControlState state)
{
    // A null title is stored as an empty text, so the state then has a title of its own and no
    // longer falls back to the normal one.
    m_titles[state] = title ? title : "";
    needsLayout();
}

const char* CCControlButton::getTitleForState(CCControlState state) const
{
    const std::string* title = forState(m_titles, state);
    // The pointer leads into the stored string, so it holds only until that state's title is set
    // again or the button dies.
    return title ? title->c_str() : "";
}

void CCControlButton::setTitleColorForState(const ccColor3B& color, CCControlState state)
{
    m_titleColors[state] = color;
    needsLayout();
}

ccColor3B CCControlButton::getTitleColorForState(CCControlState state) const
{
    const ccColor3B* color = forState(m_titleColors, state);
    return color ? *color : ccWHITE;
}

void CCControlButton::setTitleLabel(CCNode* label)
{
    if (!showsTextAndColor(label) || label == m_pTitleLabel) return;
    if (label->getParent()) {
        CCLog("CCControlButton: the title label already has a parent");
        return;
    }
    if (m_pTitleLabel) removeChild(m_pTitleLabel, true);
    m_pTitleLabel = label;
    label->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Order 1 keeps the title above the backgrounds, which are added at the default order 0.
    addChild(label, 1);
    needsLayout();
}

void CCControlButton::setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state)
{
    if (!sprite) return;
    auto found = m_backgrounds.find(state);
    // A sprite that already serves another state is a child of this button, so it is refused here;
    // one sprite cannot stand for two states. Setting a state's current sprite again passes this
    // test and changes nothing.
    if (sprite->getParent() && (found == m_backgrounds.end() || found->second != sprite)) {
        CCLog("CCControlButton: the background sprite already has a parent");
        return;
    }
    if (found != m_backgrounds.end()) {
        if (found->second == sprite) return;
        // Cleared before the sprite is released, so that m_pBackground does not point to a dead
        // sprite; needsLayout chooses the next one.
        if (found->second == m_pBackground) m_pBackground = nullptr;
        removeChild(found->second, true);
        found->second->release();
    }
    sprite->retain();
    m_backgrounds[state] = sprite;
    // Hidden until needsLayout finds that its state is the one to show.
    sprite->setVisible(false);
    sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
    addChild(sprite);
    if (m_preferredSize.width > 0 || m_preferredSize.height > 0) sprite->setPreferredSize(m_preferredSize);
    needsLayout();
}

void CCControlButton::setBackgroundSpriteFrameForState(CCSpriteFrame* frame, CCControlState state)
{
    if (CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrame(frame)) {
        setBackgroundSpriteForState(sprite, state);
    }
}

CCScale9Sprite* CCControlButton::getBackgroundSpriteForState(CCControlState state) const
{
    CCScale9Sprite* const* sprite = forState(m_backgrounds, state);
    return sprite ? *sprite : nullptr;
}

void CCControlButton::setPreferredSize(const CCSize& size)
{
    m_preferredSize = size;
    for (auto& entry : m_backgrounds) entry.second->setPreferredSize(size);
    needsLayout();
}

void CCControlButton::setMargins(float horizontal, float vertical)
{
    m_marginH = horizontal;
    m_marginV = vertical;
    needsLayout();
}

void CCControlButton::setAdjustBackgroundImage(bool adjust)
{
    m_bAdjustBackgroundImage = adjust;
    needsLayout();
}

void CCControlButton::setHighlighted(bool highlighted)
{
    CCControl::setHighlighted(highlighted);
    if (!m_bZoomOnTouchDown) return;
    // Stopping the zoom in progress keeps a quick press and release from running two opposite
    // scalings at once. The new one starts from whatever scale was reached.
    stopActionByTag(kZoomActionTag);
    CCAction* zoom = CCScaleTo::create(kZoomDuration, highlighted ? kZoomScale : 1.f);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void CCControlButton::needsLayout()
{
    if (m_bLayingOut || !m_pTitleLabel) return;
    m_bLayingOut = true;
    const CCControlState state = getState();
    // The text goes in before the label is measured below, since the button's size follows from
    // the new title.
    dynamic_cast<CCLabelProtocol*>(m_pTitleLabel)->setString(getTitleForState(state));
    dynamic_cast<CCRGBAProtocol*>(m_pTitleLabel)->setColor(getTitleColorForState(state));

    for (auto& entry : m_backgrounds) entry.second->setVisible(false);
    m_pBackground = getBackgroundSpriteForState(state);

    const CCSize labelSize = m_pTitleLabel->getContentSize();
    CCSize size = labelSize;
    if (m_pBackground) {
        CCSize backgroundSize = m_pBackground->getContentSize();
        if (m_bAdjustBackgroundImage) {
            // With a title of 80 x 20, margins 24 and 12 and a preferred size of 100 x 60, the
            // width is max(128, 100) = 128 and the height max(44, 60) = 60.
            backgroundSize = CCSize(std::max(labelSize.width + 2 * m_marginH, m_preferredSize.width),
                                    std::max(labelSize.height + 2 * m_marginV, m_preferredSize.height));
            m_pBackground->setContentSize(backgroundSize);
        }
        // Matters when the background is not adjusted: one of 50 x 30 under a title of 80 x 20
        // makes a button of 80 x 30.
        size = CCSize(std::max(size.width, backgroundSize.width), std::max(size.height, backgroundSize.height));
        m_pBackground->setVisible(true);
    }
    setContentSize(size);
    m_pTitleLabel->setPosition(CCPoint(size.width / 2, size.height / 2));
    if (m_pBackground) m_pBackground->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_bLayingOut = false;
}

bool CCControlButton::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)event;
    if (!isTouchInside(touch) || !isEnabled() || !hasVisibleParents()) return false;
    // Set before the highlight and the event, so that a touch-down listener already sees the
    // button as pushed.
    m_isPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(kCCControlEventTouchDown);
    return true;
}

void CCControlButton::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    (void)event;
    if (!isEnabled() || !m_isPushed || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    // The highlight doubles as the memory of where the finger last was. Moving out, further out,
    // back in and on inside sends drag-exit, drag-outside, drag-enter and drag-inside in turn.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(kCCControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(kCCControlEventTouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(kCCControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(kCCControlEventTouchDragOutside);
    }
}

void CCControlButton::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    (void)event;
    m_isPushed = false;
    setHighlighted(false);
    // The flag and highlight are already cleared, so a tap listener finds the button at rest.
    sendActionsForControlEvents(isTouchInside(touch) ? kCCControlEventTouchUpInside : kCCControlEventTouchUpOutside);
}

void CCControlButton::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(kCCControlEventTouchCancel);
}
