#ifndef QV_PLUGIN_EFFECTNODES_CLASER_H
#define QV_PLUGIN_EFFECTNODES_CLASER_H

#include "CCNode.h"
#include "sources/plugin/EffectNodes/ChalfLaser.h"

namespace ens {

// A laser beam from start to end (this node's space): two wide halves blended over the scene and two slim additive
// halves on top, one of each on either side of the axis. The halves are children.
class Claser : public CCNode {
public:
    static Claser* create();
    bool init() override;
    void setStart(const CCPoint& start);
    void setEnd(const CCPoint& end);

    ChalfLaser* m_halfLaser1 = nullptr;
    ChalfLaser* m_halfLaser2 = nullptr;
    ChalfLaser* m_slimHalfLaser1 = nullptr;
    ChalfLaser* m_slimHalfLaser2 = nullptr;
    CCPoint m_start, m_end;

private:
    ChalfLaser* addHalf(float porN, const ccBlendFunc& blend, float scaleY, float light, float glow, float noise);
};

}  // namespace ens

#endif
