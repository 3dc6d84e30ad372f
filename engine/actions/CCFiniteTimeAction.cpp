/*
 * Supplies the fallback reverse(), a log line and null, which callers must be ready for.
 */
#include "CCFiniteTimeAction.h"

CCFiniteTimeAction* CCFiniteTimeAction::reverse() const
{
    CCLog("CCFiniteTimeAction: this action has no reverse");
    return nullptr;
}
