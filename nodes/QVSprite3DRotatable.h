#ifndef QV_NODES_QVSPRITE3DROTATABLE_H
#define QV_NODES_QVSPRITE3DROTATABLE_H

#include "CCSprite.h"

// A sprite whose picture turns about the vertical axis through its left edge: rotateY rewrites the quad's corner
// positions from the quad as it was at creation, so turns do not add up. Depth (z) only shows under a perspective
// projection. A later change of the sprite's quad (a new texture rectangle, a flip) is overwritten by the next turn,
// which still starts from the creation quad.
class QVSprite3DRotatable : public CCSprite {
public:
    // Null when the picture cannot be loaded.
    static QVSprite3DRotatable* create(const char* file);
    // Degrees; positive turns the right edge away from the viewer (towards -z).
    void rotateY(float degrees);

    const ccV3F_C4B_T2F_Quad& getBaseQuad() const { return baseQuad; }

private:
    ccV3F_C4B_T2F_Quad baseQuad{};
};

#endif
