#ifndef QV_PLUGIN_EFFECTNODES_CFALLOFFACTION_H
#define QV_PLUGIN_EFFECTNODES_CFALLOFFACTION_H

#include "CCActionInterval.h"

namespace ens {
namespace breakEffect {

// Lets the pieces of a cracked CbreakSprite (the target) fall: each piece whose delay has passed accelerates by
// `acceleration` points/s^2 (negative: down). A target of another kind is left alone.
class CfallOffAction : public CCActionInterval {
public:
    static CfallOffAction* create(float duration, float acceleration);
    bool initWithDuration(float duration, float acceleration);
    void startWithTarget(CCNode* target) override;
    void update(float t) override;
    CfallOffAction* copy() const override;

private:
    float m_acceleration = 0;
    float m_time = 0;
};

}  // namespace breakEffect
}  // namespace ens

#endif
