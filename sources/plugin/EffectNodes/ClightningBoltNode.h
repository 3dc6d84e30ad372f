#ifndef QV_PLUGIN_EFFECTNODES_CLIGHTNINGBOLTNODE_H
#define QV_PLUGIN_EFFECTNODES_CLIGHTNINGBOLTNODE_H

#include "CCNode.h"
#include "sources/plugin/EffectNodes/ClightningBoltSprite.h"

namespace ens {

// Two lightning bolts between the same two points (this node's space), children of the node; CflashAction makes
// them flash in turn.
class ClightningBoltNode : public CCNode {
public:
    static ClightningBoltNode* create(const CCPoint& start, const CCPoint& end);
    bool init(const CCPoint& start, const CCPoint& end);
    void setStartAndEnd(const CCPoint& start, const CCPoint& end);
    const CCPoint& getStart() const { return m_start; }
    const CCPoint& getEnd() const { return m_end; }
    void setIsDrawDebug(bool debug);
    bool getIsDrawDebug() const { return m_isDrawDebug; }

    lightningBolt::ClightningBoltSprite* m_lightningBoltSprite = nullptr;
    lightningBolt::ClightningBoltSprite* m_lightningBoltSprite2 = nullptr;

private:
    CCPoint m_start, m_end;
    bool m_isDrawDebug = false;
};

}  // namespace ens

#endif
