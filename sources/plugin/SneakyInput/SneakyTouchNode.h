#ifndef QV_PLUGIN_SNEAKYINPUT_SNEAKYTOUCHNODE_H
#define QV_PLUGIN_SNEAKYINPUT_SNEAKYTOUCHNODE_H

#include "CCNode.h"

// What the joystick and the buttons share: while the node runs (from the end of its entering transition to its exit)
// it is a targeted touch delegate at its priority (default -256) that swallows the touches it takes. The dispatcher
// retains the node while it is registered.
class SneakyTouchNode : public CCNode {
public:
    int getPriority() const { return m_priority; }
    // Takes effect at the next registration (the node's next entry).
    void setPriority(int priority) { m_priority = priority; }
    void touchDelegateRetain() { retain(); }
    void touchDelegateRelease() { release(); }

    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    bool isRegistered() const { return m_registered; }
    // Within the square of half-side radius and strictly inside the circle (radiusSq = radius squared).
    static bool insideCircle(const CCPoint& p, float radius, float radiusSq);

    int m_priority = -256;

private:
    bool m_registered = false;
};

#endif
