/*
 * Keeps the checked state in one place, the visibility of the check sprite, so there is no flag
 * that could disagree with it.
 */
#include "ccb/CCBCheckBox.h"

#include "CCSprite.h"
#include "ccb/CCBButton.h"
#include "ccb/CCBSound.h"

CCBCheckBox* CCBCheckBox::create()
{
    return ccCreate<CCBCheckBox>([](CCBCheckBox* box) { return box->init(); });
}

void CCBCheckBox::setCheckSprite(CCSprite* sprite)
{
    if (!sprite) return;
    if (m_checkSprite) m_checkSprite->removeFromParentAndCleanup(true);
    m_checkSprite = sprite;
    sprite->setAnchorPoint(CCPoint(0, 0));
    sprite->setVisible(false);
    addChild(sprite);
}

bool CCBCheckBox::isChecked() const { return m_checkSprite && m_checkSprite->isVisible(); }

bool CCBCheckBox::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!CCBButton::acceptsTouch(this, touch)) return false;
    m_isPushed = true;
    // Flipped before the event goes out, so a handler that calls isChecked sees the new state;
    // without a sprite the event is still sent.
    if (m_checkSprite) m_checkSprite->setVisible(!m_checkSprite->isVisible());
    CCBSound::playEffect(m_sound);
    sendActionsForControlEvents(kCCControlEventTouchDown);
    return true;
}
