/*
 * Turns button state into named sequences on the ani node's animation manager. The touch handlers,
 * normalDark and disable go through runSequence, which does nothing without a manager or a name.
 * The dark flag is remembered between them, and showResting reads it to choose the resting look.
 */
#include "ccb/CCBButton.h"

#include "CCBAnimationManager.h"
#include "CCLog.h"
#include "CCString.h"

CCBButton* CCBButton::create()
{
    return ccCreate<CCBButton>([](CCBButton* button) { return button->init(); });
}

CCBButton::~CCBButton()
{
    keep(&m_sNormal, nullptr);
    keep(&m_sNormalDark, nullptr);
    keep(&m_sDown, nullptr);
    keep(&m_sDisable, nullptr);
}

bool CCBButton::acceptsTouch(CCControl* control, CCTouch* touch)
{
    return control->isTouchInside(touch) && control->isEnabled() && control->hasVisibleParents();
}

void CCBButton::keep(CCString** slot, CCString* name)
{
    // Retaining first matters when name is already in the slot: releasing first could free the
    // string about to be stored.
    if (name) name->retain();
    if (*slot) (*slot)->release();
    *slot = name;
}

void CCBButton::setAni(CCNode* ani)
{
    if (!ani) {
        CCLog("CCBButton: no ani node (its scene file did not load); the button keeps its looks");
        return;
    }
    if (m_ani) m_ani->removeAllChildrenWithCleanup(true);
    m_ani = ani;
    m_animationManager = dynamic_cast<CCBAnimationManager*>(ani->getUserObject());
    addChild(ani);
}

void CCBButton::setS_normal(CCString* name) { keep(&m_sNormal, name); }
void CCBButton::setS_normal_dark(CCString* name) { keep(&m_sNormalDark, name); }
void CCBButton::setS_dwon(CCString* name) { keep(&m_sDown, name); }
void CCBButton::setS_disable(CCString* name) { keep(&m_sDisable, name); }

void CCBButton::runSequence(CCString* name)
{
    if (m_animationManager && name) m_animationManager->runAnimationsForSequenceNamed(name->getCString());
}

void CCBButton::showResting() { runSequence(m_dark ? m_sNormalDark : m_sNormal); }

void CCBButton::normalDark(bool dark)
{
    m_dark = dark;
    showResting();
}

void CCBButton::disable(bool flag)
{
    // After normalDark(true), disable(true) and then disable(false) brings back the normal-dark
    // sequence, because disable leaves m_dark alone.
    if (flag) runSequence(m_sDisable);
    else showResting();
    setEnabled(!flag);
}

bool CCBButton::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!acceptsTouch(this, touch)) return false;
    // The base version is not called here, so the pushed flag, the highlight and the touch-down
    // event are set by hand.
    m_isPushed = true;
    setHighlighted(true);
    runSequence(m_sDown);
    sendActionsForControlEvents(kCCControlEventTouchDown);
    return true;
}

void CCBButton::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    CCControlButton::ccTouchEnded(touch, event);
    showResting();
}

void CCBButton::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    CCControlButton::ccTouchCancelled(touch, event);
    showResting();
}
