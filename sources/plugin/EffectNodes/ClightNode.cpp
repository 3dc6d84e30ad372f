/*
 * Holds a radius and, when debugging is on, outlines it with a yellow circle of 32 segments.
 */
#include "sources/plugin/EffectNodes/ClightNode.h"

#include "CCDrawingPrimitives.h"
#include "ccMacros.h"

namespace ens {

ClightNode* ClightNode::create(float r) { return ccCreate<ClightNode>([r](ClightNode* n) { return n->init(r); }); }

bool ClightNode::init(float r)
{
    // The negated test also refuses NaN.
    if (!(r > 0) || !CCNode::init()) return false;
    m_r = r;
    return true;
}

void ClightNode::draw()
{
    if (!m_isDrawDebug) return;
    ccDrawColor4F(1, 1, 0, 1);
    ccDrawCircle(CCPoint(0, 0), m_r, 0, 32, false);
}

}  // namespace ens
