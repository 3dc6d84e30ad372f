/*
 * Connects interval actions to the grid of their target node. startWithTarget() either installs a
 * new grid or takes over one marked by CCReuseGrid, relying on makeGrid() and isOwnKind() of the
 * concrete kind. The vertex and tile accessors look the grid up on the target at each call, so
 * when it is missing or of another kind, reads give zeros and writes do nothing. CCStopGrid and
 * CCReuseGrid are instant actions that change the state of whatever active grid they find.
 */
#include "CCGridAction.h"

#include "CCActionComposite.h"
#include "CCGrid3D.h"
#include "CCNode.h"
#include "CCTiledGrid3D.h"

bool CCGridAction::initWithDuration(float duration, const ccGridSize& gridSize)
{
    CCActionInterval::initWithDuration(duration);
    m_sGridSize = gridSize;
    return true;
}

void CCGridAction::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    CCGridBase* current = target->getGrid();
    // A mark for reuse settles the matter: whether the grid fits or not, no new one is installed.
    // On a mismatch the count is not lowered here either.
    if (current && current->getReuseGrid() > 0) {
        const ccGridSize& size = current->getGridSize();
        if (current->isActive() && isOwnKind(current) && size.x == m_sGridSize.x && size.y == m_sGridSize.y) {
            current->reuse();
        } else {
            CCLog("CCGridAction: the grid to reuse is not active or not of this kind and size");
        }
        return;
    }
    if (current && current->isActive()) current->setActive(false);
    CCGridBase* grid = makeGrid();
    target->setGrid(grid);
    // makeGrid() returns null when the grid cannot be made, and then there is nothing to switch
    // on.
    if (grid) grid->setActive(true);
}

CCActionInterval* CCGridAction::reverse() const
{
    // copy() hands over a reference, which is given up below once the reversed action has been
    // built around the copy.
    CCFiniteTimeAction* forward = copy();
    CCActionInterval* backward = CCReverseTime::create(forward);
    forward->release();
    return backward;
}

// The kind test is what makes the static_casts in the accessors valid. Kind is all it compares;
// without a target the result is null.
CCGridBase* CCGridAction::activeGrid() const
{
    if (!m_pTarget) return nullptr;
    CCGridBase* grid = m_pTarget->getGrid();
    return grid && isOwnKind(grid) ? grid : nullptr;
}

// ---------------------------------------------------------------------------------------------------------------------

CCGridBase* CCGrid3DAction::makeGrid() const { return CCGrid3D::create(m_sGridSize); }

// Grids of classes derived from CCGrid3D pass as well.
bool CCGrid3DAction::isOwnKind(CCGridBase* grid) const { return dynamic_cast<CCGrid3D*>(grid) != nullptr; }

ccVertex3F CCGrid3DAction::vertex(const ccGridSize& pos) const
{
    CCGridBase* grid = activeGrid();
    return grid ? static_cast<CCGrid3D*>(grid)->vertex(pos) : vertex3(0, 0, 0);
}

ccVertex3F CCGrid3DAction::originalVertex(const ccGridSize& pos) const
{
    CCGridBase* grid = activeGrid();
    return grid ? static_cast<CCGrid3D*>(grid)->originalVertex(pos) : vertex3(0, 0, 0);
}

void CCGrid3DAction::setVertex(const ccGridSize& pos, const ccVertex3F& vertex)
{
    if (CCGridBase* grid = activeGrid()) static_cast<CCGrid3D*>(grid)->setVertex(pos, vertex);
}

// ---------------------------------------------------------------------------------------------------------------------

CCGridBase* CCTiledGrid3DAction::makeGrid() const { return CCTiledGrid3D::create(m_sGridSize); }

bool CCTiledGrid3DAction::isOwnKind(CCGridBase* grid) const { return dynamic_cast<CCTiledGrid3D*>(grid) != nullptr; }

ccQuad3 CCTiledGrid3DAction::tile(const ccGridSize& pos) const
{
    CCGridBase* grid = activeGrid();
    return grid ? static_cast<CCTiledGrid3D*>(grid)->tile(pos) : ccQuad3{};
}

ccQuad3 CCTiledGrid3DAction::originalTile(const ccGridSize& pos) const
{
    CCGridBase* grid = activeGrid();
    return grid ? static_cast<CCTiledGrid3D*>(grid)->originalTile(pos) : ccQuad3{};
}

void CCTiledGrid3DAction::setTile(const ccGridSize& pos, const ccQuad3& coords)
{
    if (CCGridBase* grid = activeGrid()) static_cast<CCTiledGrid3D*>(grid)->setTile(pos, coords);
}

// ---------------------------------------------------------------------------------------------------------------------

CCStopGrid* CCStopGrid::create()
{
    CCStopGrid* action = new CCStopGrid();
    action->autorelease();
    return action;
}

// There is no state to carry over. Unlike create(), this leaves the reference to the caller.
CCStopGrid* CCStopGrid::copy() const { return new CCStopGrid(); }

void CCStopGrid::execute()
{
    CCGridBase* grid = m_pTarget ? m_pTarget->getGrid() : nullptr;
    if (grid && grid->isActive()) grid->setActive(false);
}

CCReuseGrid* CCReuseGrid::create(int times)
{
    CCReuseGrid* action = new CCReuseGrid();
    action->m_nTimes = times;
    action->autorelease();
    return action;
}

CCReuseGrid* CCReuseGrid::copy() const
{
    CCReuseGrid* action = new CCReuseGrid();
    action->m_nTimes = m_nTimes;
    return action;
}

void CCReuseGrid::execute()
{
    CCGridBase* grid = m_pTarget ? m_pTarget->getGrid() : nullptr;
    // Adds to the takeovers still open: with 1 left and m_nTimes 2 the count becomes 3. A missing
    // or inactive grid is not marked.
    if (grid && grid->isActive()) grid->setReuseGrid(grid->getReuseGrid() + m_nTimes);
}
