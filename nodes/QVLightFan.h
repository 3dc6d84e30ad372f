#ifndef QV_NODES_QVLIGHTFAN_H
#define QV_NODES_QVLIGHTFAN_H

#include "CCGeometry.h"
#include "ccTypes.h"

class CCRenderTexture;

// The soft disc the spot lights cut into their darkness: a fan of 45 vertices, opaque black at the centre fading to
// transparent at the rim, blended so that the darkness loses alpha (and colour) in proportion: none left at the
// centre, untouched at and beyond the rim, a linear fade between. The vertices live in the fan (no allocation per
// frame).
class QVLightFan {
public:
    static constexpr int kVertexCount = 45;

    // Centre and radius in the render texture's points.
    void build(const CCPoint& centre, float radius);
    // Clears the texture to the darkness colour (bytes, straight from the light's colour), then cuts the fan into
    // it. With alphaOnly the colour channels of the darkness stay as they are.
    void cut(CCRenderTexture* target, const ccColor4B& darkness, bool alphaOnly) const;

    const ccVertex2F& position(int index) const { return positions[index]; }

private:
    ccVertex2F positions[kVertexCount];
    ccColor4B colors[kVertexCount];
};

#endif
