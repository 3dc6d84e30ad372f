#ifndef QV_NODES_HELPLAYERRECTANGLE_H
#define QV_NODES_HELPLAYERRECTANGLE_H

#include "nodes/QVHelpLayer.h"

// A tutorial overlay with a rectangular window of the rect's size, its lower-left corner at the pointer's point. A
// touch inside the window passes on where it is.
class HelpLayerRectangle : public QVHelpLayer {
public:
    // A bare overlay: no pointer, no window.
    static HelpLayerRectangle* create();
    // Null when the picture cannot be loaded.
    static HelpLayerRectangle* create(const char* file, const CCPoint& point, const CCRect& rect, int type);

protected:
    CCNode* makeStencil(const CCRect& rect) override;
    CCPoint stencilPosition(const CCPoint& point, const CCRect& rect) const override;
    float pointerScale(const CCRect& rect, float pictureWidth) const override;
    void passOn(CCTouch* touch) override;
};

#endif
