/*
 * Builds a beam from four half-laser children and passes both end points on to them. The halves
 * come in pairs that differ only in the sign of PorN.
 */
#include "sources/plugin/EffectNodes/Claser.h"

#include "ccMacros.h"

namespace ens {

Claser* Claser::create() { return ccCreate<Claser>([](Claser* s) { return s->init(); }); }

bool Claser::init()
{
    if (!CCNode::init()) return false;
    const ccBlendFunc over = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    const ccBlendFunc add = {GL_ONE, GL_ONE};
    // Children of equal z order draw in the order they were added, so the wide pair must come
    // before the additive slim pair.
    m_halfLaser1 = addHalf(1, over, 1.3f, 0, 1.6f, 2.2f);
    m_halfLaser2 = addHalf(-1, over, 1.3f, 0, 1.6f, 2.2f);
    m_slimHalfLaser1 = addHalf(1, add, 0.4f, 0.5f, 2.5f, 1.5f);
    m_slimHalfLaser2 = addHalf(-1, add, 0.4f, 0.5f, 2.5f, 1.5f);
    return m_halfLaser1 && m_halfLaser2 && m_slimHalfLaser1 && m_slimHalfLaser2;
}

// Returns null if the half cannot be made, which makes init fail. The node owns the half through
// addChild; the returned pointer is only borrowed.
ChalfLaser* Claser::addHalf(float porN, const ccBlendFunc& blend, float scaleY, float light, float glow, float noise)
{
    ChalfLaser* half = ChalfLaser::create();
    if (!half) return nullptr;
    half->setPorN(porN);
    half->setBlendFunc(blend);
    half->setScaleY(scaleY);
    half->m_kLightColor = light;
    half->m_kGlowColor = glow;
    half->m_noiseScale = noise;
    addChild(half);
    return half;
}

// Each half recomputes its own placement at once.
void Claser::setStart(const CCPoint& start)
{
    m_start = start;
    for (ChalfLaser* half : {m_halfLaser1, m_halfLaser2, m_slimHalfLaser1, m_slimHalfLaser2}) half->setStart(start);
}

void Claser::setEnd(const CCPoint& end)
{
    m_end = end;
    for (ChalfLaser* half : {m_halfLaser1, m_halfLaser2, m_slimHalfLaser1, m_slimHalfLaser2}) half->setEnd(end);
}

}  // namespace ens
