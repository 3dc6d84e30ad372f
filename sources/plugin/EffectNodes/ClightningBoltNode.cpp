/*
 * Keeps two bolts on the same end points and forwards moves and debug drawing to both. Each bolt
 * is generated separately, so their random shapes are independent.
 */
#include "sources/plugin/EffectNodes/ClightningBoltNode.h"

#include "ccMacros.h"

namespace ens {

ClightningBoltNode* ClightningBoltNode::create(const CCPoint& start, const CCPoint& end)
{
    return ccCreate<ClightningBoltNode>([&](ClightningBoltNode* n) { return n->init(start, end); });
}

bool ClightningBoltNode::init(const CCPoint& start, const CCPoint& end)
{
    if (!CCNode::init()) return false;
    m_lightningBoltSprite = lightningBolt::ClightningBoltSprite::create();
    m_lightningBoltSprite2 = lightningBolt::ClightningBoltSprite::create();
    if (!m_lightningBoltSprite || !m_lightningBoltSprite2) return false;
    for (lightningBolt::ClightningBoltSprite* bolt : {m_lightningBoltSprite, m_lightningBoltSprite2}) {
        addChild(bolt);
        // The ends must be set before genLighting, which builds the bolt from them and from the
        // generation count they yield.
        bolt->setStartAndEnd(start, end);
        bolt->genLighting();
    }
    m_start = start;
    m_end = end;
    return true;
}

// Both bolts already have a shape after init, so this carries it along to the new ends instead of
// generating another.
void ClightningBoltNode::setStartAndEnd(const CCPoint& start, const CCPoint& end)
{
    m_start = start;
    m_end = end;
    m_lightningBoltSprite->setStartAndEnd(start, end);
    m_lightningBoltSprite2->setStartAndEnd(start, end);
}

void ClightningBoltNode::setIsDrawDebug(bool debug)
{
    m_isDrawDebug = debug;
    m_lightningBoltSprite->setIsDrawDebug(debug);
    m_lightningBoltSprite2->setIsDrawDebug(debug);
}

}  // namespace ens
