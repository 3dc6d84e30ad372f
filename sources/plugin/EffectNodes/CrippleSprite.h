#ifndef QV_PLUGIN_EFFECTNODES_CRIPPLESPRITE_H
#define QV_PLUGIN_EFFECTNODES_CRIPPLESPRITE_H

#include <vector>

#include "CCSprite.h"
#include "CCStrongRef.h"
#include "sources/plugin/EffectNodes/Cmesh.h"
#include "sources/plugin/EffectNodes/CindexVBO.h"

namespace ens {

// A height field over the ripple sprite's grid, one row of floats per grid row.
struct CrippleBuffer {
    std::vector<std::vector<float>> mat;
};

// A picture under rippling water: a grid of (rows + 1) x (columns + 1) vertices whose texture coordinates a
// two-dimensional wave simulation shifts, at most 45 steps a second. The border vertices never move. The sprite is
// drawn clipped to its screen rectangle, inside any clipping already in force.
class CrippleSprite : public CCSprite {
public:
    static CrippleSprite* create(const char* file, float gridSideLen);
    // False (logged) for a grid side of 0 or less.
    bool init(const char* file, float gridSideLen);
    void draw() override;
    void drawWire();
    void update(float dt) override;
    // Pushes the water down around the point (parent space) by up to depth within radius points; a radius of 0 or less
    // does nothing.
    void doTouch(const CCPoint& point, float depth, float radius);
    float getGridSideLen() const { return m_gridSideLen; }
    void setIsDrawDebug(bool debug) { m_isDrawDebug = debug; }
    bool getIsDrawDebug() const { return m_isDrawDebug; }

    int getRowCount() const { return m_nRow; }
    int getColCount() const { return m_nCol; }
    const Cmesh* getMesh() const { return m_mesh; }
    // The current heights.
    const CrippleBuffer& getHeights() const { return *m_current; }
    // One simulation step.
    void step();

private:
    float m_gridSideLen = 10;
    int m_nRow = 0, m_nCol = 0;
    CCStrongRef<Cmesh> m_mesh;
    CindexVBO m_indexVBO;
    std::vector<ccTex2F> m_restTexCoords;
    CrippleBuffer m_buffers[2];
    CrippleBuffer* m_current = &m_buffers[0];
    CrippleBuffer* m_previous = &m_buffers[1];
    float m_time = 0;
    bool m_isDrawDebug = false;
};

}  // namespace ens

#endif
