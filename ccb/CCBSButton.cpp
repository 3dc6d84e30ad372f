/*
 * A touch that acceptsTouch approves is claimed by returning true, after the pushed state, the
 * sound and the touch-down event.
 */
#include "ccb/CCBSButton.h"

#include "ccb/CCBButton.h"
#include "ccb/CCBSound.h"

CCBSButton* CCBSButton::create()
{
    return ccCreate<CCBSButton>([](CCBSButton* button) { return button->init(); });
}

bool CCBSButton::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!CCBButton::acceptsTouch(this, touch)) return false;
    m_isPushed = true;
    setHighlighted(true);
    CCBSound::playEffect(m_sound);
    // Sent last, so that handlers find the button already pushed and highlighted.
    sendActionsForControlEvents(kCCControlEventTouchDown);
    return true;
}
