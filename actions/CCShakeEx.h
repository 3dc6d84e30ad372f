#ifndef QV_CCSHAKEEX_H
#define QV_CCSHAKEEX_H

#include "CCActionInterval.h"
#include "CCGeometry.h"

// Shakes the target by a random offset of up to `strength` points, `frequency` times over the whole duration (every
// frame when the frequency is 0), fading to nothing at t = 1 when asked. The offset rides on whatever else moves the
// target: each shake takes the previous offset off the current position before it adds the new one, and the stop takes
// the last one off, so the target ends where the other actions put it. Copy: the same settings; reverse: such a copy.
class CCShakeEx : public CCActionInterval {
public:
    static CCShakeEx* create(float duration, const CCPoint& strength, bool fadeOut, float frequency);
    bool initWithDuration(float duration, const CCPoint& strength, bool fadeOut, float frequency);

    CCShakeEx* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;
    void stop() override;

    const CCPoint& getLastOffset() const { return m_lastOffset; }

protected:
    float m_interval = 0;  // seconds of t between shakes, 0 for every frame
    float m_nextTime = 0;
    bool m_bFadeOut = false;
    CCPoint m_strength;
    CCPoint m_currentStrength;
    CCPoint m_lastOffset;

private:
    float m_frequency = 0;
};

#endif
