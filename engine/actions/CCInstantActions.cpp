/*
 * Changes a node's visibility or position in a single step, done in execute on m_pTarget. The
 * objects from create and reverse are autoreleased, while those from copy are not, so the caller
 * of copy has to release them. Show and hide build each other as their reverse.
 */
#include "CCInstantActions.h"

#include "CCNode.h"

namespace {

// Takes and returns the concrete type, so the create functions can allocate, autorelease and
// return in one expression.
template <class T>
T* autoreleased(T* action)
{
    action->autorelease();
    return action;
}

}  // namespace

CCShow* CCShow::create() { return autoreleased(new CCShow()); }
CCShow* CCShow::copy() const { return new CCShow(); }
CCActionInstant* CCShow::reverse() const { return CCHide::create(); }
void CCShow::execute() { m_pTarget->setVisible(true); }

CCHide* CCHide::create() { return autoreleased(new CCHide()); }
CCHide* CCHide::copy() const { return new CCHide(); }
CCActionInstant* CCHide::reverse() const { return CCShow::create(); }
void CCHide::execute() { m_pTarget->setVisible(false); }

CCToggleVisibility* CCToggleVisibility::create() { return autoreleased(new CCToggleVisibility()); }
CCToggleVisibility* CCToggleVisibility::copy() const { return new CCToggleVisibility(); }
// Depends on the state at the time it runs, so running it twice restores the visibility.
void CCToggleVisibility::execute() { m_pTarget->setVisible(!m_pTarget->isVisible()); }

CCPlace* CCPlace::create(const CCPoint& position)
{
    CCPlace* action = new CCPlace();
    action->initWithPosition(position);
    return autoreleased(action);
}

bool CCPlace::initWithPosition(const CCPoint& position)
{
    m_tPosition = position;
    return true;
}

CCPlace* CCPlace::copy() const
{
    CCPlace* action = new CCPlace();
    action->initWithPosition(m_tPosition);
    return action;
}

void CCPlace::execute() { m_pTarget->setPosition(m_tPosition); }
