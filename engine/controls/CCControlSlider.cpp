/*
 * Keeps a value inside a range, turns it into positions for up to three sprites, and turns finger
 * positions back into values. Touches and range changes both go through setValue, which clamps,
 * lays out and then reports a real change. needsLayout maps the value to a share of the width and
 * valueForTouch does the reverse, so the two have to stay in step. Sprites enter through
 * replaceSprite, which retains them and makes them children.
 */
#include "CCControlSlider.h"

#include <algorithm>

#include "CCSprite.h"
#include "CCTouch.h"

namespace {

const ccColor3B kThumbHighlight = {180, 180, 180};

}  // namespace

CCControlSlider* CCControlSlider::create()
{
    CCControlSlider* slider = new CCControlSlider();
    if (slider->init()) {
        slider->autorelease();
        return slider;
    }
    delete slider;
    return nullptr;
}

CCControlSlider* CCControlSlider::create(const char* backgroundFile, const char* progressFile, const char* thumbFile)
{
    return create(CCSprite::create(backgroundFile), CCSprite::create(progressFile), CCSprite::create(thumbFile));
}

CCControlSlider* CCControlSlider::create(CCSprite* backgroundSprite, CCSprite* progressSprite, CCSprite* thumbSprite)
{
    CCControlSlider* slider = new CCControlSlider();
    if (slider->initWithSprites(backgroundSprite, progressSprite, thumbSprite)) {
        slider->autorelease();
        return slider;
    }
    delete slider;
    return nullptr;
}

CCControlSlider::~CCControlSlider() = default;

bool CCControlSlider::initWithSprites(CCSprite* backgroundSprite, CCSprite* progressSprite, CCSprite* thumbSprite)
{
    if (!backgroundSprite || !progressSprite || !thumbSprite || !CCControl::init()) return false;
    // The setters are virtual and each one lays out, so needsLayout runs here while some sprites
    // are still missing and has to cope with that.
    setBackgroundSprite(backgroundSprite);
    setProgressSprite(progressSprite);
    setThumbSprite(thumbSprite);
    return true;
}

void CCControlSlider::replaceSprite(CCStrongRef<CCSprite>* slot, CCSprite* sprite, int zOrder)
{
    if (*slot == sprite) return;
    if (*slot) (*slot)->removeFromParentAndCleanup(true);
    // Retained before it leaves its old parent below, whose reference may be the last one keeping
    // it alive.
    slot->reset(sprite);
    if (!sprite) return;
    sprite->removeFromParentAndCleanup(true);
    addChild(sprite, zOrder);
}

void CCControlSlider::setBackgroundSprite(CCSprite* sprite)
{
    replaceSprite(&m_pBackgroundSprite, sprite, 0);
    needsLayout();
}

void CCControlSlider::setProgressSprite(CCSprite* sprite)
{
    replaceSprite(&m_pProgressSprite, sprite, 1);
    // needsLayout shortens the sprite's own rectangle, so the full one has to be read before that
    // call.
    if (sprite) m_progressRect = sprite->getTextureRect();
    needsLayout();
}

void CCControlSlider::setThumbSprite(CCSprite* sprite)
{
    replaceSprite(&m_pThumbSprite, sprite, 2);
    needsLayout();
}

void CCControlSlider::setValue(float value)
{
    value = std::max(m_minimumValue, std::min(m_maximumValue, value));
    const bool changed = value != m_value;
    m_value = value;
    // Laid out even when the value stays the same, because a changed range moves the thumb for an
    // unchanged value. The event comes last, so listeners see the new value and layout.
    needsLayout();
    if (changed) sendActionsForControlEvents(kCCControlEventValueChanged);
}

void CCControlSlider::setMinimumValue(float value)
{
    m_minimumValue = value;
    // With the range 0 .. 1, a new minimum of 5 moves the maximum to 6, and the value 0 is then
    // clamped to 5 and reported. Keeping the ends apart also keeps the division in needsLayout
    // from being by zero.
    if (m_maximumValue <= m_minimumValue) m_maximumValue = m_minimumValue + 1;
    setValue(m_value);
}

