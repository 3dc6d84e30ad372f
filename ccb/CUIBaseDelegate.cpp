/*
 * Looks up the animation manager in the node's user object when a sequence is run, and forwards
 * the run to it.
 */
#include "ccb/CUIBaseDelegate.h"

#include "CCBAnimationManager.h"
#include "CCLog.h"

CCBAnimationManager* CUIBaseDelegate::animationManager()
{
    if (!m_animationManager) {
        // A failed lookup is not remembered: the next call tries again, and logs again if the
        // manager is still not there.
        m_animationManager = dynamic_cast<CCBAnimationManager*>(getUserObject());
        if (!m_animationManager) {
            CCLog("CUIBaseDelegate: the screen was not read from a scene file, it has no animation manager");
            return nullptr;
        }
        // Set before the manager is handed out, so the screen is already the delegate when its
        // first sequence runs from here.
        m_animationManager->setDelegate(this);
    }
    return m_animationManager;
}

void CUIBaseDelegate::runAnimationsForSequenceNamed(const char* name)
{
    if (CCBAnimationManager* manager = animationManager()) manager->runAnimationsForSequenceNamed(name);
}

void CUIBaseDelegate::runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration)
{
    if (CCBAnimationManager* manager = animationManager())
        manager->runAnimationsForSequenceNamedTweenDuration(name, tweenDuration);
}
