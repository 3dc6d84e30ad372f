#ifndef QV_PLUGIN_EFFECTNODES_CSHATTERACTION_H
#define QV_PLUGIN_EFFECTNODES_CSHATTERACTION_H

#include "CCActionInterval.h"

namespace ens {
namespace shatter {

// Shatters a CshatterSprite (the target) over its duration: the fragments start on their cells and fly outwards at
// 50 points per second, faster the longer it runs. The fragments stay where they ended. A target of another kind is
// left alone.
class CshatterAction : public CCActionInterval {
public:
    static CshatterAction* create(float duration);
    bool initWithDuration(float duration);
    void startWithTarget(CCNode* target) override;
    void update(float t) override;
    CshatterAction* copy() const override;

private:
    float m_timeFoe = 0;
    float m_timeOld = 0;
    float m_speed = 50;
};

}  // namespace shatter
}  // namespace ens

#endif