void CCControlSlider::setMaximumValue(float value)
{
    m_maximumValue = value;
    if (m_minimumValue >= m_maximumValue) m_minimumValue = m_maximumValue - 1;
    setValue(m_value);
}

void CCControlSlider::setEnabled(bool enabled)
{
    CCControl::setEnabled(enabled);
    if (m_pThumbSprite) m_pThumbSprite->setOpacity(enabled ? 255 : 128);
}

bool CCControlSlider::isTouchInside(CCTouch* touch)
{
    if (!touch) return false;
    CCPoint location = touch->getLocation();
    if (m_pParent) location = m_pParent->convertToNodeSpace(location);
    CCRect box = boundingBox();
    if (m_pThumbSprite) {
        const CCSize thumb = m_pThumbSprite->boundingBox().size;
        // At either end the centred thumb hangs half its width over the edge, and must still be
        // touchable there. A 200 x 20 box at (0, 0) with a 30 x 40 thumb becomes 230 x 60 at (-15,
        // -20).
        box = CCRect(box.origin.x - thumb.width / 2, box.origin.y - thumb.height / 2, box.size.width + thumb.width,
                     box.size.height + thumb.height);
    }
    return box.containsPoint(location);
}

void CCControlSlider::needsLayout()
{
    if (m_pBackgroundSprite) setContentSize(m_pBackgroundSprite->getContentSize());
    const CCSize size = getContentSize();
    // The value 3 in a range of 2 .. 6 gives 0.25: on a slider 200 wide the thumb sits at x = 50,
    // and a progress rectangle 180 wide is cut to 45.
    const float share = (m_value - m_minimumValue) / (m_maximumValue - m_minimumValue);
    if (m_pBackgroundSprite) {
        m_pBackgroundSprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_pBackgroundSprite->setPosition(CCPoint(size.width / 2, size.height / 2));
    }
    if (m_pProgressSprite) {
        // Cutting the upright width keeps the rectangle's origin, rotated or not.
        CCRect cut = m_progressRect;
        cut.size.width *= share;
        m_pProgressSprite->setTextureRect(cut, m_pProgressSprite->isTextureRectRotated(), cut.size);
        m_pProgressSprite->setAnchorPoint(CCPoint(0, 0.5f));
        m_pProgressSprite->setPosition(CCPoint(0, size.height / 2));
    }
    if (m_pThumbSprite) {
        m_pThumbSprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_pThumbSprite->setPosition(CCPoint(size.width * share, size.height / 2));
    }
}

float CCControlSlider::valueForTouch(CCTouch* touch)
{
    const float width = getContentSize().width;
    if (width <= 0) return m_minimumValue;
    // A finger beyond either edge counts as being on it, so a drag past the end settles on the
    // minimum or maximum. At x = 50 of 200 in a range of 2 .. 6 the result is 3.
    const float x = std::max(0.f, std::min(width, convertTouchToNodeSpace(touch).x));
    return m_minimumValue + x / width * (m_maximumValue - m_minimumValue);
}

bool CCControlSlider::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)event;
    if (!isEnabled() || !hasVisibleParents() || !isTouchInside(touch)) return false;
    setHighlighted(true);
    if (m_pThumbSprite) m_pThumbSprite->setColor(kThumbHighlight);
    // The value jumps to the finger at once, without waiting for a move.
    setValue(valueForTouch(touch));
    return true;
}

void CCControlSlider::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    (void)event;
    setValue(valueForTouch(touch));
}

void CCControlSlider::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    (void)event;
    setValue(valueForTouch(touch));
    // The last value is set while the slider is still highlighted; the shared clearing follows. A
    // real cancel enters there directly and keeps the value reached so far.
    ccTouchCancelled(touch, event);
}

void CCControlSlider::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    setHighlighted(false);
    if (m_pThumbSprite) m_pThumbSprite->setColor(ccWHITE);
}
