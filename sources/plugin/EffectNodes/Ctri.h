#ifndef QV_PLUGIN_EFFECTNODES_CTRI_H
#define QV_PLUGIN_EFFECTNODES_CTRI_H

#include "CCGeometry.h"
#include "ccTypes.h"

namespace ens {

// Corner ids of one cell of a crack grid (row by row from the top) and the ids of its edge midpoints (-1: none).
struct CIDquad {
    int m_vIDLU = -1, m_vIDRU = -1, m_vIDLD = -1, m_vIDRD = -1;
    bool m_isRemoved = false;
    int m_vIDL = -1, m_vIDR = -1, m_vIDU = -1, m_vIDD = -1;
};

// One piece of a broken picture: its corners (sprite space), texture coordinates and colours, when it starts to
// fall (seconds after the fall-off begins) and its vertical speed (points per second).
struct Ctri {
    CCPoint m_pos[3];
    CCPoint m_texCoord[3];
    ccColor4F m_color[3] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
    float m_fallOffDelay = 0;
    float m_vy = 0;
    void setPositions(const CCPoint& a, const CCPoint& b, const CCPoint& c)
    {
        m_pos[0] = a, m_pos[1] = b, m_pos[2] = c;
    }
    void setColors(const ccColor4F& a, const ccColor4F& b, const ccColor4F& c)
    {
        m_color[0] = a, m_color[1] = b, m_color[2] = c;
    }
    void setTexCoords(const CCPoint& a, const CCPoint& b, const CCPoint& c)
    {
        m_texCoord[0] = a, m_texCoord[1] = b, m_texCoord[2] = c;
    }
};

}  // namespace ens

#endif
