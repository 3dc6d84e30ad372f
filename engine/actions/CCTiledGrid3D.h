#ifndef QV_CCTILEDGRID3D_H
#define QV_CCTILEDGRID3D_H

#include <vector>

#include "CCGridBase.h"
#include "ccTypes.h"

// The four corners of one tile.
struct ccQuad3 {
    ccVertex3F bl, br, tl, tr;
};

// A grid of width x height tiles, each with four vertices of its own, so that tiles move apart independently.
//
// Tile (i, j), i the column and j the row, is entry i * height + j (window pixels).
class CCTiledGrid3D : public CCGridBase {
public:
    // Null (with a log line) when the grid cannot be made; see CCGridBase::initWithSize.
    static CCTiledGrid3D* create(const ccGridSize& gridSize);

    // The current and the untouched corners of tile (i, j); 0 <= i < width, 0 <= j < height.
    ccQuad3 tile(const ccGridSize& pos) const;
    ccQuad3 originalTile(const ccGridSize& pos) const;
    void setTile(const ccGridSize& pos, const ccQuad3& coords);

    void reuse() override;

protected:
    bool calculateVertexPoints() override;
    void blit() override;
    size_t indexOf(const ccGridSize& pos) const;

    std::vector<ccQuad3> m_tiles;
    std::vector<ccQuad3> m_originalTiles;
    std::vector<ccTex2F> m_texCoords;  // four per tile, in the corner order of ccQuad3
    std::vector<GLushort> m_indices;
};

#endif
