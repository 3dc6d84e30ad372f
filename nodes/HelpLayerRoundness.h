#ifndef QV_NODES_HELPLAYERROUNDNESS_H
#define QV_NODES_HELPLAYERROUNDNESS_H

#include "nodes/QVHelpLayer.h"

// A tutorial overlay with a round window, as wide as the rect, whose lower-left bounding corner is at the pointer's
// point. A touch anywhere inside the window's rect passes on moved to the rect's centre, so the target below is
// tapped at its middle.
class HelpLayerRoundness : public QVHelpLayer {
public:
    static constexpr int kCircleSides = 100;

    // A bare overlay: no pointer, no window.
    static HelpLayerRoundness* create();
    // Null when the picture cannot be loaded.
    static HelpLayerRoundness* create(const char* file, const CCPoint& point, const CCRect& rect, int type);

protected:
    CCNode* makeStencil(const CCRect& rect) override;
    CCPoint stencilPosition(const CCPoint& point, const CCRect& rect) const override;
    float pointerScale(const CCRect& rect, float pictureWidth) const override;
    void passOn(CCTouch* touch) override;
};

#endif
