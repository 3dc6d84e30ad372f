/*
 * Adds the node to the touch dispatcher when its entering transition ends and removes it on exit,
 * with m_registered pairing the two calls. insideCircle is the hit test for derived controls.
 */
#include "sources/plugin/SneakyInput/SneakyTouchNode.h"

#include <cmath>

#include "CCDirector.h"
#include "CCTouchDispatcher.h"

void SneakyTouchNode::onEnterTransitionDidFinish()
{
    CCNode::onEnterTransitionDidFinish();
    // A repeated call must not add the same delegate twice.
    if (m_registered) return;
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_priority, true);
    m_registered = true;
}

void SneakyTouchNode::onExit()
{
    if (m_registered) {
        m_registered = false;
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    }
    CCNode::onExit();
}

bool SneakyTouchNode::insideCircle(const CCPoint& p, float radius, float radiusSq)
{
    if (std::fabs(p.x) > radius || std::fabs(p.y) > radius) return false;
    return p.x * p.x + p.y * p.y < radiusSq;
}
