#ifndef QV_PLUGIN_EFFECTNODES_CQUAD_H
#define QV_PLUGIN_EFFECTNODES_CQUAD_H

#include <limits>

#include "CCGeometry.h"

namespace ens {

enum eTurnType {
    eTurnType_right = 0,
    eTurnType_left = 1,
    eTurnType_straightForward = 2,
    eTurnType_straightBack = 3,
    eTurnType_unKnown = 4,
};

// One piece of a trail strip: four corners with texture coordinates and opacities (+infinity until set). A quad
// marked as a triangle is a fan piece whose two centre corners coincide.
struct Cquad {
    CCPoint m_posLU, m_posLD, m_posRU, m_posRD;
    CCPoint m_texCoordLU, m_texCoordLD, m_texCoordRU, m_texCoordRD;
    float m_opacity = std::numeric_limits<float>::infinity();
    float m_opacityLU = std::numeric_limits<float>::infinity();
    float m_opacityLD = std::numeric_limits<float>::infinity();
    float m_opacityRU = std::numeric_limits<float>::infinity();
    float m_opacityRD = std::numeric_limits<float>::infinity();
    bool m_isTriangle = false;
};

// Where the trail was, and how strongly it still shows (10 when laid, fading each frame).
struct CfootPrint {
    CCPoint m_pos;
    float m_opacity = 10;
};

}  // namespace ens

#endif
