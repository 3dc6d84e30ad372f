#ifndef QV_CCACTIONINSTANT_H
#define QV_CCACTIONINSTANT_H

#include "CCFiniteTimeAction.h"

// An action that happens at once: its effect runs on the first update after each start, never twice per run, however
// often a composite (an eased sequence overshooting its end, say) updates it.
class CCActionInstant : public CCFiniteTimeAction {
public:
    CCActionInstant* copy() const override = 0;
    // Instant actions are their own reverse unless they say otherwise.
    CCActionInstant* reverse() const override;

    bool isDone() override { return true; }
    void startWithTarget(CCNode* target) override;
    void step(float dt) override;
    void update(float t) override;

protected:
    // The effect, on m_pTarget.
    virtual void execute() = 0;

private:
    bool m_bExecuted = false;
};

#endif
