#ifndef QV_CCCLIPPINGNODE_H
#define QV_CCCLIPPINGNODE_H

#include "CCNode.h"
#include "CCStrongRef.h"

// Draws its children only where its stencil draws (or, inverted, only where it does not), through the stencil buffer.
//
// The stencil is a node of its own, retained but not a child: it is drawn in the clipping node's space, never shown,
// and it takes part in the clipping node's lifecycle (onEnter, onExit, cleanup), so its actions and schedules run.
// With an alpha threshold below 1, the stencil's textured nodes (those drawn with the sprite program) mark only the
// texels whose alpha passes the threshold; at 1 (the default) every drawn fragment counts. Without a visible stencil
// nothing is drawn, or everything when inverted.
//
// Each clipping node nested in another uses one more stencil bit, up to the 8 bits of the view; past that, or when the
// context has no stencil buffer, the children are drawn unclipped with one log line.
class CCClippingNode : public CCNode {
public:
    static CCClippingNode* create();
    static CCClippingNode* create(CCNode* stencil);
    ~CCClippingNode() override;

    bool init() override;
    virtual bool init(CCNode* stencil);

    CCNode* getStencil() const { return m_pStencil; }
    void setStencil(CCNode* stencil);
    float getAlphaThreshold() const { return m_fAlphaThreshold; }
    void setAlphaThreshold(float threshold) { m_fAlphaThreshold = threshold; }
    bool isInverted() const { return m_bInverted; }
    void setInverted(bool inverted) { m_bInverted = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit() override;

private:
    void drawStencil();

    CCStrongRef<CCNode> m_pStencil;
    float m_fAlphaThreshold = 1;
    bool m_bInverted = false;
};

#endif
