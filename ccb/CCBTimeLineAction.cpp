/*
 * Keeps a name beside an interval's duration and does nothing on update, so the inherited timing
 * alone decides when a waiting sequence moves on.
 */
#include "ccb/CCBTimeLineAction.h"

#include "ccMacros.h"

CCBTimeLineAction* CCBTimeLineAction::create(float duration, const char* name)
{
    return ccCreate<CCBTimeLineAction>([&](CCBTimeLineAction* action) {
        return action->initWithDuration(duration, name);
    });
}

bool CCBTimeLineAction::initWithDuration(float duration, const char* name)
{
    if (!CCActionInterval::initWithDuration(duration)) return false;
    // A null name is stored as an empty one, so getName does not return null.
    m_name = name ? name : "";
    return true;
}

void CCBTimeLineAction::update(float) {}

CCBTimeLineAction* CCBTimeLineAction::copy() const
{
    // Not autoreleased: the caller owns this reference.
    CCBTimeLineAction* action = new CCBTimeLineAction();
    action->initWithDuration(m_fDuration, m_name.c_str());
    return action;
}
