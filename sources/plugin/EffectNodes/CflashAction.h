#ifndef QV_PLUGIN_EFFECTNODES_CFLASHACTION_H
#define QV_PLUGIN_EFFECTNODES_CFLASHACTION_H

#include "CCActionInterval.h"

namespace ens {
namespace lightningBolt {

// Makes the two bolts of a ClightningBoltNode (the target) flash in turn, one every flashTime / 2 seconds. A duration
// of -1 never ends; stopping stops every action of both bolts. A target of another kind is left alone.
class CflashAction : public CCActionInterval {
public:
    // Null for a flash time of 0 or less.
    static CflashAction* create(float duration, float flashTime);
    bool initWithDuration(float duration, float flashTime);
    void startWithTarget(CCNode* target) override;
    void update(float t) override;
    void stop() override;
    bool isDone() override;
    CflashAction* copy() const override;

private:
    float m_flashTime = 0;
    bool m_forever = false;
};

}  // namespace lightningBolt
}  // namespace ens

#endif
